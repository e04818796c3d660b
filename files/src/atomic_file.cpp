// SPDX-License-Identifier: MIT
#include "velorin/files/atomic_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "raise.h"
#include "temporary_name.h"
#include "termination_held.h"
#include "velorin/files/backup.h"
#include "velorin/files/target_file.h"

namespace velorin {
namespace {

std::string RandomName() {
  std::random_device seed;
  std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  // Short, so that a target whose path is close to the system's limit still gets one.
  std::string name(kTemporaryPrefix);
  for (int i = 0; i < 8; ++i) name.push_back(kDigits[random() % 36]);
  return name;
}

// A link that failed because the file system has no hard links.
bool NoHardLinks(int error) noexcept {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// A file system that keeps no owner or permission bits (FAT) refuses to set them; that is no
// reason to fail, as an owner the process may not give is none.
bool NoPermissionBits(int error) noexcept {
  return error == ENOSYS || error == EPERM || error == EOPNOTSUPP;
}

void SetMode(int fd, mode_t mode, const std::string& shown) {
  if (::fchmod(fd, mode) != 0 && !NoPermissionBits(errno)) {
    RaiseSystem(FileOperation::kWrite, shown, errno);
  }
}

// What TemporaryFile::ReplaceName returns when the target was replaced after the last look.
constexpr int kReplacedMeanwhile = -1;

// The new contents before they take the target's name: an unnamed file of the folder where the
// file system can make one (nothing is left behind whatever ends the program), otherwise a
// short hidden name, removed again on every failure.
class TemporaryFile {
 public:
  TemporaryFile(int folder, const std::string& shown) : folder_(folder) {
    // 0666 lets the process's umask decide the permissions of a new file.
    fd_ = UniqueFd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd_) return;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      RaiseSystem(FileOperation::kCreate, shown, errno);
    }
    // A named temporary is removed on every way out but a signal's: so signals wait while one
    // exists.
    held_.emplace();
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = RandomName();
      fd_ = UniqueFd(::openat(folder, name_.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      if (fd_) return;
      if (errno != EEXIST) break;
    }
    const int error = errno;
    name_.clear();
    RaiseSystem(FileOperation::kCreate, shown, error);
  }
  ~TemporaryFile() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const noexcept { return fd_.get(); }

  // Takes `name`, which must be free: returns 0 or the errno (EEXIST when it is taken).
  int TakeFreeName(const std::string& name) {
    if (name_.empty()) return LinkUnnamed(name);
#ifdef RENAME_NOREPLACE  // a C library without renameat2 (WebAssembly's) takes the link below
    if (::renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_NOREPLACE) == 0) {
      name_.clear();
      return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // No atomic "rename unless taken" here: a second link fails just as well when taken.
    if (::linkat(folder_, name_.c_str(), folder_, name.c_str(), 0) == 0) return 0;
    if (!NoHardLinks(errno)) return errno;
    // Nor hard links (FAT, exFAT, some FUSE file systems): the name is taken by creating it
    // exclusively, and the new contents then replace that empty file of this conversion's own.
    const UniqueFd taken(::openat(folder_, name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!taken) return errno;
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) {
      const int error = errno;
      ::unlinkat(folder_, name.c_str(), 0);
      return error;
    }
    name_.clear();
    return 0;
  }

  // Takes `name` in place of the file there, which must be `expected`: returns 0, the errno, or
  // kReplacedMeanwhile when another file stood there, which then stands there again.
  int ReplaceName(const std::string& name, const FileIdentity& expected) {
    std::optional<TerminationHeld> held;
    if (name_.empty()) {
      held.emplace();  // the unnamed file is named only for the instant before the rename
      // An unnamed file cannot be renamed: give it a temporary name first.
      std::string named;
      int error = EEXIST;
      for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        named = RandomName();
        error = LinkUnnamed(named);
      }
      if (error != 0) return error;
      name_ = named;
    }
    const int error = Exchange(name, expected);
    if (error != 0 && held && !name_.empty()) {  // gone again before the signals are let through
      ::unlinkat(folder_, name_.c_str(), 0);
      name_.clear();
    }
    return error;
  }

 private:
  // The last step by name closed: the new contents and the file at `name` swap names in one
  // step, and what came out must be the file that was read. Whatever another program put there
  // since the last look (a file it wrote and renamed in place) is swapped back and kept.
  // Where the system cannot swap (an old kernel, a file system without it), a plain rename.
  int Exchange(const std::string& name, const FileIdentity& expected) {
#ifdef RENAME_EXCHANGE
    if (::renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_EXCHANGE) == 0) {
      struct stat out {};
      if (::fstatat(folder_, name_.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(out.st_mode) && expected.Unchanged(FileIdentity::Of(out))) {
        // The old contents, now under the temporary name: kept by the backup, if one was made.
        ::unlinkat(folder_, name_.c_str(), 0);
        name_.clear();
        return 0;
      }
      if (::renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_EXCHANGE) != 0) {
        // Cannot swap back: the other file stays under the temporary name, not removed.
        name_.clear();
        return kReplacedMeanwhile;
      }
      // The temporary name holds the new contents again unless yet another swap came between;
      // only this conversion's own file is removed.
      struct stat back {
      }, ours{};
      if (::fstatat(folder_, name_.c_str(), &back, AT_SYMLINK_NOFOLLOW) != 0 ||
          ::fstat(fd_.get(), &ours) != 0 || back.st_dev != ours.st_dev ||
          back.st_ino != ours.st_ino) {
        name_.clear();
      }
      return kReplacedMeanwhile;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
#endif
    static_cast<void>(expected);
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

  int LinkUnnamed(const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;
    // No /proc: linking the descriptor itself needs a privilege, but is worth a try.
    if (::linkat(fd_.get(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return errno;
  }

  std::optional<TerminationHeld> held_;  // while the temporary may have a name
  int folder_;
  UniqueFd fd_;
  std::string name_;  // empty while the file is unnamed, or once it took the target's name
};

void WriteAll(int fd, std::string_view data, const WriteFunction& write, const std::string& path) {
  while (!data.empty()) {
    const ssize_t done =
        write ? write(fd, data.data(), data.size()) : ::write(fd, data.data(), data.size());
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) RaiseSystem(FileOperation::kWrite, path, errno);
    if (done == 0) RaiseSystem(FileOperation::kWrite, path, EIO);  // no progress: give up, not spin
    data.remove_prefix(static_cast<std::size_t>(done));
  }
}

// Extended attributes (access lists among them) of the file being replaced, where the file
// system keeps them and the process may read and set them; the contents matter more.
void CopyExtendedAttributes(const UniqueFd& from, int to) {
  if (!from) return;
  const ssize_t listSize = ::flistxattr(from.get(), nullptr, 0);
  if (listSize <= 0) return;
  std::vector<char> names(static_cast<std::size_t>(listSize));
  const ssize_t got = ::flistxattr(from.get(), names.data(), names.size());
  if (got <= 0) return;
  std::vector<char> value;
  for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
    const char* name = names.data() + at;
    at += std::char_traits<char>::length(name) + 1;
    const ssize_t size = ::fgetxattr(from.get(), name, nullptr, 0);
    if (size < 0) continue;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t read = ::fgetxattr(from.get(), name, value.data(), value.size());
    if (read < 0) continue;
    ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(read), 0);
  }
}

// A local file system, which frees a file whose last name is gone when its last descriptor
// closes, leaving nothing in the folder meanwhile.
bool FreesOnLastClose(int folder) noexcept {
  struct statfs fs {};
  if (::fstatfs(folder, &fs) != 0) return false;
  switch (fs.f_type) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
      return true;
    default:
      return false;
  }
}

// The target must still be what it was when the conversion began.
void CheckTargetUnchanged(const TargetFile& target) {
  struct stat st {};
  const bool exists = ::fstatat(target.entry.folder.get(), target.entry.name.c_str(), &st,
                                AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) RaiseSystem(FileOperation::kWrite, target.entry.shown, errno);
  if (target.replaces) {
    if (!exists || !S_ISREG(st.st_mode) || !target.replaces->Unchanged(FileIdentity::Of(st))) {
      Raise(Fact(FailureKind::kChangedWhileConverting, target.entry.shown));
    }
  } else if (exists) {
    Raise(Fact(FailureKind::kAppearedWhileConverting, target.entry.shown));
  }
}

}  // namespace

std::string WriteFileAtomically(const TargetFile& target, std::span<const std::string_view> chunks,
                                bool backup, const WriteSeams& seams) {
  const std::string& shown = target.entry.shown;
  const int folder = target.entry.folder.get();
  // The file being replaced, open to copy its attributes (where it cannot be opened they are
  // not copied).
  UniqueFd replaced;
  TemporaryFile temporary(folder, shown);
  if (target.replaces) {
    replaced = UniqueFd(::openat(folder, target.entry.name.c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat old {};
    if (::fstatat(folder, target.entry.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
      // The new file takes the old one's place, so it takes its owner where the process may
      // (before the mode: changing the owner clears a setgid bit), its attributes and its mode.
      if (::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0 &&
          ::fchown(temporary.fd(), static_cast<uid_t>(-1), old.st_gid) != 0) {
        // keep the process's group
      }
      // Another user's file (world- or group-writable) would silently become this user's:
      // where its owner cannot be kept (only root may give a file away), it is not replaced.
      // A file system that keeps no owners gives both files the same one.
      struct stat made {};
      if (::fstat(temporary.fd(), &made) == 0 && made.st_uid != old.st_uid) {
        Raise(Fact(FailureKind::kOwnerNotKept, shown));
      }
      CopyExtendedAttributes(replaced, temporary.fd());
      SetMode(temporary.fd(), old.st_mode & 07777, shown);
    }
    // On a local disk it stays open until this conversion is done with it: the rename then
    // only drops its name, and the file system frees its blocks (mounted with discard, that
    // waits for the device) when the descriptor closes, after the commit, so that a batch's
    // next file need not wait for it. A network file system would instead keep it under a
    // hidden name beside the new file until then.
    if (!FreesOnLastClose(folder)) replaced = UniqueFd();
  } else {
    if (target.owner && ::fchown(temporary.fd(), target.owner->user, target.owner->group) != 0) {
      // keep the process's owner
    }
    if (target.mode) SetMode(temporary.fd(), *target.mode, shown);
  }
  for (std::string_view chunk : chunks) WriteAll(temporary.fd(), chunk, seams.write, shown);
  if (::fsync(temporary.fd()) != 0) RaiseSystem(FileOperation::kWrite, shown, errno);
  if (seams.beforeCommit) seams.beforeCommit();

  Backup kept;
  {
    // From the last look at the target to the rename, a signal waits: it cannot leave a backup
    // beside an unconverted file, nor a temporary name.
    const TerminationHeld held;
    CheckTargetUnchanged(target);
    if (target.replaces && backup) {
      kept = MakeBackup(target.entry, *target.replaces, target.backups);
    }
    const int error = target.replaces ? temporary.ReplaceName(target.entry.name, *target.replaces)
                                      : temporary.TakeFreeName(target.entry.name);
    if (error != 0) {
      // The backup holds the file that was read; when another program replaced that meanwhile,
      // its file stands, as it would have without this conversion.
      if (!kept.name.empty()) DropBackup(target.entry, kept, target.backups);
      if (error == kReplacedMeanwhile) {
        Raise(Fact(FailureKind::kChangedWhileConverting, shown));
      }
      if (error == EEXIST || error == ENOENT) {
        CheckTargetUnchanged(target);  // says that a file appeared, or went, meanwhile
      }
      RaiseSystem(FileOperation::kWrite, shown, error);
    }
  }
  if (seams.afterCommit) seams.afterCommit();
  // The rename is durable only once the folder is: an acknowledged conversion survives a power
  // cut. The new contents are in place by now, so a folder that cannot be synced is no failure.
  if (seams.syncFolder) ::fsync(folder);
  return kept.shown;
}

void WriteFileAtomically(const std::string& path, std::span<const std::string_view> chunks,
                         const WriteFunction& write) {
  WriteFileAtomically(ResolveTarget(path, nullptr, true), chunks, false,
                      WriteSeams{write, {}, {}, true});
}

}  // namespace velorin
