// SPDX-License-Identifier: MIT
#include "reporter.h"

#include "failure_text.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace velorin::cli {

// Writes what happens in a run to standard error, one prefixed line per message, with a progress
// row on a terminal. Messages go through Line, which first closes an open progress row and then
// escapes the text with Printable. During a batch the callbacks from Events move the row and
// remember the total; BatchDone then closes it and tells the outcome from the summary. Sink, Error
// and BatchDone set failed_, and nothing here clears it, so one failure marks the whole run. The
// callbacks hold this object's address, so it must outlive them.
std::string Printable(const std::string& text) {
  std::string shown;
  // Reading bytes as unsigned char keeps UTF-8 intact: bytes from 0x80 up pass the test below,
  // where a signed char would be negative and end up escaped.
  for (const unsigned char c : text) {
    if (c >= 0x20 && c != 0x7F) {
      shown.push_back(static_cast<char>(c));
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    }
  }
  return shown;
}

Reporter::Reporter() : terminal_(::isatty(STDERR_FILENO) == 1) {}

MessageSink Reporter::Sink() {
  return [this](const std::string& message, const std::string& path) {
    Line(message + ": " + path);
    failed_ = true;
  };
}

velorin::BatchEvents Reporter::Events() {
  velorin::BatchEvents events;
  // Files done / total on a terminal; nothing otherwise.
  events.starting = [this](const std::string& source, const std::string&, std::size_t index,
                           std::size_t total) {
    batchTotal_ = total;
    if (terminal_) ShowProgress(index, total, source);
  };
  // Backups under a numbered name and other names of a file are told as each file is replaced;
  // the rest comes in the summary at the end.
  events.converted = [this](const std::string& source, const ConvertResult& result) {
    Replaced(source, result);
  };
  return events;
}

// Each count is tested by itself, so one file can bring several warnings. With invalidBytes 3 and
// firstInvalidByte 120, the first warning tells of 3 invalid bytes, the first at byte 120.
void Reporter::Converted(const std::string& source, const ConversionReport& report) {
  if (report.invalidBytes > 0) {
    Line("warning: \"" + source + "\": " + std::to_string(report.invalidBytes) +
         (report.invalidBytes == 1 ? " invalid byte was replaced by U+FFFD (at byte "
                                   : " invalid bytes were replaced by U+FFFD (the first at byte ") +
         std::to_string(report.firstInvalidByte) + "); check the text there");
  }
  if (report.skippedTextLines > 0) {
    Line("warning: \"" + source + "\": " + std::to_string(report.skippedTextLines) +
         (report.skippedTextLines == 1 ? " line of text belongs to no cue and "
                                       : " lines of text belong to no cue and ") +
         (dryRun_                        ? "would be left out"
          : report.skippedTextLines == 1 ? "was left out"
                                         : "were left out") +
         " (text before the first timing line, or after a blank line inside a cue)");
  }
  if (report.unmarkedLines > 0) {
    Line("warning: \"" + source + "\": " + std::to_string(report.unmarkedLines) +
         (report.unmarkedLines == 1 ? " line cannot be arranged" : " lines cannot be arranged") +
         " to show right without direction marks (a number at the start of a right-to-left "
         "line, for one) and may show out of order; --for player writes " +
         (report.unmarkedLines == 1 ? "it" : "them") + " right");
  }
  // This return relies on the timing warning being the last one: a warning added below it would be
  // lost whenever this count is 0.
  if (report.skippedTimingLines == 0) return;
  Line("warning: \"" + source + "\": " + std::to_string(report.skippedTimingLines) +
       (report.skippedTimingLines == 1 ? " line with \"-->\" was" : " lines with \"-->\" were") +
       " not recognised as timing lines (expected \"00:00:01,000 --> 00:00:04,000\"); their cues " +
       (dryRun_ ? "would be left out" : "were left out"));
}

void Reporter::TurnedBack(const std::string& source, const UnconversionReport& report) {
  if (report.keptLines > 0) {
    Warning("\"" + source + "\": " + std::to_string(report.keptLines) + " of " +
            std::to_string(report.lines) +
            " text lines could not be turned back with certainty and " +
            (dryRun_ ? "would be kept as they are" : "were kept as they were"));
  }
  // The counts both reports share are copied so that Converted words them the same way;
  // unmarkedLines is not among them and stays at its default.
  ConversionReport read;
  read.invalidBytes = report.invalidBytes;
  read.firstInvalidByte = report.firstInvalidByte;
  read.skippedTextLines = report.skippedTextLines;
  read.skippedTimingLines = report.skippedTimingLines;
  Converted(source, read);
}

// Tells a single conversion in one line: where the result went, then where the replaced file was
// kept. A target equal to the source means in place, and the backup is then called the original.
void Reporter::ConvertedInto(const std::string& source, const std::string& target,
                             const ConvertResult& result, bool backupWanted) {
  std::string line = "converted \"" + source + "\"" +
                     (target == source ? std::string(" in place") : " into \"" + target + "\"");
  if (!result.backup.empty()) {
    line += "; the " + std::string(target == source ? "original" : "file it replaced") +
            " was kept as \"" + result.backup + "\"";
    if (result.backupNumbered) {
      line += ", beside earlier backups (velorin restore puts the newest one back)";
    }
  } else if (!backupWanted && target == source) {
    line += "; no backup was kept";
  }
  Line(line);
  // Only otherNames is passed on: with the full result, Replaced would tell a numbered backup a
  // second time.
  ConvertResult others;
  others.otherNames = result.otherNames;
  Replaced(target, others);
}

void Reporter::Restored(const std::string& path, const std::string& backup, bool converted,
                        std::size_t olderLeft) {
  std::string line = "\"" + path + "\" is back as it was before the last change, from \"" + backup +
                     "\": " + (converted ? "converted text" : "ordinary text");
  if (converted) line += " (velorin unconvert turns it into ordinary text)";
  if (olderLeft > 0) {
    line += "; " + std::to_string(olderLeft) +
            (olderLeft == 1 ? " older backup is" : " older backups are") +
            " still there (velorin restore again puts the next one back)";
  }
  Line(line);
}

void Reporter::Replaced(const std::string& target, const ConvertResult& result) {
  // A dry run keeps no backup: the plan is not told as if it had happened.
  if (result.backupNumbered && !dryRun_) {
    Line("the original of \"" + target + "\" was kept as \"" + result.backup +
         "\", beside earlier backups (velorin restore puts the newest one back)");
  }
  if (result.otherNames > 0) {
    Line("\"" + target + "\" has " + std::to_string(result.otherNames) +
         (result.otherNames == 1 ? " other name (a hard link), which still shows"
                                 : " other names (hard links), which still show") +
         " the original, not the conversion");
  }
}

void Reporter::Warning(const std::string& text) {
  Line("warning: " + text);
}

void Reporter::BatchDone(const velorin::BatchSummary& summary, const std::string& done) {
  if (terminal_) {
    // Shows the total on both sides, such as 5/5 done, whatever index the last callback gave, then
    // ends the row.
    ShowProgress(batchTotal_, batchTotal_, "done");
    EndProgressLine();
  }
  std::size_t foldersFailed = 0;
  for (const velorin::Failure& folder : summary.folders) {
    Line(folder.leftAlone ? SkippedText(folder.file, folder) : FailureText(folder));
    if (!folder.leftAlone) ++foldersFailed;
  }
  for (const velorin::BatchFile& file : summary.leftAlone)
    Line(SkippedText(file.source, file.reason));
  for (const velorin::BatchFile& file : summary.failed) Line(FailureText(file.reason));
  std::size_t withLostCues = 0, withKeptLines = 0;
  for (const velorin::BatchFile& file : summary.converted) {
    if (file.result.report.skippedTimingLines > 0) ++withLostCues;
    // TurnedBack calls Converted itself, so the two branches must stay exclusive or its warnings
    // would come twice.
    if (file.result.turnedBack) {
      if (file.result.turnedBack->keptLines > 0) ++withKeptLines;
      TurnedBack(file.source, *file.result.turnedBack);
    } else {
      Converted(file.source, file.result.report);
    }
  }
  // Vanished files count as failed but get no line of their own above, so the number can exceed
  // the failure lines printed.
  const std::size_t failed = summary.failed.size() + summary.vanished.size();
  // Returning here leaves failed_ alone, which fits because failed is 0 and the folder list is
  // empty. A dry run goes on to print its counts even when nothing stood out.
  if (!dryRun_ && summary.leftAlone.empty() && failed == 0 && withLostCues == 0 &&
      withKeptLines == 0 && summary.folders.empty()) {
    return;
  }
  // Five files, of which three were converted, one of these with lost cues, one left alone and one
  // failed, give "of 5 files: 3 converted (1 with timing lines not recognised), 1 left alone, 1
  // failed".
  std::string counts =
      (dryRun_ ? "dry run, nothing was written: of " : "of ") + std::to_string(summary.listed) +
      (summary.listed == 1 ? " file: " : " files: ") + std::to_string(summary.converted.size()) +
      " " + (dryRun_ ? "would be " + done : done);
  if (withLostCues > 0) {
    counts += " (" + std::to_string(withLostCues) + " with timing lines not recognised)";
  }
  if (withKeptLines > 0) {
    counts += " (" + std::to_string(withKeptLines) + " with lines kept as they were)";
  }
  counts += ", " + std::to_string(summary.leftAlone.size()) +
            (dryRun_ ? " would be left alone, " : " left alone, ") + std::to_string(failed) +
            (dryRun_ ? " would fail" : " failed");
  if (!summary.folders.empty()) {
    counts += "; " + std::to_string(summary.folders.size()) +
              (summary.folders.size() == 1 ? " folder" : " folders") + " left out";
  }
  Line(counts);
  if (failed > 0 || foldersFailed > 0) failed_ = true;
}

void Reporter::Error(const std::string& message) {
  Line(message);
  failed_ = true;
}

// Without closing the progress row first, the message would be glued to its end. As Printable
// escapes line breaks, one call makes one line.
void Reporter::Line(const std::string& text) {
  EndProgressLine();
  std::cerr << "velorin: " << Printable(text) << '\n';
}

void Reporter::ShowProgress(std::size_t done, std::size_t total, const std::string& what) {
  // The carriage return goes back to the row's start and the escape sequence clears it to the end;
  // without clearing, a shorter name would leave the tail of a longer one.
  std::cerr << "\r\x1b[K" << done << '/' << total << ' ' << Printable(what) << std::flush;
  progressShown_ = true;
}

void Reporter::EndProgressLine() {
  if (progressShown_) std::cerr << '\n';
  progressShown_ = false;
}

}  // namespace velorin::cli
