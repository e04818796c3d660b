/*
 * Opens the folder that holds a file and keeps the file's own name beside the descriptor, so that
 * callers can look the name up relative to that folder rather than resolve the whole path again.
 * TryOpenFolderOf does the work and returns an errno value; OpenFolderOf calls it and turns a
 * failure into an exception with a message. FileIdentity, built from a stat result, lets callers
 * tell later whether they still face the same file.
 */
#include "velorin/app/folder_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "velorin/app/paths.h"

namespace velorin {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  // Without this check a self-move would close the very descriptor it is meant to keep.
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
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool FileIdentity::Unchanged(const FileIdentity& other) const noexcept {
  return SameNode(other) && size == other.size && modified.tv_sec == other.modified.tv_sec &&
         modified.tv_nsec == other.modified.tv_nsec;
}

std::string FileError(std::string_view what, std::string_view path, int error) {
  return std::string(what) + " \"" + std::string(path) + "\". " + std::strerror(error);
}

const char* KindOfNode(mode_t mode) noexcept {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return "a regular file";
    case S_IFDIR:
      return "a folder";
    case S_IFLNK:
      return "a symbolic link";
    case S_IFIFO:
      return "a named pipe (FIFO)";
    case S_IFSOCK:
      return "a socket";
    case S_IFCHR:
      return "a character device";
    case S_IFBLK:
      return "a block device";
    default:
      return "not a regular file";
  }
}

int TryOpenFolderOf(const std::string& path, FolderEntry& entry) noexcept {
  try {
    entry.shown = path;
    entry.name = FileNamePart(path);
    // The name stays in entry on failure: OpenFolderOf looks at it to tell a path without a file
    // name from a folder that could not be opened.
    if (entry.name.empty() || entry.name == "." || entry.name == "..") return ENOENT;
    const std::string folder = FolderPart(path);
    entry.folder =
        UniqueFd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return entry.folder ? 0 : errno;
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  }
}

FolderEntry OpenFolderOf(const std::string& path) {
  FolderEntry entry;
  const int error = TryOpenFolderOf(path, entry);
  if (error == 0) return entry;
  if (entry.name.empty() || entry.name == "." || entry.name == "..") {
    throw std::runtime_error("\"" + path + "\" has no file name");
  }
  const std::string folder = FolderPart(path);
  throw std::runtime_error("Cannot open folder \"" + (folder.empty() ? std::string(".") : folder) +
                           "\" of \"" + path + "\". " + std::strerror(error));
}

}  // namespace velorin
