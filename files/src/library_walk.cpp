// SPDX-License-Identifier: MIT
#include "velorin/files/library_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "raise.h"
#include "velorin/files/backup.h"
#include "velorin/files/folder_entry.h"

namespace velorin {
namespace {

bool IsGlobCharacter(char c) noexcept {
  return c == '*' || c == '?' || c == '[' || c == ']' || c == '\\';
}

char Lower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Glob(const std::string& pattern, const std::string& name) {
  return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

// A folder below the root that is still to be listed: its path from the root (empty for the
// root, otherwise ending in '/') and which folder it was when its parent was listed.
struct PendingFolder {
  std::string relative;
  dev_t device = 0;
  ino_t inode = 0;
};

// Whether the folder `name` in `folder` is where something is mounted. A bind mount of a folder
// from elsewhere on the same file system has the same device as its parent: only the mount
// tells it apart. Where the system cannot tell (statx without mount roots), the device alone
// decides.
bool IsMountRoot(int folder, const std::string& name) noexcept {
#if defined(STATX_ATTR_MOUNT_ROOT)
  struct statx st {};
  if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &st) != 0) {
    return false;
  }
  return (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
         (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#else
  static_cast<void>(folder);
  static_cast<void>(name);
  return false;
#endif
}

class Walk {
 public:
  Walk(const std::string& folder, const WalkOptions& options) : options_(options) {
    if (options_.match.empty()) options_.match.push_back("*.srt");
    found_.root = folder.empty() ? "./" : folder.ends_with('/') ? folder : folder + "/";
    root_ = UniqueFd(::open(found_.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!root_ || ::fstat(root_.get(), &st) != 0) {
      const int error = errno;
      RaiseSystem(FileOperation::kListFolder, folder.empty() ? "." : folder, error);
    }
    rootDevice_ = st.st_dev;
  }

  LibraryFiles Run() {
    std::vector<PendingFolder> pending;
    List(UniqueFd(::fcntl(root_.get(), F_DUPFD_CLOEXEC, 0)), "", pending, true);
    while (!pending.empty()) {
      PendingFolder next = std::move(pending.back());
      pending.pop_back();
      UniqueFd fd = Enter(next);
      if (fd) List(std::move(fd), next.relative, pending, false);
    }
    return std::move(found_);
  }

 private:
  bool Matches(const std::string& name) const {
    if (IsOwnFileName(name)) return false;  // a backup or temporary file of this program
    return std::any_of(options_.match.begin(), options_.match.end(),
                       [&](const std::string& pattern) { return NameMatches(name, pattern); });
  }

  std::string Shown(const std::string& relative) const {
    std::string shown = found_.root + relative;
    if (!relative.empty()) shown.pop_back();  // a folder below the root, without its '/'
    return shown;
  }

  void Note(Failure failure) { found_.folders.push_back(std::move(failure)); }

  // Reaches the folder again from the root, one name at a time and never through a link, and
  // checks that it is the folder that was found. Returns it, or nothing after a note.
  UniqueFd Enter(const PendingFolder& folder) {
    UniqueFd at(::fcntl(root_.get(), F_DUPFD_CLOEXEC, 0));
    std::size_t begin = 0;
    while (at && begin < folder.relative.size()) {
      const std::size_t end = folder.relative.find('/', begin);
      const std::string name = folder.relative.substr(begin, end - begin);
      at = UniqueFd(
          ::openat(at.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      begin = end + 1;
    }
    const int error = at ? 0 : errno;
    const std::string shown = Shown(folder.relative);
    if (!at) {
      switch (error) {
        case ENOENT:
          return {};  // gone meanwhile: nothing to convert there
        case ELOOP:
        case ENOTDIR:  // a link (or something else) put in its place meanwhile
          Note(Fact(FailureKind::kFolderLinkNotFollowed, shown).LeftAlone());
          return {};
        case EACCES:
        case EPERM:
          Note(Fact(FailureKind::kFolderNotEntered, shown).Because(error).LeftAlone());
          return {};
        default:
          Note(Fact(FailureKind::kSystem, shown).Doing(FileOperation::kListFolder).Because(error));
          return {};
      }
    }
    struct stat st {};
    if (::fstat(at.get(), &st) != 0 || st.st_dev != folder.device || st.st_ino != folder.inode) {
      Note(Fact(FailureKind::kReplacedWhileOpening, shown));
      return {};
    }
    return at;
  }

  // Lists the open folder `fd` (at `relative` below the root): its matching files go to the
  // list, its subfolders onto `pending` so that the first in name order is taken next.
  void List(UniqueFd fd, const std::string& relative, std::vector<PendingFolder>& pending,
            bool isRoot) {
    const int folder = fd.get();
    DIR* const dir = ::fdopendir(folder);
    if (!dir) {
      const int error = errno;
      const std::string shown = Shown(relative);
      if (isRoot) RaiseSystem(FileOperation::kListFolder, shown, error);
      Note(Fact(FailureKind::kSystem, shown).Doing(FileOperation::kListFolder).Because(error));
      return;
    }
    fd.Release();  // the listing owns it now
    struct CloseOnExit {
      DIR* dir;
      ~CloseOnExit() { ::closedir(dir); }
    } close{dir};
    std::vector<std::string> files;
    std::vector<std::pair<std::string, struct stat>> subfolders;
    std::vector<Failure> notes;
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(dir);
      if (!entry) break;
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (entry->d_type == DT_REG) {  // the common case needs no look at the node
        if (Matches(name)) files.push_back(name);
        continue;
      }
      struct stat st {};
      if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone meanwhile, or not to be looked at: the conversion says why, if it is wanted.
        if (errno != ENOENT && Matches(name)) files.push_back(name);
        continue;
      }
      if (S_ISDIR(st.st_mode)) {
        if (options_.recursive) subfolders.emplace_back(name, st);
        continue;
      }
      const bool wanted = Matches(name);
      if (S_ISLNK(st.st_mode) && (options_.recursive || wanted)) {
        struct stat behind {};
        if (::fstatat(folder, name.c_str(), &behind, 0) == 0 && S_ISDIR(behind.st_mode)) {
          if (options_.recursive) {
            notes.push_back(Fact(FailureKind::kFolderLinkNotFollowed, Shown(relative + name + "/"))
                                .LeftAlone());
          }
          continue;
        }
      }
      if (wanted) files.push_back(name);
    }
    if (const int error = errno; error != 0) {
      const std::string shown = Shown(relative);
      if (isRoot) RaiseSystem(FileOperation::kListFolder, shown, error);
      Note(Fact(FailureKind::kSystem, shown).Doing(FileOperation::kListFolder).Because(error));
      return;
    }
    std::sort(files.begin(), files.end());
    for (const std::string& name : files) found_.files.push_back(found_.root + relative + name);
    std::sort(subfolders.begin(), subfolders.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t firstNew = pending.size();
    for (const auto& [name, st] : subfolders) {
      const std::string path = relative + name + "/";
      if (!options_.crossFileSystems && (st.st_dev != rootDevice_ || IsMountRoot(folder, name))) {
        notes.push_back(Fact(FailureKind::kOtherFileSystem, Shown(path)).LeftAlone());
      } else {
        pending.push_back({path, st.st_dev, st.st_ino});
      }
    }
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstNew), pending.end());
    std::sort(notes.begin(), notes.end(),
              [](const Failure& a, const Failure& b) { return a.file < b.file; });
    for (Failure& note : notes) Note(std::move(note));
  }

  WalkOptions options_;
  LibraryFiles found_;
  UniqueFd root_;
  dev_t rootDevice_ = 0;
};

}  // namespace

bool NameMatches(std::string_view name, std::string_view pattern) {
  const std::size_t dot = pattern.rfind('.');
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : pattern.substr(dot);
  // A dot after an odd run of backslashes is escaped: the pattern is matched as a whole.
  std::size_t escapes = 0;
  while (dot != std::string_view::npos && escapes < dot && pattern[dot - 1 - escapes] == '\\') {
    ++escapes;
  }
  if (extension.size() < 2 || escapes % 2 == 1 ||
      std::any_of(extension.begin(), extension.end(), IsGlobCharacter)) {
    return Glob(std::string(pattern), std::string(name));
  }
  // A plain extension: compared without case; the rest of the name as a pattern.
  if (name.size() < extension.size()) return false;
  const std::string_view tail = name.substr(name.size() - extension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (Lower(tail[i]) != Lower(extension[i])) return false;
  }
  return Glob(std::string(pattern.substr(0, dot)),
              std::string(name.substr(0, name.size() - extension.size())));
}

LibraryFiles WalkLibrary(const std::string& folder, const WalkOptions& options) {
  return Walk(folder, options).Run();
}

}  // namespace velorin
