// SPDX-License-Identifier: MIT
// What the command line tells on standard error: notices, warnings, errors, on a terminal the
// progress of a batch, and at a batch's end what became of its files.
#pragma once

#include <cstddef>
#include <string>

#include "velorin/files/batch.h"
#include "velorin/files/convert_file.h"

namespace velorin::cli {

// `text` with control characters escaped (\n, \t, \xNN), so that a file name cannot move the
// cursor, change the terminal or forge a line of its own, on a terminal or in a log read later.
// Every line meant for a person goes through it; the JSON report escapes names its own way.
std::string Printable(const std::string& text);

class Reporter {
 public:
  Reporter();

  // "subtitle is not exist: PATH"; makes the run a failure.
  MessageSink Sink();
  velorin::BatchEvents Events();
  // Warnings about a converted file (timing lines that were not recognised).
  void Converted(const std::string& source, const ConversionReport& report);
  // Warnings about a file turned back: lines kept as they were, and those of a conversion.
  void TurnedBack(const std::string& source, const UnconversionReport& report);
  // "warning: TEXT".
  void Warning(const std::string& text);
  // Notices about the file replaced at `target`: a backup under a numbered name, other names
  // (hard links) that keep the original.
  void Replaced(const std::string& target, const ConvertResult& result);
  // The end of a batch: a line for each file left alone, each that failed and each whose timing
  // lines were not all recognised (or, turned back, whose lines were not all turned back), then
  // the count of each; nothing when every file was done cleanly. `done` says what became of the
  // files written ("converted", "turned back"). A failed file makes the run a failure.
  void BatchDone(const velorin::BatchSummary& summary, const std::string& done = "converted");
  // A line that is neither a warning nor an error ("would convert: PATH" of a dry run).
  void Note(const std::string& text) { Line(text); }
  void Error(const std::string& message);
  bool failed() const noexcept { return failed_; }

 private:
  void Line(const std::string& text);
  void ShowProgress(std::size_t done, std::size_t total, const std::string& what);
  void EndProgressLine();

  bool terminal_;
  std::size_t batchTotal_ = 0;
  bool progressShown_ = false;
  bool failed_ = false;
};

}  // namespace velorin::cli
