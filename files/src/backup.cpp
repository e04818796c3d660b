// SPDX-License-Identifier: MIT
#include "velorin/files/backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "raise.h"
#include "velorin/files/atomic_file.h"

namespace velorin {
namespace {

[[noreturn]] void CannotKeep(const FolderEntry& entry, FailureKind kind, int error = 0,
                             NodeKind node = NodeKind::kOther) {
  Raise(Fact(kind, entry.shown).About(BackupName(entry.shown)).Finding(node).Because(error));
}

// The backup as a synced copy, for file systems without hard links.
std::string CopyBackup(const FolderEntry& entry, const FileIdentity& expected) {
  const UniqueFd from(::openat(entry.folder.get(), entry.name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!from || ::fstat(from.get(), &st) != 0) CannotKeep(entry, FailureKind::kBackupFailed, errno);
  if (!FileIdentity::Of(st).Unchanged(expected))
    CannotKeep(entry, FailureKind::kBackupSourceChanged);
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(from.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) CannotKeep(entry, FailureKind::kBackupSourceShrank);
    if (got < 0) CannotKeep(entry, FailureKind::kBackupFailed, errno);
    have += static_cast<std::size_t>(got);
  }
  TargetFile backup{FolderEntry{UniqueFd(::fcntl(entry.folder.get(), F_DUPFD_CLOEXEC, 0)),
                                BackupName(entry.name), BackupName(entry.shown)},
                    std::nullopt, st.st_mode & 07777};
  if (!backup.entry.folder) CannotKeep(entry, FailureKind::kBackupFailed, errno);
  const std::string_view chunks[] = {bytes};
  WriteFileAtomically(backup, chunks, false);
  return backup.entry.shown;
}

}  // namespace

std::string BackupName(const std::string& name) {
  return name + ".bak";
}

std::string MakeBackup(const FolderEntry& entry, const FileIdentity& expected) {
  const int folder = entry.folder.get();
  const std::string name = BackupName(entry.name);
  for (int attempt = 0; attempt < 3; ++attempt) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISREG(st.st_mode)) return {};  // the first original is the one worth keeping
      CannotKeep(entry, FailureKind::kBackupInTheWay, 0, NodeOf(st.st_mode));
    }
    if (errno != ENOENT) CannotKeep(entry, FailureKind::kBackupFailed, errno);
    if (::linkat(folder, entry.name.c_str(), folder, name.c_str(), 0) == 0) {
      if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          !FileIdentity::Of(st).Unchanged(expected)) {
        ::unlinkat(folder, name.c_str(), 0);
        CannotKeep(entry, FailureKind::kBackupSourceChanged);
      }
      return BackupName(entry.shown);
    }
    switch (errno) {
      case EEXIST:
        continue;  // appeared meanwhile: look at it again
      case EPERM:
      case EMLINK:
      case EOPNOTSUPP:
      case ENOSYS:
        return CopyBackup(entry, expected);  // no hard links here
      default:
        CannotKeep(entry, FailureKind::kBackupFailed, errno);
    }
  }
  CannotKeep(entry, FailureKind::kBackupNameUnstable);
}

void DropBackup(const FolderEntry& entry) noexcept {
  ::unlinkat(entry.folder.get(), BackupName(entry.name).c_str(), 0);
}

void RestoreBackup(const std::string& path) {
  const FolderEntry entry = OpenFolderOf(path);
  const std::string backup = BackupName(entry.name);
  const std::string shownBackup = BackupName(path);
  struct stat st {};
  if (::fstatat(entry.folder.get(), backup.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) {
      Raise(Fact(FailureKind::kNoBackup, path).About(shownBackup));
    }
    RaiseSystem(FileOperation::kRestore, shownBackup, errno);
  }
  if (!S_ISREG(st.st_mode)) {
    Raise(
        Fact(FailureKind::kBackupNotRegular, path).About(shownBackup).Finding(NodeOf(st.st_mode)));
  }
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      !S_ISREG(st.st_mode)) {
    Raise(Fact(FailureKind::kRestoreTargetNotRegular, path).Finding(NodeOf(st.st_mode)));
  }
  if (::renameat(entry.folder.get(), backup.c_str(), entry.folder.get(), entry.name.c_str()) != 0) {
    RaiseSystem(FileOperation::kRestore, path, errno);
  }
  ::fsync(entry.folder.get());
}

}  // namespace velorin
