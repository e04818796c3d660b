// SPDX-License-Identifier: MIT
// Replacing a file's contents in one step: the new contents go to an unnamed (or, where the file
// system cannot make one, a hidden) temporary file in the same folder, reach the disk, and take
// the target's name by a rename inside the folder held open; the folder is then synced. A
// failure, or a signal that ends the program, leaves the old file as it was; the rename replaces
// only the directory entry, so no link can carry the write elsewhere. A file being replaced is
// swapped with the new contents in one step, and what came out must be the file that was read:
// a file another program put there after the last look is swapped back and stands, and the
// conversion fails (where the system cannot swap, a plain rename follows the last look).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velorin/files/folder_entry.h"

namespace velorin {

class BackupIndex;

// Writes like POSIX write(2): returns the number of bytes written, or -1 with errno set.
// Tests pass one that fails midway; empty means ::write.
using WriteFunction = std::function<ssize_t(int fd, const char* data, std::size_t size)>;

// Test seams of the writer.
struct WriteSeams {
  WriteFunction write;                 // replaces ::write
  std::function<void()> beforeCommit;  // runs when the data is on disk, before the final checks
  std::function<void()> afterCommit;   // runs once the new contents have the target's name
  // Whether the folder is synced after the rename; a batch that writes many files into one
  // folder syncs it once, before it reports its end.
  bool syncFolder = true;
};

struct FileOwner {
  uid_t user = 0;
  gid_t group = 0;
};

// The file to write: a name in a folder held open, and what must stand there when the new
// contents take its place.
struct TargetFile {
  FolderEntry entry;
  // The regular file being replaced, which must still be there unchanged (same node, size and
  // modification time); none: the name must still be free, and is taken without replacing
  // anything that appeared there meanwhile.
  std::optional<FileIdentity> replaces;
  // Permission bits of a new file; none: 0666 less the process's umask.
  std::optional<mode_t> mode;
  // Owner and group of a new file, where the process may set them; none: the process's.
  std::optional<FileOwner> owner;
  // Where a batch looks up the backups beside its files (backup_index.h); none: the folder is
  // listed.
  BackupIndex* backups = nullptr;
};

// Writes the concatenation of `chunks` as the new contents of `target`. A replaced file's owner
// (where the process may set it), extended attributes and access lists (where the file system
// keeps them) and permission bits carry over, owner first so that a setgid bit survives; a file
// system that keeps no owner or mode (FAT) is no failure. With `backup`, the file being replaced
// is first kept under its next free backup name beside it (see backup.h). Returns the path of
// the backup made, or empty. The signals that end a program from the keyboard or a service
// manager are held in the calling thread from the final checks to the rename, and for as long as
// a named temporary file exists, and arrive right after. On any failure no temporary file
// remains, the old file and any existing backup are untouched, and ConversionFailure says
// "Cannot create file "<path>". <reason>", "Cannot write file "<path>". <reason>" or why the
// backup could not be made.
std::string WriteFileAtomically(const TargetFile& target, std::span<const std::string_view> chunks,
                                bool backup, const WriteSeams& seams = {});

// Writes `path` as a chosen target would be (see target_file.h), without a backup.
void WriteFileAtomically(const std::string& path, std::span<const std::string_view> chunks,
                         const WriteFunction& write = {});

}  // namespace velorin
