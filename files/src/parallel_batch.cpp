// SPDX-License-Identifier: MIT
#include "parallel_batch.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "raise.h"
#include "termination_held.h"
#include "velorin/files/folder_entry.h"
#include "velorin/files/paths.h"

namespace velorin {
namespace {

// One file's outcome, kept by the worker that did its work until the calling thread delivers
// it, in the order of the listing.
struct FileOutcome {
  bool done = false;
  // Its outcome may have depended on files in work beside it (or it never had its turn): the
  // calling thread does it again, when no other file is in work.
  bool redo = false;
  std::vector<std::pair<std::string, std::string>> notices;  // what the sink was told
  ConvertResult result;
  std::optional<Failure> skipped;  // why the file was left alone
  std::optional<Failure> failure;  // why its work failed
  std::exception_ptr unexpected;   // anything else, which ends the batch
};

// A file whose turn to replace its target never came in work beside others.
struct Cancelled {};

// The files of a batch done on several threads with the outcome of a one-by-one run: each
// file's new contents are written in parallel, but a file takes its target's name only when
// every file before it has finished (the commit gate). A file that fails for a reason of the
// system while others are in work marks where the batch goes on one by one (serialFrom_): the
// files after it stop at the gate, leave everything as it was, and are done again, like
// that file, on the calling thread, one after the other.
class ParallelBatch {
 public:
  ParallelBatch(const std::vector<std::string>& files, const BatchWork& work,
                const FileOptions& fileOptions)
      : files_(files), work_(work), fileOptions_(fileOptions), outcomes_(files.size()) {}

  BatchSummary Run(std::size_t threads, const MessageSink& sink, const BatchEvents& events) {
    summary_.listed = files_.size();
    if (threads <= 1) {
      RunHere(sink, events);
      return std::move(summary_);
    }
    // The signals that end a program wait in every thread of the batch (the workers inherit
    // the hold); one watcher takes them, lets the files in work finish or stop before their
    // rename, and only then lets the signal through.
    const TerminationHeld held;
    std::vector<std::jthread> workers;
    {
      // Whatever ends the delivery, the workers stop taking files before they are joined.
      struct StopOnExit {
        ParallelBatch& batch;
        ~StopOnExit() { batch.StopAll(); }
      } stop{*this};
      running_ = threads;
      for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([this] {
          Work();
          {
            const std::lock_guard lock(mutex_);
            --running_;
          }
          changed_.notify_all();
        });
      }
      // The watcher is told the batch ended at once, not at its next look: a batch of a few
      // small files takes less time than a look lasts.
      const UniqueFd ended(::eventfd(0, EFD_CLOEXEC));
      const std::jthread watcher(
          [this, &ended](const std::stop_token& token) { Watch(token, ended.get()); });
      struct WakeOnExit {
        int fd;
        ~WakeOnExit() {
          const std::uint64_t one = 1;
          if (fd >= 0 && ::write(fd, &one, sizeof one) < 0) {
            // the watcher then sees the stop at its next look
          }
        }
      } wake{ended.get()};
      Deliver(sink, events);
    }
    return std::move(summary_);
  }

 private:
  void Work() {
    for (;;) {
      std::size_t i;
      {
        const std::lock_guard lock(mutex_);
        if (stopped_ || next_ >= std::min(serialFrom_, files_.size())) return;
        i = next_++;
        ++inWork_;
      }
      FileOutcome outcome = Do(i);
      {
        const std::lock_guard lock(mutex_);
        --inWork_;
        // A full disk or a shortage of descriptors may come from the files beside it.
        if (outcome.failure && outcome.failure->systemError != 0 && i < serialFrom_) {
          serialFrom_ = i;
          NotifyEveryTurn();
        }
        if (i >= serialFrom_) outcome.redo = true;
        outcomes_[i] = std::move(outcome);
        outcomes_[i].done = true;
        if (!outcomes_[i].redo) Release(i);
      }
      changed_.notify_all();
    }
  }

  // Takes the signals that end a program while the batch runs, and delivers each once no file
  // is between its last check and its rename. Waits on a signal descriptor and on `ended`,
  // which the batch's end makes readable; without them (descriptors run out), it looks for a
  // signal and for the stop every 50 ms.
  void Watch(const std::stop_token& token, int ended) {
    const sigset_t set = TerminationSignals();
    const UniqueFd signals(ended >= 0 ? ::signalfd(-1, &set, SFD_CLOEXEC) : -1);
    if (!signals) {
      const timespec tick{0, 50'000'000};
      while (!token.stop_requested()) {
        const int signal = ::sigtimedwait(&set, nullptr, &tick);
        if (signal > 0) return Interrupt(signal);
      }
      return;
    }
    pollfd waits[2] = {{signals.get(), POLLIN, 0}, {ended, POLLIN, 0}};
    for (;;) {
      if (::poll(waits, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;  // cannot happen with valid descriptors; the batch then ends unwatched
      }
      if (waits[1].revents != 0) return;
      signalfd_siginfo taken{};
      if (::read(signals.get(), &taken, sizeof taken) == static_cast<ssize_t>(sizeof taken)) {
        return Interrupt(static_cast<int>(taken.ssi_signo));
      }
    }
  }

  // `signal` came while the batch ran: the files in work finish or stop before their rename,
  // then it is let through.
  void Interrupt(int signal) {
    StopAll();
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return running_ == 0; });
    }
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);  // ends the program, unless it handles the signal
    ::pthread_sigmask(SIG_BLOCK, &one, nullptr);
    // Handled: the batch ends here, with the first file not delivered yet reported as
    // interrupted (see Deliver).
    {
      const std::lock_guard lock(mutex_);
      interrupted_ = true;
    }
    changed_.notify_all();
  }

  FileOutcome Do(std::size_t i) {
    FileOutcome outcome;
    const std::string& source = files_[i];
    WriteSeams seams;
    seams.syncFolder = false;  // once for the whole folder, see SyncFolder
    seams.beforeCommit = [this, i] {
      std::unique_lock lock(mutex_);
      TurnOf(i).wait(lock, [&] { return frontier_ == i || serialFrom_ < i || stopped_; });
      if (frontier_ != i || stopped_) throw Cancelled{};
    };
    // Once the file has its new contents, the next one may take its turn while this one's
    // folder is synced.
    seams.afterCommit = [this, i] {
      const std::lock_guard lock(mutex_);
      Release(i);
    };
    const MessageSink notices = [&outcome](const std::string& message, const std::string& path) {
      outcome.notices.emplace_back(message, path);
    };
    try {
      outcome.result = work_(source, DefaultTargetPath(source), notices, fileOptions_, seams);
    } catch (const ConversionFailure& failure) {
      if (failure.failure().leftAlone) {
        outcome.skipped = failure.failure();
      } else {
        outcome.failure = failure.failure();
      }
    } catch (const Cancelled&) {
      outcome.redo = true;  // nothing was replaced; the calling thread does it again
    } catch (...) {
      outcome.unexpected = std::current_exception();
    }
    return outcome;
  }

  // One file after the other on the calling thread, each started after the previous one ended.
  void RunHere(const MessageSink& sink, const BatchEvents& events) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (events.starting)
        events.starting(files_[i], DefaultTargetPath(files_[i]), i, files_.size());
      frontier_ = i;
      Report(i, Do(i), sink, events);
    }
  }

  void Report(std::size_t i, const FileOutcome& outcome, const MessageSink& sink,
              const BatchEvents& events) {
    if (sink) {
      for (const auto& [message, path] : outcome.notices) sink(message, path);
    }
    if (outcome.unexpected) std::rethrow_exception(outcome.unexpected);
    const std::string& source = files_[i];
    if (outcome.skipped) {
      summary_.leftAlone.push_back({source, {}, *outcome.skipped});
      if (events.skipped) events.skipped(source, *outcome.skipped);
    } else if (outcome.failure) {
      summary_.failed.push_back({source, {}, *outcome.failure});
      if (events.failed) events.failed(source, *outcome.failure);
    } else if (outcome.result.converted) {
      summary_.converted.push_back({source, outcome.result, {}});
      if (events.converted) events.converted(source, outcome.result);
    } else {
      summary_.vanished.push_back(source);
    }
  }

  // On the calling thread, in the order of the listing: the same calls, with the same
  // arguments, as converting one file after the other.
  void Deliver(const MessageSink& sink, const BatchEvents& events) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (events.starting)
        events.starting(files_[i], DefaultTargetPath(files_[i]), i, files_.size());
      FileOutcome outcome;
      bool here = false;  // done on this thread
      {
        std::unique_lock lock(mutex_);
        // A file is ready when a worker delivered it, or, from where the batch goes on one by
        // one, as soon as no file is in work any more. Once the watcher took a signal (the
        // only stop while files are delivered), a file not done waits for the signal to be
        // let through: a program that handles it ends the batch there.
        const auto ready = [&] {
          const bool notDone = !outcomes_[i].done || outcomes_[i].redo;
          if (notDone && stopped_) return interrupted_;
          return i >= serialFrom_ && notDone ? inWork_ == 0 : outcomes_[i].done;
        };
        while (!ready()) {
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
        if (!outcome.done || outcome.redo) {
          if (interrupted_) {
            outcome = Interrupted(i);
          } else {
            frontier_ = i;  // no worker is left to move it
            here = true;
          }
        }
      }
      if (here) {
        outcome = Do(i);
        // Only a signal stops the file of this thread at its turn.
        if (outcome.redo) outcome = Interrupted(i);
      }
      Report(i, outcome, sink, events);
    }
  }

  // The outcome of a file that a handled signal kept from being done.
  FileOutcome Interrupted(std::size_t i) const {
    FileOutcome outcome;
    outcome.done = true;
    outcome.unexpected = std::make_exception_ptr(ConversionFailure(
        Fact(FailureKind::kSystem, files_[i]).Doing(FileOperation::kWrite).Because(EINTR)));
    return outcome;
  }

  // File i has finished: the files after it may take their turn. Called with the mutex held.
  void Release(std::size_t i) {
    released_[i] = true;
    const std::size_t was = frontier_;
    while (frontier_ < files_.size() && released_[frontier_]) ++frontier_;
    if (frontier_ != was && frontier_ < files_.size()) TurnOf(frontier_).notify_all();
  }

  // Where a worker waits for its file's turn: one place for a few files (files in work at once
  // rarely share one, and sharing only wakes a worker in vain), so that a turn wakes the worker
  // it is for rather than every worker.
  std::condition_variable& TurnOf(std::size_t i) { return turns_[i % turns_.size()]; }

  void NotifyEveryTurn() {
    for (std::condition_variable& turn : turns_) turn.notify_all();
  }

  void StopAll() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
      NotifyEveryTurn();
    }
    changed_.notify_all();
  }

  const std::vector<std::string>& files_;
  const BatchWork& work_;
  const FileOptions& fileOptions_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a file delivered, a worker ended, or the batch stopped
  std::array<std::condition_variable, 16> turns_;
  std::vector<FileOutcome> outcomes_;
  std::vector<bool> released_ = std::vector<bool>(files_.size());
  std::size_t next_ = 0;      // the next file to take
  std::size_t frontier_ = 0;  // every file before it has finished
  std::size_t inWork_ = 0;    // files taken by workers and not yet finished
  // From this file on the batch goes on one by one on the calling thread.
  std::size_t serialFrom_ = std::numeric_limits<std::size_t>::max();
  bool stopped_ = false;
  bool interrupted_ = false;  // a signal that ends programs came, and the program handled it
  BatchSummary summary_;
  std::size_t running_ = 0;  // workers that have not ended
};

}  // namespace

BatchSummary RunParallelBatch(const std::vector<std::string>& files, const BatchWork& work,
                              const FileOptions& fileOptions, std::size_t threads,
                              const MessageSink& sink, const BatchEvents& events) {
  return ParallelBatch(files, work, fileOptions).Run(threads, sink, events);
}

}  // namespace velorin
