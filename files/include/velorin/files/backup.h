// SPDX-License-Identifier: MIT
// The originals of replaced files, kept beside them, and putting the newest one back.
//
// A file's first backup is "<name>.bak"; when that is taken by an earlier backup, the next is
// "<name>.1.bak", then "<name>.2.bak", ...: a backup is never overwritten, and a new original is
// never dropped because an older one is there. The newest is the one with the highest number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/files/backup_index.h"
#include "velorin/files/folder_entry.h"

namespace velorin {

// The backup's name for a file name or path: "film.srt" -> "film.srt.bak"; with a number n > 0,
// "film.srt.n.bak".
std::string BackupName(const std::string& name, unsigned number = 0);

// Whether `name` is a name this program gives its own files: a backup ("*.bak", "*.N.bak") or
// the temporary file of a write in progress (".velorin-*"). A library walk never takes such a
// file as a subtitle, whatever the pattern: converting a backup would bury the original under
// its own conversion.
bool IsOwnFileName(std::string_view name) noexcept;

// A backup that was made: its name in the file's folder, and its path for messages.
struct Backup {
  std::string name;
  std::string shown;
  unsigned number = 0;
};

// Keeps the regular file `entry` (which must still be `expected`) under the next free backup
// name in its folder: as a hard link, or as a synced copy with the original's owner, group and
// mode where the file system has no hard links or the file has other names (a link would be one
// more name of a file that the other names may still change). Throws ConversionFailure saying
// why when the backup cannot be made (for instance a folder called "<name>.bak"); nothing is
// changed then. With `index`, the folder's backups are looked up there, not listed (a batch).
Backup MakeBackup(const FolderEntry& entry, const FileIdentity& expected,
                  BackupIndex* index = nullptr);

// The backup MakeBackup would make of `entry` now, without making it: its path (the next free
// backup name). Throws as MakeBackup does when something else is in the way.
std::string PlanBackup(const FolderEntry& entry, BackupIndex* index = nullptr);

// Removes a backup that MakeBackup made (after a later step failed).
void DropBackup(const FolderEntry& entry, const Backup& backup,
                BackupIndex* index = nullptr) noexcept;

// Puts the newest backup of `path` back over it in one rename, and so removes that backup. A
// link is followed as a conversion follows it, to the file beside which the backup was kept.
// Throws ConversionFailure naming the file when there is no backup, when either is not a
// regular file, when the file is read-only, or when the rename fails; `path` is then as it was.
// `linksFollowedUpTo`: see FileOptions.
void RestoreBackup(const std::string& path, std::size_t linksFollowedUpTo = std::string::npos);

// RestoreBackup when `path` has a backup; returns whether it did. For undoing a library walked
// as its conversion was (library_walk.h): a link found there is not followed, as a library's
// conversion does not follow it, and fails with kSourceLinkNotFollowed (left alone), whatever
// it leads to.
bool RestoreIfBackedUp(const std::string& path, std::size_t linksFollowedUpTo,
                       BackupIndex* index = nullptr);

}  // namespace velorin
