// SPDX-License-Identifier: MIT
// Watching folders for subtitles that appear or change (inotify): a file is handed on once it
// was closed after writing (or renamed into place) and then stayed quiet for a moment, so a file
// still being written, or written in several goes, is taken once, whole. New folders below are
// watched as they come (and the files already in them taken); a watched folder that goes away
// is waited for and watched again when it comes back.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace velorin {

struct WatchOptions {
  std::chrono::milliseconds quiet{300};  // how long a closed file must stay untouched
  bool recursive = true;                 // also every folder below, as they come
  // Which file names are handed on: *.srt in any case, never hidden names (temporary files).
  std::function<bool(const std::string& name)> wanted;
};

struct WatchEvents {
  // A file settled: closed after writing and quiet since. Returns nothing; what it writes in the
  // watched folders is seen again, so it must recognise its own results (see FolderWatch::Wrote).
  std::function<void(const std::string& path)> settled;
  // A line for the journal: a folder watched, gone, back.
  std::function<void(const std::string& line)> told;
};

class FolderWatch {
 public:
  // Starts watching `roots`. Throws std::runtime_error when inotify cannot be started.
  FolderWatch(std::vector<std::string> roots, WatchOptions options, WatchEvents events);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Runs until `stopFd` (a signalfd or the read end of a pipe) becomes readable. A file is
  // handed on only between waits, so a stop never cuts a conversion short.
  void Run(int stopFd);

  // Tells the watch that `path` was just written by the handler: the events it causes are not
  // taken as a new file.
  void Wrote(const std::string& path);

 private:
  struct State;
  State* state_;
};

}  // namespace velorin
