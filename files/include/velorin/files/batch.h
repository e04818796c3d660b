// SPDX-License-Identifier: MIT
// The work of a batch on every *.srt file directly in a folder, or on every file of a library,
// each onto its default target path: converting each, or turning each back into ordinary text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/files/convert_file.h"
#include "velorin/files/unconvert_file.h"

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
  // After each file converted (or turned back: ConvertResult::turnedBack).
  std::function<void(const std::string& source, const ConvertResult& result)> converted;
  // A file left alone (Failure::leftAlone: already converted, or turning back, not converted; a
  // link, a special file, a default target that is another existing file), with the reason.
  // Skipping is no failure.
  std::function<void(const std::string& source, const Failure& reason)> skipped;
  // A file that could not be converted (or turned back), with the reason; the batch goes on with
  // the next one.
  std::function<void(const std::string& source, const Failure& reason)> failed;
  // Called every few hundredths of a second while the calling thread waits for a file (a
  // window processes its events here); none: it just waits.
  std::function<void()> waiting;
};

// A file of a batch and what became of it.
struct BatchFile {
  std::string source;
  ConvertResult result;  // converted: its report (cues, timing lines not recognised) and backup
  Failure reason;        // left alone or failed: why
};

// The outcome of a whole batch, each list in the order of the listing.
struct BatchSummary {
  std::size_t listed = 0;
  std::vector<BatchFile> converted;  // converted, or turned back, as the batch's work does
  std::vector<BatchFile> leftAlone;  // on purpose (Failure::leftAlone); no failure
  std::vector<BatchFile> failed;
  // Gone between the listing and their turn; the sink was told ("subtitle is not exist").
  std::vector<std::string> vanished;
  // The folders of a library that were not entered or listed (LibraryFiles::folders): told
  // with the files, but no file of the count.
  std::vector<Failure> folders;

  bool AnyFailed() const noexcept {
    return !failed.empty() || !vanished.empty() ||
           std::any_of(folders.begin(), folders.end(),
                       [](const Failure& folder) { return !folder.leftAlone; });
  }
};

// What a batch does to each file: the whole of one file, `source` onto `target`, with the
// promises, failures and results of ConvertSubtitle, told through `sink` and written with the
// batch's `files` and `seams`. Called on the batch's threads, several files at a time. A failed
// file must be left as it was, since the batch may do it again (after a full disk).
using BatchWork = std::function<ConvertResult(const std::string& source, const std::string& target,
                                              const MessageSink& sink, const FileOptions& files,
                                              const WriteSeams& seams)>;

// Converting each file with `options` (ConvertSubtitle).
BatchWork ConvertWork(const ConvertOptions& options);

// Turning each file back into ordinary text as `request` asks (UnconvertSubtitle): a file that
// is not converted text is left alone (kNotConverted) unless `files.force`. Its result carries
// the encoding found, the cues, the timing lines not recognised and the backup in the places a
// conversion's does, and what turning it back found in ConvertResult::turnedBack.
BatchWork UnconvertWork(const UnconvertRequest& request);

// Lists the folder part of `sourceField` and converts each file onto its default target path.
// Links found in the folder are not followed, and a default target other than the source is
// never overwritten; `files` gives force and backup. A file that fails leaves everything of its
// own as it was and does not stop the batch: the batch goes on with the next file and returns
// what became of each. Only a folder that cannot be listed (ConversionFailure, nothing
// converted) or an error outside any conversion (out of memory) ends it with an exception.
//
// The files are converted on `threads` threads (0: four per processor core, at most 64, so that
// some convert while others wait for the disk), with the outcome and the calls of a one-by-one
// run: `sink` and `events` are called on the calling thread, in the order of the listing, with the
// same arguments. A file takes its target's place only after every file before it has finished.
// A file that fails for a reason of the system (a full disk, too many open files) while others
// are in work may have failed because of them: it is tried again at its turn, and the files
// after it are converted one by one, so that the batch ends as a one-by-one run would.
BatchSummary ConvertAll(std::string_view sourceField, const ConvertOptions& options,
                        const MessageSink& sink, const BatchEvents& events = {},
                        const FileOptions& files = {}, std::size_t threads = 0);

// Converts each of `sources` (a library's files as WalkLibrary lists them, see library_walk.h)
// onto its default target path, with every promise of ConvertAll: links not followed, a default
// target other than the source never overwritten, the same threads and the same order of calls.
// `files.linksFollowedUpTo` should be the length of the library's root, so that no folder below
// it is reached through a link. Each folder that received a file is synced once, at the end.
// Returns what became of each file, as ConvertAll does.
BatchSummary ConvertFiles(const std::vector<std::string>& sources, const ConvertOptions& options,
                          const MessageSink& sink, const BatchEvents& events = {},
                          const FileOptions& files = {}, std::size_t threads = 0);

// Does `work` to each of `sources` as ConvertFiles converts them, with all of its promises:
// ConvertFiles is this with ConvertWork, and a library is turned back with UnconvertWork.
BatchSummary RunBatch(const std::vector<std::string>& sources, const BatchWork& work,
                      const MessageSink& sink, const BatchEvents& events = {},
                      const FileOptions& files = {}, std::size_t threads = 0);

}  // namespace velorin
