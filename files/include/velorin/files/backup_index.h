// SPDX-License-Identifier: MIT
// The backups beside the files of a batch, learnt with one listing of each folder. A file's
// newest backup is the highest number among the names "<name>.bak", "<name>.N.bak" of its
// folder, which only a listing shows (numbers may have gaps); listing the folder for each of
// its N files would read it N times. A batch asks this index instead: each folder is listed
// the first time one of its files is asked about, and the backups the batch makes or puts back
// are kept up to date in it. Safe to use from the batch's threads at once.
#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velorin {

class BackupIndex {
 public:
  // The highest backup number of `name` in the open folder `folder`, or none when it has no
  // backup. Throws ConversionFailure (kSystem, kListFolder) naming `shownFolder` when the
  // folder cannot be listed.
  std::optional<unsigned> Newest(int folder, const std::string& name,
                                 const std::string& shownFolder);
  // A backup `number` of `name` was made in `folder`, or put back (and so is gone).
  void Made(int folder, const std::string& name, unsigned number);
  void PutBack(int folder, const std::string& name, unsigned number);

 private:
  // Each file name with backups, and their numbers (unordered; few per file).
  using Backups = std::unordered_map<std::string, std::vector<unsigned>>;
  Backups* Folder(int folder, const std::string& shownFolder);

  std::mutex mutex_;
  std::map<std::pair<dev_t, ino_t>, Backups> folders_;
};

// Higher numbers are not taken for backups (a folder full of them is no longer a backup).
inline constexpr unsigned kMaxBackupNumber = 999'999;

// The number of the backup name `candidate` of the file `name` ("film.srt.bak": 0,
// "film.srt.3.bak": 3), or none when it is no backup name of `name`.
std::optional<unsigned> BackupNumber(std::string_view candidate, std::string_view name);

}  // namespace velorin
