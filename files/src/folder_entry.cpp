// SPDX-License-Identifier: MIT
#include "velorin/files/folder_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "raise.h"
#include "velorin/files/paths.h"

namespace velorin {

// Opens the folder that holds a path and pairs its descriptor with the file's bare name, so that
// later calls can work relative to the folder. TryOpenFolderOf does the walk and gives failures as
// errno values; OpenFolderOf calls it and raises on a nonzero one. UniqueFd owns each descriptor
// on the way, closing the old one when another is moved in. FileIdentity and NodeOf condense stat
// results for comparing and sorting files.
UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

UniqueFd::~UniqueFd() {
  if (fd_ >= 0) ::close(fd_);
}

FileIdentity FileIdentity::Of(const struct stat& st) noexcept {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_nlink};
}

// The link count is left out, so a hard link added or removed elsewhere does not count as a
// change.
bool FileIdentity::Unchanged(const FileIdentity& other) const noexcept {
  return SameNode(other) && size == other.size && modified.tv_sec == other.modified.tv_sec &&
         modified.tv_nsec == other.modified.tv_nsec;
}

NodeKind NodeOf(mode_t mode) noexcept {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return NodeKind::kRegular;
    case S_IFDIR:
      return NodeKind::kFolder;
    case S_IFLNK:
      return NodeKind::kLink;
    case S_IFIFO:
      return NodeKind::kFifo;
    case S_IFSOCK:
      return NodeKind::kSocket;
    case S_IFCHR:
      return NodeKind::kCharacterDevice;
    case S_IFBLK:
      return NodeKind::kBlockDevice;
    default:
      return NodeKind::kOther;
  }
}

// The first linksFollowedUpTo characters of the folder part may lead through links; below them
// each folder is opened from its parent without following any. With "/a/b/c.srt" and 3, "/a/" is
// opened in one go, then "b" alone.
int TryOpenFolderOf(const std::string& path, FolderEntry& entry,
                    std::size_t linksFollowedUpTo) noexcept {
  try {
    entry.shown = path;
    entry.name = FileNamePart(path);
    if (entry.name.empty() || entry.name == "." || entry.name == "..") return ENOENT;
    const std::string folder = FolderPart(path);
    if (linksFollowedUpTo >= folder.size()) {
      entry.folder = UniqueFd(
          ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      return entry.folder ? 0 : errno;
    }
    const std::string trusted = folder.substr(0, linksFollowedUpTo);
    UniqueFd at(
        ::open(trusted.empty() ? "." : trusted.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::size_t begin = linksFollowedUpTo;
    while (at && begin < folder.size()) {
      // Relies on the folder part ending in '/': otherwise `end` would be npos and `begin` would
      // wrap round to 0.
      const std::size_t end = folder.find('/', begin);
      const std::string name = folder.substr(begin, end - begin);
      begin = end + 1;
      if (name.empty() || name == ".") continue;
      if (name == "..") return ELOOP;
      UniqueFd next(
          ::openat(at.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next) {
        // Kept before fstatat can change errno. ENOTDIR alone does not tell a link from a plain
        // file, hence the second look.
        const int error = errno;
        struct stat st {};
        // A link is refused as ELOOP, not taken for a missing folder.
        const bool link = error == ENOTDIR &&
                          ::fstatat(at.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(st.st_mode);
        return link ? ELOOP : error;
      }
      // The parent is closed here, so the walk holds at most two descriptors however deep the
      // path.
      at = std::move(next);
    }
    entry.folder = std::move(at);
    return 0;
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
}

FolderEntry OpenFolderOf(const std::string& path, std::size_t linksFollowedUpTo) {
  FolderEntry entry;
  const int error = TryOpenFolderOf(path, entry, linksFollowedUpTo);
  if (error == 0) return entry;
  // ENOENT stands for a missing folder as well as for a path without a file name; the name, filled
  // in before any failure but lack of memory, tells which.
  if (entry.name.empty() || entry.name == "." || entry.name == "..") {
    Raise(Fact(FailureKind::kNoFileName, path));
  }
  const std::string folder = FolderPart(path);
  Raise(Fact(FailureKind::kSystem, path)
            .About(folder.empty() ? std::string(".") : folder)
            .Doing(FileOperation::kOpenFolder)
            .Because(error));
}

}  // namespace velorin
