// SPDX-License-Identifier: MIT
// One folder holding N subtitles (N = 1,024 ... 65,536), each with a backup of an earlier
// conversion beside it, as a media library may hold: a dry run of the library over it (the walk,
// then every file read, converted and its backup planned) and the walk alone. Time must grow in
// proportion to N: the "us/file" counter stays flat from the smallest folder to the largest.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "velorin/files/batch.h"
#include "velorin/files/library_walk.h"

namespace {

namespace fs = std::filesystem;

constexpr const char kSubtitle[] =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\r\n\r\n";

// The folder of `files` subtitles and their backups, made once per size.
std::string FolderOf(std::size_t files) {
  const fs::path folder =
      fs::temp_directory_path() / ("velorin-bench-folder-" + std::to_string(files));
  if (fs::exists(folder / "done")) return folder.string() + "/";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (std::size_t i = 0; i < files; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "film %06zu.srt", i);
    for (const std::string& each : {std::string(name), std::string(name) + ".bak"}) {
      const int fd = ::open((folder / each).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || ::write(fd, kSubtitle, sizeof kSubtitle - 1) < 0) std::abort();
      ::close(fd);
    }
  }
  std::fclose(std::fopen((folder / "done").c_str(), "w"));
  return folder.string() + "/";
}

void PerFile(benchmark::State& state) {
  state.counters["us/file"] = benchmark::Counter(
      static_cast<double>(state.range(0)) / 1e6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DryRunOfFolder(benchmark::State& state) {
  const std::string folder = FolderOf(static_cast<std::size_t>(state.range(0)));
  velorin::FileOptions files;
  files.dryRun = true;
  for (auto _ : state) {
    const velorin::LibraryFiles library = velorin::WalkLibrary(folder, {});
    files.linksFollowedUpTo = library.root.size();
    const velorin::BatchSummary summary =
        velorin::RunBatch(library.files, velorin::ConvertWork({}), {}, {}, files, /*threads=*/1);
    if (summary.converted.size() != library.files.size()) state.SkipWithError("not all done");
    benchmark::DoNotOptimize(summary);
  }
  PerFile(state);
}
BENCHMARK(BM_DryRunOfFolder)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_WalkOfFolder(benchmark::State& state) {
  const std::string folder = FolderOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(velorin::WalkLibrary(folder, {}));
  PerFile(state);
}
BENCHMARK(BM_WalkOfFolder)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
