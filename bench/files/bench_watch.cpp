// SPDX-License-Identifier: MIT
// The watcher's latency: from the moment a subtitle's writer closes it to the moment its
// conversion is on disk, with the default quiet time (0.3 s) the watcher waits for a file to
// settle. Run on a quiet machine; each iteration drops one file.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "velorin/files/beside_file.h"
#include "velorin/files/folder_watch.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A small Persian subtitle: "salaam" in a few cues.
std::string Subtitle() {
  std::string text;
  for (int i = 1; i <= 20; ++i) {
    text += std::to_string(i) +
            "\n00:00:01,000 --> 00:00:02,000\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 " +
            std::to_string(i) + "\n\n";
  }
  return text;
}

void BM_WatchLatency(benchmark::State& state) {
  const fs::path dir =
      fs::temp_directory_path() / ("velorin-watch-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::mutex mutex;
  std::condition_variable done;
  Clock::time_point convertedAt{};
  int converted = 0;
  velorin::WatchEvents events;
  velorin::FolderWatch* watchPtr = nullptr;
  events.settled = [&](const std::string& path) {
    if (velorin::IsBesideName(fs::path(path).filename().string(), "")) return;
    velorin::ConvertBeside(path, {}, {}, nullptr);
    watchPtr->Wrote(velorin::BesidePath(path, {}));
    std::lock_guard lock(mutex);
    convertedAt = Clock::now();
    ++converted;
    done.notify_one();
  };
  velorin::FolderWatch watch({dir.string()}, {}, events);
  watchPtr = &watch;
  int stop[2];
  if (::pipe(stop) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  std::thread runner([&] { watch.Run(stop[0]); });
  const std::string bytes = Subtitle();
  int n = 0;
  for (auto _ : state) {
    const fs::path file = dir / ("Film" + std::to_string(++n) + ".fa.srt");
    {
      std::ofstream out(file, std::ios::binary);
      out << bytes;
    }
    const Clock::time_point closed = Clock::now();
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return converted == n; });
    state.SetIterationTime(std::chrono::duration<double>(convertedAt - closed).count());
  }
  static_cast<void>(::write(stop[1], "x", 1));
  runner.join();
  ::close(stop[0]);
  ::close(stop[1]);
  fs::remove_all(dir);
}
BENCHMARK(BM_WatchLatency)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
