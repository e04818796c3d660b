// SPDX-License-Identifier: MIT
#include "velorin/files/batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "raise.h"
#include "velorin/files/folder_entry.h"
#include "velorin/files/paths.h"

namespace velorin {
namespace {

[[noreturn]] void ThrowListError(const std::string& folder, const std::error_code& ec) {
  RaiseSystem(FileOperation::kListFolder, folder, ec.value());
}

bool HasSrtExtension(std::string_view name) noexcept {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  constexpr std::string_view srt = ".srt";
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = tail[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != srt[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ListSubtitles(const std::string& folder) {
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) ThrowListError(folder, ec);
  std::vector<std::string> files;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;  // an entry that vanished or dangles is not a folder
    if (!HasSrtExtension(name) || it->is_directory(typeError)) continue;
    files.push_back(prefix + name);
  }
  if (ec) ThrowListError(folder, ec);  // a failed step ends the loop as if at the end
  return files;
}

namespace {

// One file's outcome, kept by the worker that converted it until the calling thread delivers
// it, in the order of the listing.
struct FileOutcome {
  bool done = false;
  std::vector<std::pair<std::string, std::string>> notices;  // what the sink was told
  ConvertResult result;
  std::optional<Failure> skipped;  // why the file was left alone
  std::exception_ptr failure;
};

// A file whose turn to replace its target never came, because an earlier one failed.
struct Cancelled {};

// The files of a batch converted on several threads with the outcome of a one-by-one run: each
// file's new contents are written in parallel, but a file takes its target's name only when
// every file before it has finished without failing (the commit gate). After a failure no file
// that comes later is started, and those in work are stopped at the gate and leave everything
// as it was.
class ParallelBatch {
 public:
  ParallelBatch(const std::vector<std::string>& files, const ConvertOptions& options,
                const FileOptions& fileOptions)
      : files_(files), options_(options), fileOptions_(fileOptions), outcomes_(files.size()) {}

  void Run(std::size_t threads, const MessageSink& sink, const BatchEvents& events) {
    if (threads <= 1) return RunHere(sink, events);
    std::vector<std::jthread> workers;
    {
      // Whatever ends the delivery, the workers stop taking files before they are joined.
      struct StopOnExit {
        ParallelBatch& batch;
        ~StopOnExit() { batch.StopAll(); }
      } stop{*this};
      for (std::size_t t = 0; t < threads; ++t) workers.emplace_back([this] { Work(); });
      Deliver(sink, events);
    }
  }

 private:
  void Work() {
    for (;;) {
      std::size_t i;
      {
        const std::lock_guard lock(mutex_);
        if (stopped_ || next_ >= failedAt_ || next_ == files_.size()) return;
        i = next_++;
      }
      FileOutcome outcome = Convert(i);
      {
        const std::lock_guard lock(mutex_);
        if (outcome.failure) failedAt_ = std::min(failedAt_, i);
        outcomes_[i] = std::move(outcome);
        outcomes_[i].done = true;
        if (!outcomes_[i].failure) Release(i);
      }
      changed_.notify_all();
    }
  }

  FileOutcome Convert(std::size_t i) {
    FileOutcome outcome;
    const std::string& source = files_[i];
    WriteSeams seams;
    seams.syncFolder = false;  // once for the whole folder, see SyncFolder
    seams.beforeCommit = [this, i] {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return frontier_ == i || failedAt_ < i || stopped_; });
      if (frontier_ != i || stopped_) throw Cancelled{};
    };
    // Once the file has its new contents, the next one may take its turn while this one's
    // folder is synced.
    seams.afterCommit = [this, i] {
      {
        const std::lock_guard lock(mutex_);
        Release(i);
      }
      changed_.notify_all();
    };
    const MessageSink notices = [&outcome](const std::string& message, const std::string& path) {
      outcome.notices.emplace_back(message, path);
    };
    try {
      outcome.result = ConvertSubtitle(source, DefaultTargetPath(source), options_, notices,
                                       fileOptions_, seams);
    } catch (const ConversionFailure& failure) {
      if (failure.failure().leftAlone) {
        outcome.skipped = failure.failure();
      } else {
        outcome.failure = std::current_exception();
      }
    } catch (const Cancelled&) {
      // never delivered: the batch ends with an earlier file's failure
    } catch (...) {
      outcome.failure = std::current_exception();
    }
    return outcome;
  }

  // One file after the other on the calling thread, each started after the previous one ended.
  void RunHere(const MessageSink& sink, const BatchEvents& events) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (events.starting)
        events.starting(files_[i], DefaultTargetPath(files_[i]), i, files_.size());
      frontier_ = i;
      FileOutcome outcome = Convert(i);
      Report(i, outcome, sink, events);
    }
  }

  void Report(std::size_t i, const FileOutcome& outcome, const MessageSink& sink,
              const BatchEvents& events) {
    if (sink) {
      for (const auto& [message, path] : outcome.notices) sink(message, path);
    }
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    if (outcome.skipped) {
      if (events.skipped) events.skipped(files_[i], *outcome.skipped);
    } else if (outcome.result.converted && events.converted) {
      events.converted(files_[i], outcome.result);
    }
  }

  // On the calling thread, in the order of the listing: the same calls, with the same
  // arguments, as converting one file after the other.
  void Deliver(const MessageSink& sink, const BatchEvents& events) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (events.starting)
        events.starting(files_[i], DefaultTargetPath(files_[i]), i, files_.size());
      FileOutcome outcome;
      {
        std::unique_lock lock(mutex_);
        while (!outcomes_[i].done) {
          if (!events.waiting) {
            changed_.wait(lock);
            continue;
          }
          changed_.wait_for(lock, std::chrono::milliseconds(50));
          lock.unlock();
          events.waiting();
          lock.lock();
        }
        outcome = std::move(outcomes_[i]);
      }
      Report(i, outcome, sink, events);
    }
  }

  // File i has succeeded: the files after it may take their turn. Called with the mutex held.
  void Release(std::size_t i) {
    released_[i] = true;
    while (frontier_ < files_.size() && released_[frontier_]) ++frontier_;
  }

  void StopAll() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

  const std::vector<std::string>& files_;
  const ConvertOptions& options_;
  const FileOptions& fileOptions_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<FileOutcome> outcomes_;
  std::vector<bool> released_ = std::vector<bool>(files_.size());
  std::size_t next_ = 0;                                            // the next file to take
  std::size_t frontier_ = 0;                                        // all before it succeeded
  std::size_t failedAt_ = std::numeric_limits<std::size_t>::max();  // the first failure
  bool stopped_ = false;
};

}  // namespace

void ConvertAll(std::string_view sourceField, const ConvertOptions& options,
                const MessageSink& sink, const BatchEvents& events, const FileOptions& files,
                std::size_t threads) {
  FileOptions batch = files;
  batch.targetChosen = false;
  batch.sourceLinks = SourceLinks::Refuse;
  const std::string folder = FolderPart(sourceField);
  const std::vector<std::string> listed = ListSubtitles(folder);
  // Two threads a core: while one waits for the disk (each file is synced before it takes its
  // name), the other converts.
  if (threads == 0) threads = 2 * std::max(1u, std::thread::hardware_concurrency());
  // Every file of the batch is renamed into this one folder: a single sync, also when the batch
  // ends early, makes all of them durable before the batch reports its end.
  struct SyncOnExit {
    UniqueFd fd;
    ~SyncOnExit() {
      if (fd) ::fsync(fd.get());
    }
  } sync{
      UniqueFd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))};
  ParallelBatch(listed, options, batch).Run(std::min(threads, listed.size()), sink, events);
}

}  // namespace velorin
