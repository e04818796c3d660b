// Conversion of one SubRip file: read (encoding detected), walk the cues, convert every text
// line piece by piece between its tags, write the result atomically.
// Free of any window toolkit; the window and the command line both use it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "velorin/app/atomic_file.h"
#include "velorin/app/convert_options.h"
#include "velorin/app/refusal.h"
#include "velorin/app/source_file.h"

namespace velorin {

// How a conversion treats the files around it.
struct FileOptions {
  bool force = false;        // convert also a source that already is converted text
  bool backup = true;        // keep a replaced file as "<target>.bak" beside it (backup.h)
  bool targetChosen = true;  // false: the default target, which may replace only the source
  SourceLinks sourceLinks = SourceLinks::FollowOwn;
};

// What a conversion found in its source.
struct ConversionReport {
  SourceEncoding encoding = SourceEncoding::Utf8;
  std::size_t cues = 0;                // cues written
  std::size_t skippedTimingLines = 0;  // lines with "-->" not recognised as timing lines: their
                                       // cues were left out
  bool alreadyConverted = false;       // the source already is converted text
};

struct ConvertResult {
  bool converted = false;  // false: there was no such source, and the sink was told
  ConversionReport report;
  std::string backup;  // the backup made of the replaced file, or empty
};

// Receives the user-facing notices of a conversion ("subtitle is not exist") with the path
// they concern. The window shows a box; the command line prints to standard error.
using MessageSink = std::function<void(const std::string& message, const std::string& path)>;

// Converts `source` onto `target` (which may be the same file; see target_file.h for what a
// target may be). A missing source (or a folder) is reported through `sink` and nothing is
// written. A source that already is converted text throws AlreadyConverted unless
// `files.force`. Throws FileSkipped for files left alone on purpose, and std::runtime_error
// naming the file and the reason when reading, decoding, converting without loss or writing
// fails. On every failure all files are left exactly as they were.
ConvertResult ConvertSubtitle(const std::string& source, const std::string& target,
                              const ConvertOptions& options, const MessageSink& sink,
                              const FileOptions& files = {}, const WriteSeams& seams = {});

// The bytes-to-bytes form: source file bytes in, target file bytes out. `name` is used in
// error messages. Output in the encoding the options choose (output_encoding.h; by default FF FE
// and UTF-16 LE, or Windows-1256 without a mark in reverse-only mode); CR LF after every line.
// Throws std::runtime_error instead of losing the content: text after a U+0000 (NUL padding at the
// very end is cut), or text of which no cue is found (an empty or blank source gives the empty
// result). Fills `report` when given.
std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name, ConversionReport* report = nullptr);

}  // namespace velorin
