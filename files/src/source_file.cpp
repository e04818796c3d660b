// SPDX-License-Identifier: MIT
#include "velorin/files/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "link_chain.h"
#include "raise.h"

namespace velorin {
namespace {

// How much a file may have grown since it was opened before reading it is given up.
constexpr std::size_t kGrowthMargin = 64 * 1024;

// Reads the open regular file: at most `expected` + the margin bytes.
std::string ReadBounded(int fd, off_t expected, const std::string& path) {
  const std::size_t limit = static_cast<std::size_t>(std::max<off_t>(expected, 0)) + kGrowthMargin;
  std::string bytes(static_cast<std::size_t>(std::max<off_t>(expected, 0)) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > limit) {
        Raise(Fact(FailureKind::kKeptGrowing, path));
      }
      bytes.resize(std::min(limit + 1, bytes.size() * 2));
    }
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseSystem(FileOperation::kRead, path, errno);
    }
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace

std::optional<SourceFile> ReadSourceFile(const std::string& path, SourceLinks links,
                                         std::size_t linksFollowedUpTo) {
  if (path.empty()) return std::nullopt;
  FolderEntry entry;
  if (const int error = TryOpenFolderOf(path, entry, linksFollowedUpTo); error != 0) {
    if (error == ENOENT || error == ENOTDIR) return std::nullopt;
    RaiseSystem(FileOperation::kOpen, path, error);
  }
  struct stat st {};
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    RaiseSystem(FileOperation::kOpen, path, errno);
  }
  if (S_ISLNK(st.st_mode)) {
    if (links == SourceLinks::Refuse) {
      Raise(Fact(FailureKind::kSourceLinkNotFollowed, path).LeftAlone());
    }
    LinkEnd end = FollowLinkChain(entry, st);
    switch (end.stop) {
      case LinkStop::kNone:
        break;
      case LinkStop::kForeign:
        Raise(Fact(FailureKind::kSourceLinkForeign, path).LeftAlone());
      case LinkStop::kOpenDescriptor:
        Raise(Fact(FailureKind::kSourceOpenDescriptor, path).LeftAlone());
      case LinkStop::kMissing:
        return std::nullopt;
      case LinkStop::kSystem:
        if (end.error == ENOTDIR) return std::nullopt;
        RaiseSystem(FileOperation::kOpen, path, end.error);
    }
    if (!end.exists) return std::nullopt;
    entry = std::move(end.entry);
    st = end.st;
  }
  if (S_ISDIR(st.st_mode)) return std::nullopt;
  if (!S_ISREG(st.st_mode)) {
    Raise(Fact(FailureKind::kSourceNotRegular, path).Finding(NodeOf(st.st_mode)).LeftAlone());
  }
  // No blocking open, no controlling terminal, no link: whatever was swapped in since the
  // check above is either refused here or noticed by comparing the nodes below.
  UniqueFd fd(::openat(entry.folder.get(), entry.name.c_str(),
                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) {
    if (errno == ENOENT) return std::nullopt;
    if (errno == ELOOP) {
      Raise(Fact(FailureKind::kSourceLinkNotFollowed, path).LeftAlone());
    }
    RaiseSystem(FileOperation::kOpen, path, errno);
  }
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0) RaiseSystem(FileOperation::kRead, path, errno);
  if (!S_ISREG(opened.st_mode) || !FileIdentity::Of(opened).SameNode(FileIdentity::Of(st))) {
    Raise(Fact(FailureKind::kReplacedWhileOpening, path));
  }
  std::string bytes = ReadBounded(fd.get(), opened.st_size, path);
  // Messages name the file as the user gave it, and an in-place target given by the same
  // path is recognised as this file, also when a link was followed to it.
  entry.shown = path;
  return SourceFile{std::move(entry), FileIdentity::Of(opened), std::move(bytes)};
}

std::string ReadWholeFile(const std::string& path) {
  std::optional<SourceFile> file = ReadSourceFile(path, SourceLinks::FollowOwn);
  if (!file) RaiseSystem(FileOperation::kOpen, path, ENOENT);
  return std::move(file->bytes);
}

}  // namespace velorin
