// SPDX-License-Identifier: MIT
// Reading a subtitle file: only a regular file, read whole through one descriptor whose
// identity is kept.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "velorin/files/folder_entry.h"

namespace velorin {

// What to do when the source's own name is a symbolic link.
enum class SourceLinks {
  // Follow it when it is the user's own: owned by the user running the conversion or by the
  // owner of the folder it stands in. A link that someone else planted in a shared folder is
  // refused. A chain is followed one link at a time, each held to the same rule; a link that
  // stands for an open descriptor (/dev/stdin, /proc/self/fd/0) is refused.
  FollowOwn,
  // Never follow it (the batch: links found in a folder are not followed).
  Refuse,
};

// A source as read: where it is (its folder held open), which file it was, and its bytes.
struct SourceFile {
  FolderEntry entry;
  FileIdentity identity;
  std::string bytes;
};

// Reads the regular file `path`. Returns nothing when there is no such file (an empty path, a
// missing file or folder, a dangling link, or a folder: "subtitle is not exist").
// Throws ConversionFailure, left alone, for a named pipe, device, socket or a link not followed
// (checked before anything is opened for reading, so nothing blocks or reads without end), and
// ConversionFailure (kSystem: "Cannot open file "<path>". <reason>", ...) otherwise.
// Reads at most the size the file had when opened plus a small margin: a file still growing
// fails rather than being read without end.
// `linksFollowedUpTo`: see FileOptions (TryOpenFolderOf).
std::optional<SourceFile> ReadSourceFile(const std::string& path, SourceLinks links,
                                         std::size_t linksFollowedUpTo = std::string::npos);

// All bytes of the regular file `path` (symbolic links followed), with the same checks.
std::string ReadWholeFile(const std::string& path);

}  // namespace velorin
