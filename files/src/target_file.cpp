// SPDX-License-Identifier: MIT
#include "velorin/files/target_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "link_chain.h"
#include "raise.h"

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

TargetFile InPlace(const SourceFile& source, FolderEntry entry) {
  struct stat st {};
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    RaiseSystem(FileOperation::kWrite, entry.shown, errno);
  }
  CheckWritable(entry, st);
  // The file that was read, as it was read: any change since then stops the write.
  return TargetFile{std::move(entry), source.identity, std::nullopt, std::nullopt};
}

}  // namespace

TargetFile ResolveTarget(const std::string& path, const SourceFile* source, bool chosen) {
  if (path.empty()) RaiseSystem(FileOperation::kCreate, path, ENOENT);
  if (path.ends_with('/')) RaiseSystem(FileOperation::kCreate, path, EISDIR);
  if (source && path == source->entry.shown) {
    UniqueFd folder(::fcntl(source->entry.folder.get(), F_DUPFD_CLOEXEC, 0));
    if (!folder) RaiseSystem(FileOperation::kWrite, path, errno);
    return InPlace(*source,
                   FolderEntry{std::move(folder), source->entry.name, path, source->entry.located});
  }
  FolderEntry entry;
  if (const int error = TryOpenFolderOf(path, entry); error != 0) {
    RaiseSystem(FileOperation::kCreate, path, error);
  }
  struct stat st {};
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT)
      return TargetFile{std::move(entry), std::nullopt, std::nullopt, std::nullopt};
    RaiseSystem(FileOperation::kCreate, path, errno);
  }
  if (S_ISLNK(st.st_mode)) {
    if (!chosen) Raise(Fact(FailureKind::kTargetLinkNotFollowed, path).LeftAlone());
    LinkEnd end = FollowTargetLinkChain(entry, st, path, FileOperation::kCreate);
    if (!end.exists) Raise(Fact(FailureKind::kTargetLinkDangling, path));
    entry = std::move(end.entry);
    st = end.st;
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
  return TargetFile{std::move(entry), FileIdentity::Of(st), std::nullopt, std::nullopt};
}

}  // namespace velorin
