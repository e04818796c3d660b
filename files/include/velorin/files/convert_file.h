// SPDX-License-Identifier: MIT
// Conversion of one subtitle file on disk: read the source safely, convert its bytes, write the
// target atomically. The window, the command line and the batch all convert files through it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "velorin/files/atomic_file.h"
#include "velorin/files/backup_index.h"
#include "velorin/files/source_file.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/unconvert_subtitle.h"

namespace velorin {

// How a conversion treats the files around it.
struct FileOptions {
  bool force = false;  // convert also a source that already is converted text
  // Keep a replaced file under a free backup name beside it (backup.h); the source itself is
  // not kept again when it already was converted text (its original was kept before).
  bool backup = true;
  bool targetChosen = true;  // false: the default target, which may replace only the source
  SourceLinks sourceLinks = SourceLinks::FollowOwn;
  // Links in the folder part of a source's path are the user's own and followed within its
  // first this many characters (a library's root); no folder after them is reached through a
  // link (see library_walk.h). The default: every link of the folder part is followed.
  std::size_t linksFollowedUpTo = std::string::npos;
  // Read, check and convert as for real, and say what would happen, but write nothing: no
  // target, no temporary file, no backup. ConvertResult::backup names the backup that would be
  // made.
  bool dryRun = false;
  // What the source's bytes are written in; by default the bytes tell (DecodeSubtitleText).
  SourceEncodingChoice sourceEncoding = SourceEncodingChoice::kDetect;
  // Where a batch looks up the backups beside its files, each folder listed once
  // (backup_index.h); none: a file's folder is listed for its backup.
  BackupIndex* backups = nullptr;
};

struct ConvertResult {
  bool converted = false;  // false: there was no such source, and the sink was told
  ConversionReport report;
  std::string backup;  // the backup made of the replaced file, or empty
  // The usual "<target>.bak" held an earlier backup, so `backup` has a number: tell the user.
  bool backupNumbered = false;
  // The replaced file had this many other names (hard links); they keep the original contents.
  std::size_t otherNames = 0;
  // The file was turned back into ordinary text rather than converted (a batch's
  // UnconvertWork, see batch.h): what turning it back found, such as the lines kept as they
  // were. `report` then holds its encoding, cues and timing lines not recognised.
  std::optional<UnconversionReport> turnedBack;
};

// Receives the user-facing notices of a conversion ("subtitle is not exist") with the path
// they concern. The window shows a box; the command line prints to standard error.
using MessageSink = std::function<void(const std::string& message, const std::string& path)>;

// Converts `source` onto `target` (which may be the same file; see target_file.h for what a
// target may be). A missing source (or a folder) is reported through `sink` and nothing is
// written. For the target tv, a source that already is converted text fails with
// kAlreadyConverted (left alone) unless `files.force`; for the other targets, a source whose
// every right-to-left line already is what the target writes fails with kAlreadyRight; one in
// which no cue is found (empty, blank, NUL bytes) with kNoCue. Throws
// ConversionFailure naming the file and the reason when reading, decoding, converting without loss
// or writing fails, or when a file is left alone on purpose (Failure::leftAlone). On every failure
// all files are left exactly as they were.
ConvertResult ConvertSubtitle(const std::string& source, const std::string& target,
                              const ConvertOptions& options, const MessageSink& sink,
                              const FileOptions& files = {}, const WriteSeams& seams = {});

// The failure of a source in which no cue is found: an empty or blank file, one of NUL bytes.
// Written, it would become a file of no subtitles at all (or only a byte-order mark), which no
// one asked for, so a file on disk is refused as text without any timing line is.
[[noreturn]] void RaiseNoCue(const std::string& source);

// The failure of a source that already is converted text.
[[noreturn]] void RaiseAlreadyConverted(const std::string& source);
// The failure of a source that already is what `target` writes.
[[noreturn]] void RaiseAlreadyRight(const std::string& source, Target target);

}  // namespace velorin
