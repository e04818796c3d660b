// SPDX-License-Identifier: MIT
// The original of a replaced file, kept beside it as "<name>.bak", and putting it back.
#pragma once

#include <string>

#include "velorin/files/folder_entry.h"

namespace velorin {

// The backup's name for a file name or path: "film.srt" -> "film.srt.bak".
std::string BackupName(const std::string& name);

// Keeps the regular file `entry` (which must still be `expected`) as "<name>.bak" in its folder,
// as a hard link, or, where the file system has none, as a synced copy taking the name without
// replacing anything. An existing "<name>.bak" file is never overwritten (the first original is
// the one worth keeping): then nothing is made. Returns the path of the backup made, or empty.
// Throws std::runtime_error saying why when the backup cannot be made (for instance a folder
// of that name in the way); nothing is changed then.
std::string MakeBackup(const FolderEntry& entry, const FileIdentity& expected);

// Removes a backup that MakeBackup made (after a later step failed).
void DropBackup(const FolderEntry& entry) noexcept;

// Puts "<path>.bak" back over `path` in one rename and so removes the backup. Throws
// std::runtime_error naming the file when there is no backup, when either is not a regular file,
// or when the rename fails; `path` is then as it was.
void RestoreBackup(const std::string& path);

}  // namespace velorin
