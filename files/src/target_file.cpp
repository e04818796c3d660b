// SPDX-License-Identifier: MIT
#include "velorin/files/target_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "raise.h"

#if __has_include(<linux/magic.h>)  // not in WebAssembly's C library, which has no /proc
#include <linux/magic.h>
#endif

namespace velorin {
namespace {

// An existing target must be one the user may write. Root may write anything, so a file without
// any write permission bit counts as read-only for root too: that is what the user said of it.
void CheckWritable(const FolderEntry& entry, const struct stat& st) {
  if ((st.st_mode & 0222) != 0 &&
      ::faccessat(entry.folder.get(), entry.name.c_str(), W_OK, AT_EACCESS) == 0) {
    return;
  }
  const bool readOnlySystem = (st.st_mode & 0222) != 0 && errno == EROFS;
  Raise(Fact(readOnlySystem ? FailureKind::kReadOnlyFileSystem : FailureKind::kReadOnly,
             entry.shown));
}

// A link that stands for an open descriptor rather than a file: /dev/stdout, /dev/fd/N,
// /proc/self/fd/N. Following it would replace whatever file the descriptor was opened on (a log
// that standard output is appended to), not write to the descriptor.
bool NamesAnOpenDescriptor(const FolderEntry& entry) {
#ifdef PROC_SUPER_MAGIC
  struct statfs fs {};
  if (::fstatfs(entry.folder.get(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC) return true;
#endif
  char text[64] = {};
  const ssize_t size = ::readlinkat(entry.folder.get(), entry.name.c_str(), text, sizeof text - 1);
  if (size <= 0) return false;
  const std::string_view link(text, static_cast<std::size_t>(size));
  return link.starts_with("/proc/") || link.starts_with("/dev/fd/");
}

TargetFile InPlace(const SourceFile& source, FolderEntry entry) {
  struct stat st {};
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    RaiseSystem(FileOperation::kWrite, entry.shown, errno);
  }
  CheckWritable(entry, st);
  // The file that was read, as it was read: any change since then stops the write.
  return TargetFile{std::move(entry), source.identity, std::nullopt};
}

}  // namespace

TargetFile ResolveTarget(const std::string& path, const SourceFile* source, bool chosen) {
  if (path.empty()) RaiseSystem(FileOperation::kCreate, path, ENOENT);
  if (path.ends_with('/')) RaiseSystem(FileOperation::kCreate, path, EISDIR);
  if (source && path == source->entry.shown) {
    UniqueFd folder(::fcntl(source->entry.folder.get(), F_DUPFD_CLOEXEC, 0));
    if (!folder) RaiseSystem(FileOperation::kWrite, path, errno);
    return InPlace(*source, FolderEntry{std::move(folder), source->entry.name, path});
  }
  std::string current = path;
  for (int hop = 0;; ++hop) {
    FolderEntry entry;
    if (const int error = TryOpenFolderOf(current, entry); error != 0) {
      RaiseSystem(FileOperation::kCreate, path, error);
    }
    entry.shown = path;
    struct stat st {};
    if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return TargetFile{std::move(entry), std::nullopt, std::nullopt};
      RaiseSystem(FileOperation::kCreate, path, errno);
    }
    if (S_ISLNK(st.st_mode)) {
      if (!chosen || hop > 0) {
        Raise(Fact(FailureKind::kTargetLinkNotFollowed, path).LeftAlone());
      }
      if (NamesAnOpenDescriptor(entry)) {
        Raise(Fact(FailureKind::kTargetOpenDescriptor, path));
      }
      struct stat folder {};
      if (::fstat(entry.folder.get(), &folder) != 0)
        RaiseSystem(FileOperation::kCreate, path, errno);
      if (st.st_uid != ::geteuid() && st.st_uid != folder.st_uid) {
        Raise(Fact(FailureKind::kTargetLinkForeign, path));
      }
      const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                             &std::free);
      if (!real) {
        if (errno == ENOENT) {
          Raise(Fact(FailureKind::kTargetLinkDangling, path));
        }
        RaiseSystem(FileOperation::kCreate, path, errno);
      }
      current = real.get();
      continue;
    }
    if (S_ISDIR(st.st_mode)) RaiseSystem(FileOperation::kCreate, path, EISDIR);
    if (!S_ISREG(st.st_mode)) {
      Raise(Fact(FailureKind::kTargetNotRegular, path).Finding(NodeOf(st.st_mode)));
    }
    if (source && FileIdentity::Of(st).SameNode(source->identity)) {
      return InPlace(*source, std::move(entry));
    }
    if (!chosen) {
      Raise(Fact(FailureKind::kDefaultTargetExists, source ? source->entry.shown : path)
                .About(path)
                .LeftAlone());
    }
    CheckWritable(entry, st);
    return TargetFile{std::move(entry), FileIdentity::Of(st), std::nullopt};
  }
}

}  // namespace velorin
