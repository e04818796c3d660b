// SPDX-License-Identifier: MIT
#include "velorin/files/folder_watch.h"

#include <dirent.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace velorin {
namespace {

using Clock = std::chrono::steady_clock;

// IN_CREATE is there for new subfolders and IN_MODIFY to withdraw files still being written. The
// last two flags are no events: they make adding a watch fail on anything but a real folder, links
// included.
constexpr std::uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_MODIFY |
                                        IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF |
                                        IN_ONLYDIR | IN_DONT_FOLLOW;

// How often a folder that went away is looked for again.
constexpr std::chrono::milliseconds kLookAgain{1000};

// Five characters is the least that leaves a name before the extension: "a.SRT" passes, ".srt" and
// the hidden ".a.srt" do not.
bool DefaultWanted(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.size() < 5) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".srt";
}

std::string WithSlash(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

// What a file looked like right after the handler wrote it. Both parts are needed: a replaced file
// has another inode, one rewritten in place another time.
struct Written {
  ino_t inode;
  struct timespec modified;
};

}  // namespace

// The state behind FolderWatch. Handle turns inotify events into deadlines in `pending`,
// HandOnSettled passes on the files whose deadline has come, and Timeout tells Run how long to
// sleep until the next one. A root that cannot be watched waits in `missing` until LookForMissing
// can add it again. Nothing here locks.
struct FolderWatch::State {
  int fd = -1;
  std::vector<std::string> roots;
  WatchOptions options;
  WatchEvents events;
  std::unordered_map<int, std::string> folders;  // watch -> folder, ending in '/'
  std::vector<std::string> missing;              // roots waited for
  Clock::time_point nextLook{};
  std::map<std::string, Clock::time_point> pending;  // file -> when it will have been quiet
  std::unordered_map<std::string, Written> written;

  void Tell(const std::string& line) const {
    if (events.told) events.told(line);
  }

  // A file taken again gets a new deadline in place of the old: with a quiet time of 5 s, closes
  // at 0 s and 3 s make it due at 8 s, once.
  void Take(const std::string& path) { pending[path] = Clock::now() + options.quiet; }

  // Watches `folder` and, when asked, the folders below it; with `takeFiles`, the files
  // already there are taken too (a folder that arrived whole).
  bool Add(const std::string& folder, bool takeFiles) {
    // The watch comes before the listing, so a file arriving in between is seen by one or the
    // other; seen by both, it is still one entry in `pending`. For a folder already watched the
    // kernel returns the same number, so adding it again is harmless.
    const int wd = ::inotify_add_watch(fd, folder.c_str(), kFolderEvents);
    if (wd < 0) return false;
    folders[wd] = WithSlash(folder);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return true;
    std::vector<std::string> below;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = WithSlash(folder) + name;
      struct stat st {};
      // lstat keeps links from being followed, so a link to a folder cannot lead the walk out of
      // the tree or round in a circle.
      if (::lstat(path.c_str(), &st) != 0) continue;
      if (S_ISDIR(st.st_mode)) {
        if (options.recursive) below.push_back(path);
      } else if (takeFiles && S_ISREG(st.st_mode) && options.wanted(name)) {
        Take(path);
      }
    }
    ::closedir(dir);
    // Done after closedir, so that deep trees do not hold a listing open per level. A subfolder
    // that cannot be added does not fail its parent.
    for (const std::string& path : below) Add(path, takeFiles);
    return true;
  }

  void LookForMissing() {
    nextLook = Clock::now() + kLookAgain;
    std::erase_if(missing, [&](const std::string& root) {
      // Files are taken too, as no events told of those that came while the root was unwatched.
      if (!Add(root, true)) return false;
      Tell("watching " + root + " again");
      return true;
    });
  }

  // Drops a watch, and puts its folder among the missing if it is a root. Removing a watch makes
  // the kernel send IN_IGNORED, which leads here again; the number is unknown by then, so the
  // second call does nothing.
  void Forget(int wd, const char* why) {
    const auto it = folders.find(wd);
    if (it == folders.end()) return;
    // A copy, since erasing the entry destroys the string.
    const std::string folder = it->second;
    folders.erase(it);
    ::inotify_rm_watch(fd, wd);
    for (const std::string& root : roots) {
      if (WithSlash(root) == folder &&
          std::find(missing.begin(), missing.end(), root) == missing.end()) {
        Tell(root + " " + why + "; waiting for it to come back");
        missing.push_back(root);
        nextLook = Clock::now() + kLookAgain;
      }
    }
  }

  void Handle(const inotify_event& event) {
    // Must come first: an overflow event carries no valid watch number. Events were lost, so the
    // files in each folder are taken anew.
    if (event.mask & IN_Q_OVERFLOW) {
      Tell("too many changes at once; looking at every watched folder again");
      // Add writes to `folders`, which must not change while it is being walked.
      const auto watched = folders;
      for (const auto& [wd, folder] : watched) Add(folder, true);
      return;
    }
    if (event.mask & IN_IGNORED) {
      Forget(event.wd, "went away");
      return;
    }
    if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
      Forget(event.wd, (event.mask & IN_MOVE_SELF) ? "was moved away" : "was removed");
      return;
    }
    const auto it = folders.find(event.wd);
    // An event without a name is about the watched folder itself, not a file in it.
    if (it == folders.end() || event.len == 0) return;
    const std::string name = event.name;
    const std::string path = it->second + name;
    if (event.mask & IN_ISDIR) {
      if (options.recursive && (event.mask & (IN_CREATE | IN_MOVED_TO))) Add(path, true);
      return;
    }
    if (!options.wanted(name)) return;
    if (event.mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
      Take(path);
    } else if (event.mask & (IN_MODIFY | IN_DELETE | IN_MOVED_FROM)) {
      pending.erase(path);  // written again (a close takes it again), or gone
    }
  }

  // Whether `path` is, unchanged, a file the handler wrote.
  bool OwnResult(const std::string& path, const struct stat& st) const {
    const auto it = written.find(path);
    return it != written.end() && it->second.inode == st.st_ino &&
           it->second.modified.tv_sec == st.st_mtim.tv_sec &&
           it->second.modified.tv_nsec == st.st_mtim.tv_nsec;
  }

  // Due files leave `pending` before the first handler call, so the map is not being walked while
  // outside code runs.
  void HandOnSettled() {
    const Clock::time_point now = Clock::now();
    std::vector<std::string> settled;
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->second <= now) {
        settled.push_back(it->first);
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    for (const std::string& path : settled) {
      struct stat st {};
      if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || OwnResult(path, st)) {
        continue;  // gone early, not a file, or this program's own result
      }
      if (events.settled) events.settled(path);
    }
  }

  int Timeout() const {
    Clock::time_point until = Clock::time_point::max();
    if (!pending.empty()) {
      for (const auto& [path, when] : pending) until = std::min(until, when);
    }
    if (!missing.empty()) until = std::min(until, nextLook);
    if (until == Clock::time_point::max()) return -1;
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    // The cast cuts fractions off, so 1 is added: with 3.7 ms left poll waits 4, not 3, and does
    // not wake just short of the deadline. A deadline 20 ms past gives -19, raised to 0; a
    // negative value would wait forever.
    return static_cast<int>(std::clamp<long long>(wait + 1, 0, INT_MAX));
  }
};

FolderWatch::FolderWatch(std::vector<std::string> roots, WatchOptions options, WatchEvents events)
    : state_(new State) {
  state_->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (state_->fd < 0) {
    const int error = errno;
    // The destructor does not run when the constructor throws, so the state is freed by hand,
    // after errno has been saved.
    delete state_;
    throw std::runtime_error(std::string("Cannot watch folders: ") + std::strerror(error));
  }
  if (!options.wanted) options.wanted = DefaultWanted;
  state_->roots = std::move(roots);
  state_->options = std::move(options);
  state_->events = std::move(events);
  for (const std::string& root : state_->roots) {
    // Files already there at the start are not taken; only later changes to them count.
    if (state_->Add(root, false)) {
      state_->Tell("watching " + root);
    } else {
      state_->Tell("cannot watch " + root + " (" + std::strerror(errno) +
                   "); waiting for it to come");
      // nextLook still has its initial value here, so Run looks for this root on its first pass
      // rather than a second later.
      state_->missing.push_back(root);
    }
  }
}

FolderWatch::~FolderWatch() {
  ::close(state_->fd);
  delete state_;
}

// To be called once the file has its final content and time, and before its quiet time ends; any
// later change makes it count as someone else's file again.
void FolderWatch::Wrote(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) state_->written[path] = {st.st_ino, st.st_mtim};
}

// Runs until stopFd reports anything, even an error or hang-up; files still pending then are not
// handed on.
void FolderWatch::Run(int stopFd) {
  alignas(inotify_event) char buffer[64 * 1024];
  while (true) {
    if (!state_->missing.empty() && Clock::now() >= state_->nextLook) state_->LookForMissing();
    pollfd fds[2] = {{stopFd, POLLIN, 0}, {state_->fd, POLLIN, 0}};
    const int ready = ::poll(fds, 2, state_->Timeout());
    if (ready < 0 && errno != EINTR) throw std::runtime_error("Cannot wait for changes");
    if (fds[0].revents != 0) return;
    if (ready > 0 && (fds[1].revents & POLLIN)) {
      // The descriptor does not block, so read fails once the queue is empty. Emptying it before
      // HandOnSettled lets a fresh write withdraw a file that was about to be handed on.
      while (true) {
        const ssize_t got = ::read(state_->fd, buffer, sizeof buffer);
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          state_->Handle(*event);
          // Events vary in size: `len` counts the name with its padding, which keeps the next
          // event aligned.
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      }
    }
    state_->HandOnSettled();
  }
}

}  // namespace velorin
