// SPDX-License-Identifier: MIT
#include "velorin/gui/bidi_text.h"

#include <QGuiApplication>
#include <QLocale>

namespace velorin {
namespace {

constexpr QChar kLri(0x2066);  // left-to-right isolate
constexpr QChar kPdi(0x2069);  // pop directional isolate
constexpr QChar kLrm(0x200E);  // left-to-right mark
constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kEllipsis(0x2026);

// Paths longer than this are shown with their middle left out.
constexpr qsizetype kLongestPath = 80;

bool HasRightToLeft(const QString& text) {
  for (const QChar c : text) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
        return true;
      default:
        break;
    }
  }
  return false;
}

// A left-to-right mark after each '/' of a path that holds right-to-left names: the separator
// then takes the path's direction instead of joining the names beside it into one run.
QString KeepFolderOrder(const QString& path) {
  if (!HasRightToLeft(path)) return path;
  QString shown;
  shown.reserve(path.size() + path.count(QLatin1Char('/')));
  for (const QChar c : path) {
    shown += c;
    if (c == QLatin1Char('/')) shown += kLrm;
  }
  return shown;
}

// A long path with its middle left out: its start and its file name, whole, around "…".
QString ElideMiddle(const QString& path) {
  if (path.size() <= kLongestPath) return path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString name = slash < 0 ? path : path.mid(slash);  // "/film.srt"
  const qsizetype room = kLongestPath - name.size() - 1;
  if (room <= 0) return kEllipsis + name;
  QString start = path.left(room);
  // Cut after a separator where there is one, so that no folder name is shown cut.
  if (const qsizetype cut = start.lastIndexOf(QLatin1Char('/')); cut > 0) start.truncate(cut + 1);
  return start + kEllipsis + name;
}

}  // namespace

QString Isolated(const QString& text) {
  if (QGuiApplication::layoutDirection() != Qt::RightToLeft) return text;
  // An isolate is one unit of left-to-right text: broken across lines of a right-to-left
  // paragraph, its second half would stand before its first.
  QString unbroken = text;
  unbroken.replace(QLatin1Char(' '), kNoBreakSpace);
  return kLri + unbroken + kPdi;
}

QString IsolatedPath(const QString& path) {
  return Isolated(KeepFolderOrder(ElideMiddle(path)));
}

QString IsolatedPath(const std::string& path) {
  return IsolatedPath(QString::fromStdString(path));
}

QString IsolatedNumber(unsigned long long number) {
  return Isolated(QLocale().toString(number));
}

QString PathForField(const QString& path) {
  return KeepFolderOrder(path);
}

QString PathFromField(const QString& text) {
  QString path = text;
  path.replace(QStringLiteral("/\u200E"), QStringLiteral("/"));
  return path;
}

}  // namespace velorin
