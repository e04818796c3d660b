// SPDX-License-Identifier: MIT
#include "velorin/files/backup_index.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "raise.h"

namespace velorin {

// Finds a file's newest backup number from one listing per folder, kept in memory by the folder's
// device and inode. Newest lists a folder on first need; Made and PutBack adjust the kept lists.
// These three take the mutex, and Folder relies on its caller holding it. Names are read here: for
// "a.srt", "a.srt.bak" is 0 and "a.srt.12.bak" is 12, while "a.srt.012.bak" and "a.srt.1x.bak" are
// none.
std::optional<unsigned> BackupNumber(std::string_view candidate, std::string_view name) {
  if (!candidate.starts_with(name) || !candidate.ends_with(".bak")) return std::nullopt;
  candidate.remove_prefix(name.size());
  candidate.remove_suffix(4);
  if (candidate.empty()) return 0u;
  if (candidate.size() < 2 || candidate[0] != '.' || candidate[1] == '0') return std::nullopt;
  candidate.remove_prefix(1);
  unsigned number = 0;
  const auto [end, error] =
      std::from_chars(candidate.data(), candidate.data() + candidate.size(), number);
  if (error != std::errc() || end != candidate.data() + candidate.size()) return std::nullopt;
  if (number > kMaxBackupNumber) return std::nullopt;
  return number;
}

BackupIndex::Backups* BackupIndex::Folder(int folder, const std::string& shownFolder) {
  struct stat st {};
  if (::fstat(folder, &st) != 0) RaiseSystem(FileOperation::kListFolder, shownFolder, errno);
  const auto key = std::make_pair(st.st_dev, st.st_ino);
  if (const auto found = folders_.find(key); found != folders_.end()) return &found->second;
  // closedir closes the descriptor the listing was made from, and `folder` is the caller's, so the
  // listing gets its own.
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
  if (!listing) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    RaiseSystem(FileOperation::kListFolder, shownFolder, error);
  }
  Backups backups;
  // readdir returns null both at the end and on failure; only errno, cleared before each call,
  // tells them apart.
  errno = 0;
  while (const dirent* item = ::readdir(listing)) {
    // "a.srt.1.bak" is backup 0 of "a.srt.1" and backup 1 of "a.srt": the file asked about
    // tells which.
    std::string_view name = item->d_name;
    if (name.ends_with(".bak")) {
      name.remove_suffix(4);
      backups[std::string(name)].push_back(0);
      const std::size_t dot = name.rfind('.');
      if (dot != std::string_view::npos) {
        // For "a.srt.bak" this tries "a" with the rest ".srt", which is no number, so only the
        // entry as backup 0 of "a.srt" stays.
        if (const std::optional<unsigned> number = BackupNumber(item->d_name, name.substr(0, dot));
            number && *number > 0) {
          backups[std::string(name.substr(0, dot))].push_back(*number);
        }
      }
    }
    errno = 0;
  }
  const int error = errno;
  ::closedir(listing);
  if (error != 0) RaiseSystem(FileOperation::kListFolder, shownFolder, error);
  return &folders_.emplace(key, std::move(backups)).first->second;
}

std::optional<unsigned> BackupIndex::Newest(int folder, const std::string& name,
                                            const std::string& shownFolder) {
  const std::lock_guard lock(mutex_);
  const Backups* backups = Folder(folder, shownFolder);
  const auto found = backups->find(name);
  // PutBack can leave an empty list behind, and max_element of an empty range must not be
  // dereferenced.
  if (found == backups->end() || found->second.empty()) return std::nullopt;
  return *std::max_element(found->second.begin(), found->second.end());
}

// A folder not listed yet gets no entry here: Folder would take it for a full listing and never
// read the disk.
void BackupIndex::Made(int folder, const std::string& name, unsigned number) {
  const std::lock_guard lock(mutex_);
  struct stat st {};
  if (::fstat(folder, &st) != 0) return;
  const auto found = folders_.find(std::make_pair(st.st_dev, st.st_ino));
  if (found != folders_.end()) found->second[name].push_back(number);
}

void BackupIndex::PutBack(int folder, const std::string& name, unsigned number) {
  const std::lock_guard lock(mutex_);
  struct stat st {};
  if (::fstat(folder, &st) != 0) return;
  const auto found = folders_.find(std::make_pair(st.st_dev, st.st_ino));
  if (found == folders_.end()) return;
  const auto backups = found->second.find(name);
  if (backups == found->second.end()) return;
  // Erases every copy, since a number can be held twice, from the listing and from Made.
  std::erase(backups->second, number);
}

}  // namespace velorin
