// SPDX-License-Identifier: MIT
#include "reporter.h"

#include "failure_text.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace velorin::cli {

std::string Printable(const std::string& text) {
  if (::isatty(STDERR_FILENO) != 1) return text;
  std::string shown;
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
  events.converted = [this](const std::string& source, const ConvertResult& result) {
    Converted(source, result.report);
  };
  events.skipped = [this](const std::string& source, const velorin::Failure& reason) {
    Line(SkippedText(source, reason));
  };
  return events;
}

void Reporter::Converted(const std::string& source, const ConversionReport& report) {
  if (report.skippedTimingLines == 0) return;
  Line("warning: \"" + source + "\": " + std::to_string(report.skippedTimingLines) +
       (report.skippedTimingLines == 1 ? " line with \"-->\" was" : " lines with \"-->\" were") +
       " not recognised as timing lines (expected \"00:00:01,000 --> 00:00:04,000\"); their cues "
       "were left out");
}

void Reporter::BatchDone() {
  if (terminal_) {
    ShowProgress(batchTotal_, batchTotal_, "done");
    EndProgressLine();
  }
}

void Reporter::Error(const std::string& message) {
  Line(message);
  failed_ = true;
}

void Reporter::Line(const std::string& text) {
  EndProgressLine();
  std::cerr << "velorin: " << Printable(text) << '\n';
}

void Reporter::ShowProgress(std::size_t done, std::size_t total, const std::string& what) {
  std::cerr << "\r\x1b[K" << done << '/' << total << ' ' << Printable(what) << std::flush;
  progressShown_ = true;
}

void Reporter::EndProgressLine() {
  if (progressShown_) std::cerr << '\n';
  progressShown_ = false;
}

}  // namespace velorin::cli
