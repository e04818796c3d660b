// SPDX-License-Identifier: MIT
// Where a file lives, held so that it cannot be redirected: its folder opened once (every later
// step names the file relative to that descriptor) and the file's own name in it. A folder
// renamed, or a name swapped for a symbolic link, between the steps of a conversion therefore
// cannot make it read or write anywhere else.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace velorin {

// An open file descriptor, closed when it goes out of scope.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) noexcept : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const noexcept { return fd_; }
  explicit operator bool() const noexcept { return fd_ >= 0; }
  int Release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

// What makes a file the same file: the node (device, inode) and, to notice a rewrite in place,
// its size and modification time.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
  nlink_t links = 1;  // the number of names the file has (not part of its identity)

  static FileIdentity Of(const struct stat& st) noexcept;
  bool SameNode(const FileIdentity& other) const noexcept {
    return device == other.device && inode == other.inode;
  }
  bool Unchanged(const FileIdentity& other) const noexcept;
};

// A name inside an opened folder. `shown` is the path as the user gave it, for messages.
struct FolderEntry {
  UniqueFd folder;
  std::string name;
  std::string shown;
  // Where the name really is when links were followed to it (for messages about files beside
  // it, such as its backup); empty: at `shown`.
  std::string located;

  const std::string& Located() const noexcept { return located.empty() ? shown : located; }
};

// Opens the folder part of `path` (the current folder when there is none) into `entry` and keeps
// the file name; returns 0, or the errno of the failed open (ENOENT for a path without a file
// name). Links in the folder part are followed within its first `linksFollowedUpTo` characters
// only: each folder after them is opened by its name without following a link (ELOOP for a
// link, also for a ".." there).
int TryOpenFolderOf(const std::string& path, FolderEntry& entry,
                    std::size_t linksFollowedUpTo = std::string::npos) noexcept;
// As above, throwing on failure. Symbolic links in the folder part are the user's own path and are
// followed; the final name is not resolved. Throws ConversionFailure: kSystem (kOpenFolder) when
// the folder cannot be opened (missing, not a folder, no permission), kNoFileName for a path
// that ends in '/' or names "." or "..".
FolderEntry OpenFolderOf(const std::string& path,
                         std::size_t linksFollowedUpTo = std::string::npos);

}  // namespace velorin
