// SPDX-License-Identifier: MIT
// What the command line tells on standard error: notices, skipped files, warnings, errors and,
// on a terminal, the progress of a batch.
#pragma once

#include <cstddef>
#include <string>

#include "velorin/files/batch.h"
#include "velorin/files/convert_file.h"

namespace velorin::cli {

// `text` with control characters escaped (\n, \t, \xNN) when standard error is a terminal, so
// that a file name cannot move the cursor or change the terminal; unchanged otherwise.
std::string Printable(const std::string& text);

class Reporter {
 public:
  Reporter();

  // "subtitle is not exist: PATH"; makes the run a failure.
  MessageSink Sink();
  velorin::BatchEvents Events();
  // Warnings about a converted file (timing lines that were not recognised).
  void Converted(const std::string& source, const ConversionReport& report);
  void BatchDone();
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
