// SPDX-License-Identifier: MIT
// The report for scripts (--report json of convert-all and unconvert-all): one JSON object a
// line on standard output for each file of a run and each folder left out, then one summary
// object. The schema, with its version,
// is docs/report-schema.json; docs/report.md describes it.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "velorin/files/convert_file.h"
#include "velorin/subtitle/failure.h"

namespace velorin::cli {

// The version of the objects' schema, in each of them: the version changes with the meaning of
// a field, the minor version grows with fields and values added.
inline constexpr int kReportVersion = 1;
inline constexpr int kReportMinorVersion = 3;

// A JSON string literal of `text`: quotes, backslashes and control characters escaped; a byte
// that is not part of valid UTF-8 becomes U+FFFD.
std::string JsonString(const std::string& text);

class JsonReport {
 public:
  // `turnBack`: the run turns files back into ordinary text (unconvert-all) rather than
  // converting them.
  JsonReport(std::ostream& out, bool dryRun, bool turnBack = false)
      : out_(out), dryRun_(dryRun), turnBack_(turnBack) {}

  // A file converted or turned back (or, in a dry run, one that would be).
  // `written`: the file written beside it (--beside), or empty when it was converted in place.
  void Converted(const std::string& path, const ConvertResult& result,
                 const std::string& written = {});
  // A file, or a folder of the library, left alone on purpose.
  void LeftAlone(const Failure& reason, bool folder);
  // A file, or a folder, that failed; `failure` when the reason is known as a value.
  void Failed(const std::string& path, const Failure* failure, const std::string& message,
              bool folder);
  // What a converting run was asked for, told in its summary: the languages converted (empty:
  // every language) and whether results were written beside their sources.
  void ServerChoice(std::vector<std::string> languages, bool beside) {
    languages_ = std::move(languages);
    beside_ = beside;
  }
  // The summary, last: the counts of the objects before it and the time the run took.
  void Summary(double seconds);

 private:
  void Object(const std::string& fields);
  std::string GateFields() const;

  std::ostream& out_;
  bool dryRun_;
  bool turnBack_;
  std::vector<std::string> languages_;
  bool beside_ = false;
  std::size_t converted_ = 0, leftAlone_ = 0, failed_ = 0, folders_ = 0;
};

}  // namespace velorin::cli
