// Conversion of one SubRip file: read (encoding detected), walk the cues, convert every text
// line piece by piece between its tags, write the result atomically.
// Free of any window toolkit; the window and the command line both use it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "velorin/app/atomic_file.h"
#include "velorin/app/convert_options.h"

namespace velorin {

// Receives the user-facing notices of a conversion ("subtitle is not exist") with the path
// they concern. The window shows a box; the command line prints to standard error.
using MessageSink = std::function<void(const std::string& message, const std::string& path)>;

// Converts `source` onto `target` (which may be the same file). A missing source (or a folder)
// is reported through `sink` and nothing is written. Throws std::runtime_error with a message
// naming the file and the system's reason when reading, decoding or writing fails; on failure
// the target is left exactly as it was.
void ConvertSubtitle(const std::string& source, const std::string& target,
                     const ConvertOptions& options, const MessageSink& sink);
// The same with the write function of the final write replaced (a test seam; see atomic_file.h).
void ConvertSubtitle(const std::string& source, const std::string& target,
                     const ConvertOptions& options, const MessageSink& sink,
                     const WriteFunction& write);

// The bytes-to-bytes form: source file bytes in, target file bytes out. `name` is used in
// decoding error messages. Output in the encoding the options choose (output_encoding.h): by
// default FF FE and UTF-16 LE, or Windows-1256 without a mark in reverse-only mode; CR LF after
// every line.
std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name);

}  // namespace velorin
