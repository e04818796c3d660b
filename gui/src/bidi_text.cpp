// SPDX-License-Identifier: MIT
#include "velorin/gui/bidi_text.h"

#include <QGuiApplication>
#include <QLocale>

namespace velorin {
namespace {

constexpr QChar kLri(0x2066);  // left-to-right isolate
constexpr QChar kPdi(0x2069);  // pop directional isolate
constexpr QChar kLrm(0x200E);  // left-to-right mark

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

}  // namespace

QString Isolated(const QString& text) {
  if (QGuiApplication::layoutDirection() != Qt::RightToLeft) return text;
  return kLri + text + kPdi;
}

QString IsolatedPath(const QString& path) {
  return Isolated(KeepFolderOrder(path));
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
