// SPDX-License-Identifier: MIT
#include "velorin/gui/batch_summary_text.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

#include "velorin/gui/bidi_text.h"
#include "velorin/gui/failure_text.h"
#include "velorin/gui/target_text.h"

namespace velorin {
namespace {

class SummaryWords {
  Q_DECLARE_TR_FUNCTIONS(velorin::SummaryWords)

 public:
  static QString Text(const BatchSummary& summary, const ResultPathOf& resultOf);
};

bool LostCues(const BatchFile& file) {
  return file.result.report.skippedTimingLines > 0;
}

bool LostText(const BatchFile& file) {
  return file.result.report.skippedTextLines > 0;
}

// Lines a player without direction marks may show out of order (the traditional arrangement
// cannot put them right).
bool Unmarked(const BatchFile& file) {
  return file.result.report.unmarkedLines > 0;
}

QString Item(const QString& text) {
  return QStringLiteral("  • ") + text;
}

// A heading whose last placeholder is the number of `items`, then the items; nothing without any.
void AppendGroup(QStringList& lines, const QString& heading, const QStringList& items) {
  if (items.isEmpty()) return;
  lines << heading.arg(IsolatedNumber(items.size()));
  lines << items;
}

// The converted files whose report counts lines in `lines`, each an item of what `words` makes of
// the file's name and that count.
template <typename Words>
QStringList FilesWith(const BatchSummary& summary, std::size_t ConversionReport::*lines,
                      Words words) {
  QStringList items;
  for (const BatchFile& file : summary.converted) {
    const std::size_t count = file.result.report.*lines;
    if (count > 0) items << Item(words(IsolatedPath(file.source), IsolatedNumber(count)));
  }
  return items;
}

QString SummaryWords::Text(const BatchSummary& summary, const ResultPathOf& resultOf) {
  QStringList lines;
  // The program's own completion message heads the box.
  lines << QCoreApplication::translate("velorin::TForm1", "Covert All Is Finish");
  lines << tr("Converted: %1 of %2 files")
               .arg(IsolatedNumber(summary.converted.size()), IsolatedNumber(summary.listed));
  if (resultOf && !summary.converted.empty()) {
    lines << tr("The originals were kept; the results were written beside them:");
    for (const BatchFile& file : summary.converted) {
      lines << Item(IsolatedPath(resultOf(file.source)));
    }
  }
  AppendGroup(lines,
              tr("Converted with cues left out (expected timing lines such as \"%1\"): %2")
                  .arg(Isolated(QStringLiteral("00:00:01,000 --> 00:00:04,000"))),
              FilesWith(summary, &ConversionReport::skippedTimingLines,
                        [](const QString& name, const QString& count) {
                          return tr("\"%1\": %2 line(s) with \"%3\" not recognised as timing "
                                    "lines")
                              .arg(name, count, Isolated(QStringLiteral("-->")));
                        }));
  AppendGroup(lines,
              tr("Converted with lines of text that belong to no cue left out (text before the "
                 "first timing line, or after a blank line inside a cue): %1"),
              FilesWith(summary, &ConversionReport::skippedTextLines,
                        [](const QString& name, const QString& count) {
                          return tr("\"%1\": %2 line(s) of text left out").arg(name, count);
                        }));
  AppendGroup(
      lines,
      tr("Converted with lines that cannot be arranged to show right without direction "
         "marks (a number at the start of a right-to-left line, for one; choose the "
         "screen \"%1\" to write them right): %2")
          .arg(TargetName(Target::kPlayer)),
      FilesWith(summary, &ConversionReport::unmarkedLines,
                [](const QString& name, const QString& count) {
                  return tr("\"%1\": %2 line(s) that may show out of order").arg(name, count);
                }));
  if (!summary.leftAlone.empty()) {
    lines << tr("Left alone: %1").arg(IsolatedNumber(summary.leftAlone.size()));
    const auto otherLanguage = std::count_if(
        summary.leftAlone.begin(), summary.leftAlone.end(),
        [](const BatchFile& file) { return file.reason.kind == FailureKind::kOtherLanguage; });
    if (otherLanguage > 0) {
      lines << tr("Of these, in another language: %1")
                   .arg(IsolatedNumber(static_cast<unsigned long long>(otherLanguage)));
    }
    for (const BatchFile& file : summary.leftAlone) lines << Item(FailureText(file.reason));
  }
  const std::size_t failed = summary.failed.size() + summary.vanished.size();
  if (failed > 0) {
    lines << tr("Failed: %1").arg(IsolatedNumber(failed));
    for (const BatchFile& file : summary.failed) lines << Item(FailureText(file.reason));
    for (const std::string& path : summary.vanished) {
      lines << Item(tr("\"%1\" was gone before its turn").arg(IsolatedPath(path)));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

bool NeedsAttention(const BatchSummary& summary) {
  if (!summary.leftAlone.empty() || summary.AnyFailed()) return true;
  for (const BatchFile& file : summary.converted) {
    if (LostCues(file) || LostText(file) || Unmarked(file)) return true;
  }
  return false;
}

QString BatchSummaryText(const BatchSummary& summary, const ResultPathOf& resultOf) {
  return SummaryWords::Text(summary, resultOf);
}

}  // namespace velorin
