// SPDX-License-Identifier: MIT
// Conversion of every *.srt file directly in a folder, each onto its default target path.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/files/convert_file.h"

namespace velorin {

// Every non-folder entry of `folder` whose name matches *.srt case-insensitively (no
// subfolders), in the order the file system lists them, as folder + name.
// Throws ConversionFailure (kSystem, kListFolder) naming the folder when it cannot be listed.
std::vector<std::string> ListSubtitles(const std::string& folder);

// Called before each file of a batch: the source, its target, the file's index and the total.
using BatchObserver = std::function<void(const std::string& source, const std::string& target,
                                         std::size_t index, std::size_t total)>;

// What a batch tells as it goes, in the order of the listing.
struct BatchEvents {
  BatchObserver starting;  // before each file
  // After each file converted.
  std::function<void(const std::string& source, const ConvertResult& result)> converted;
  // A file left alone (Failure::leftAlone: already converted, a link, a special file, a default
  // target that is another existing file), with the reason. Skipping is no failure.
  std::function<void(const std::string& source, const Failure& reason)> skipped;
  // Called every few hundredths of a second while the calling thread waits for a file (a
  // window processes its events here); none: it just waits.
  std::function<void()> waiting;
};

// Lists the folder part of `sourceField` and converts each file onto its default target path.
// Links found in the folder are not followed, and a default target other than the source is
// never overwritten; `files` gives force and backup. Stops at the first failure, which
// propagates.
//
// The files are converted on `threads` threads (0: two per processor core, so that one converts
// while the other waits for the disk), with the outcome
// and the calls of a one-by-one run: `sink` and `events` are called on the calling thread, in
// the order of the listing, with the same arguments. A file takes its target's place only after
// every file before it has finished without failing; after a failure no later file is started,
// and later files already in work stop before replacing anything, so every file after the
// failing one is left as it was.
void ConvertAll(std::string_view sourceField, const ConvertOptions& options,
                const MessageSink& sink, const BatchEvents& events = {},
                const FileOptions& files = {}, std::size_t threads = 0);

}  // namespace velorin
