// SPDX-License-Identifier: MIT
#include "velorin/files/backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "link_chain.h"
#include "raise.h"
#include "temporary_name.h"
#include "velorin/files/atomic_file.h"
#include "velorin/files/paths.h"
#include "velorin/files/source_file.h"

namespace velorin {
namespace {

// Keeps the contents of a file under a numbered name beside it before it is replaced, and later
// puts the newest such backup back. A conversion asks for the next number, which comes from a
// folder listing or the optional index, then hard-links or copies the file to that name; if the
// conversion fails, the backup is dropped again. Restoring finds the highest number and renames
// that backup over the file. File operations go through the held folder descriptor, and the index
// must hear of each backup made, dropped or put back, because later numbers are taken from it.
void Restore(const std::string& path, std::size_t linksFollowedUpTo, SourceLinks links,
             BackupIndex* index);

// The path of the backup `name` for messages: beside the file, where links led to it.
std::string ShownBackup(const FolderEntry& entry, const std::string& name) {
  return FolderPart(entry.Located()) + name;
}

// Since this never returns, callers need no return after it. The default error of 0 is for
// refusals that have no system error behind them.
[[noreturn]] void CannotKeep(const FolderEntry& entry, const std::string& backup, FailureKind kind,
                             int error = 0, NodeKind node = NodeKind::kOther) {
  Raise(Fact(kind, entry.shown).About(ShownBackup(entry, backup)).Finding(node).Because(error));
}

// The highest number among the backups of `name` in `folder`; none when it has none.
std::optional<unsigned> NewestBackup(int folder, const std::string& name, const std::string& shown,
                                     BackupIndex* index) {
  if (index) return index->Newest(folder, name, FolderPart(shown));
  // Opening "." anew gives the listing its own read position, and closedir can close it without
  // touching the caller's folder descriptor.
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
  if (!listing) {
    // Saved first, because close may overwrite errno. A failed fdopendir leaves the descriptor to
    // be closed here.
    const int error = errno;
    if (fd >= 0) ::close(fd);
    RaiseSystem(FileOperation::kListFolder, FolderPart(shown), error);
  }
  std::optional<unsigned> newest;
  while (const dirent* item = ::readdir(listing)) {
    // Names that yield no number are passed over. Only the highest counts, so gaps are not
    // refilled: with numbers 0 and 2 present the result is 2, and the next backup gets 3.
    const std::optional<unsigned> number = BackupNumber(item->d_name, name);
    if (number && (!newest || *number > *newest)) newest = number;
  }
  ::closedir(listing);
  return newest;
}

// The backup as a synced copy with the original's owner, group and mode, for file systems
// without hard links and for files with more than one name.
void CopyBackup(const FolderEntry& entry, const FileIdentity& expected, const std::string& name) {
  // O_NOFOLLOW refuses a link put there meanwhile, and O_NONBLOCK keeps a named pipe from blocking
  // the open.
  const UniqueFd from(::openat(entry.folder.get(), entry.name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!from || ::fstat(from.get(), &st) != 0) {
    CannotKeep(entry, name, FailureKind::kBackupFailed, errno);
  }
  // The check is made on the open descriptor, so the bytes read below come from the very file that
  // was compared, even if its name is replaced now.
  if (!FileIdentity::Of(st).Unchanged(expected)) {
    CannotKeep(entry, name, FailureKind::kBackupSourceChanged);
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(from.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    // The end came before the size seen at opening, so the copy would be incomplete.
    if (got == 0) CannotKeep(entry, name, FailureKind::kBackupSourceShrank);
    if (got < 0) CannotKeep(entry, name, FailureKind::kBackupFailed, errno);
    have += static_cast<std::size_t>(got);
  }
  // The folder descriptor is duplicated because the new entry closes its own, while the caller's
  // must stay open. With nothing to replace, the write succeeds only if the backup's name is still
  // free.
  TargetFile backup{FolderEntry{UniqueFd(::fcntl(entry.folder.get(), F_DUPFD_CLOEXEC, 0)),
                                name,
                                ShownBackup(entry, name),
                                {}},
                    std::nullopt, st.st_mode & 07777, FileOwner{st.st_uid, st.st_gid}};
  if (!backup.entry.folder) CannotKeep(entry, name, FailureKind::kBackupFailed, errno);
  const std::string_view chunks[] = {bytes};
  // No backup is asked for, which keeps this from leading back into MakeBackup.
  WriteFileAtomically(backup, chunks, false);
}

// The number of the next free backup name of `entry`. A folder or link where the first backup
// belongs is something to look at, not to pass by: that refuses.
unsigned NextBackupNumber(const FolderEntry& entry, BackupIndex* index) {
  const int folder = entry.folder.get();
  struct stat st {};
  // Only the unnumbered name is looked at here, and links are not followed, so even a link to a
  // regular file refuses.
  if (::fstatat(folder, BackupName(entry.name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(st.st_mode)) {
      CannotKeep(entry, BackupName(entry.name), FailureKind::kBackupInTheWay, 0,
                 NodeOf(st.st_mode));
    }
  } else if (errno != ENOENT) {
    CannotKeep(entry, BackupName(entry.name), FailureKind::kBackupFailed, errno);
  }
  const std::optional<unsigned> newest = NewestBackup(folder, entry.name, entry.shown, index);
  return newest ? *newest + 1 : 0;
}

}  // namespace

bool IsOwnFileName(std::string_view name) noexcept {
  return name.ends_with(".bak") || name.starts_with(kTemporaryPrefix);
}

// For "film.srt", number 0 gives "film.srt.bak" and number 2 gives "film.srt.2.bak".
std::string BackupName(const std::string& name, unsigned number) {
  return number == 0 ? name + ".bak" : name + "." + std::to_string(number) + ".bak";
}

// Must run before the file is replaced. A hard link copies no data: once the new contents are
// renamed over the original name, the old file lives on under the backup name.
Backup MakeBackup(const FolderEntry& entry, const FileIdentity& expected, BackupIndex* index) {
  const int folder = entry.folder.get();
  struct stat st {};
  unsigned number = NextBackupNumber(entry, index);
  // The index learns of a number only once its backup exists, so a failed attempt does not use one
  // up.
  const auto made = [&](unsigned taken, Backup backup) {
    if (index) index->Made(folder, entry.name, taken);
    return backup;
  };
  // Starting at 4, the names tried are 4, 5 and 6, moving on only when a link finds its name
  // taken.
  for (int attempt = 0; attempt < 3; ++attempt, ++number) {
    const std::string name = BackupName(entry.name, number);
    if (number > kMaxBackupNumber) CannotKeep(entry, name, FailureKind::kBackupNameUnstable);
    const Backup backup{name, ShownBackup(entry, name), number};
    // A hard link would share its contents with the file's other names, so a later write through
    // one of them would change the backup too.
    if (expected.links > 1) {
      CopyBackup(entry, expected, name);
      return made(number, backup);
    }
    if (::linkat(folder, entry.name.c_str(), folder, name.c_str(), 0) == 0) {
      // Checked after linking, on the new name, because the file could be swapped between a check
      // and the link. A link to the wrong file is removed again.
      if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
          !FileIdentity::Of(st).Unchanged(expected)) {
        ::unlinkat(folder, name.c_str(), 0);
        CannotKeep(entry, name, FailureKind::kBackupSourceChanged);
      }
      return made(number, backup);
    }
    switch (errno) {
      case EEXIST:
        continue;  // taken meanwhile: the next number
      case EPERM:
      case EMLINK:
      case EOPNOTSUPP:
      case ENOSYS:
        CopyBackup(entry, expected, name);  // no hard links here
        return made(number, backup);
      default:
        CannotKeep(entry, name, FailureKind::kBackupFailed, errno);
    }
  }
  CannotKeep(entry, BackupName(entry.name, number), FailureKind::kBackupNameUnstable);
}

// Creates and reserves nothing: the name is the one MakeBackup would try first now, and another
// program may still take it.
std::string PlanBackup(const FolderEntry& entry, BackupIndex* index) {
  return ShownBackup(entry, BackupName(entry.name, NextBackupNumber(entry, index)));
}

void DropBackup(const FolderEntry& entry, const Backup& backup, BackupIndex* index) noexcept {
  // If the backup could not be removed, its name is still taken, so the index is not told.
  if (::unlinkat(entry.folder.get(), backup.name.c_str(), 0) != 0 || !index) return;
  try {
    index->PutBack(entry.folder.get(), entry.name, backup.number);
  } catch (...) {
    // the index only saves listings; a backup number skipped is no loss
  }
}

bool RestoreIfBackedUp(const std::string& path, std::size_t linksFollowedUpTo, BackupIndex* index) {
  try {
    Restore(path, linksFollowedUpTo, SourceLinks::Refuse, index);
    return true;
  } catch (const ConversionFailure& failure) {
    // Only a missing backup becomes false; a refused link, a read-only file or a system error
    // still reaches the caller.
    if (failure.failure().kind == FailureKind::kNoBackup) return false;
    throw;
  }
}

void RestoreBackup(const std::string& path, std::size_t linksFollowedUpTo) {
  Restore(path, linksFollowedUpTo, SourceLinks::FollowOwn, nullptr);
}

namespace {

// The file itself may be missing, in which case the backup simply takes its name. All checks come
// before the rename, so a refusal changes nothing.
void Restore(const std::string& path, std::size_t linksFollowedUpTo, SourceLinks links,
             BackupIndex* index) {
  FolderEntry entry = OpenFolderOf(path, linksFollowedUpTo);
  struct stat st {};
  bool exists = ::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) RaiseSystem(FileOperation::kRestore, path, errno);
  if (exists && S_ISLNK(st.st_mode) && links == SourceLinks::Refuse) {
    Raise(Fact(FailureKind::kSourceLinkNotFollowed, path).LeftAlone());
  }
  if (exists && S_ISLNK(st.st_mode)) {
    // The backup was kept beside the file the link leads to.
    LinkEnd end = FollowTargetLinkChain(entry, st, path, FileOperation::kRestore);
    // From here the entry, and so the backup's name, belong to the file at the end of the chain,
    // while most messages keep the path the user gave.
    entry = std::move(end.entry);
    exists = end.exists;
    st = end.st;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    Raise(Fact(FailureKind::kRestoreTargetNotRegular, path).Finding(NodeOf(st.st_mode)));
  }
  // A file without any write permission stays as it is, as a conversion leaves it (also for
  // root: that is what the user said of it).
  if (exists && ((st.st_mode & 0222) == 0 ||
                 ::faccessat(entry.folder.get(), entry.name.c_str(), W_OK, AT_EACCESS) != 0)) {
    Raise(Fact(FailureKind::kRestoreReadOnly, path));
  }
  const std::optional<unsigned> newest = NewestBackup(entry.folder.get(), entry.name, path, index);
  // With no backup found this names the unnumbered one, whose absence below gives the no-backup
  // failure a path to show.
  const std::string backup = BackupName(entry.name, newest.value_or(0));
  const std::string shownBackup = ShownBackup(entry, backup);
  struct stat kept {};
  if (::fstatat(entry.folder.get(), backup.c_str(), &kept, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) Raise(Fact(FailureKind::kNoBackup, path).About(shownBackup));
    RaiseSystem(FileOperation::kRestore, shownBackup, errno);
  }
  // The newest must be a regular file; older backups are not tried in its place.
  if (!S_ISREG(kept.st_mode)) {
    Raise(Fact(FailureKind::kBackupNotRegular, path)
              .About(shownBackup)
              .Finding(NodeOf(kept.st_mode)));
  }
  // One step, so the name holds either the current contents or the backup's, never a part. The
  // current contents are not backed up first.
  if (::renameat(entry.folder.get(), backup.c_str(), entry.folder.get(), entry.name.c_str()) != 0) {
    RaiseSystem(FileOperation::kRestore, path, errno);
  }
  if (index) index->PutBack(entry.folder.get(), entry.name, newest.value_or(0));
  ::fsync(entry.folder.get());
}

}  // namespace

}  // namespace velorin
