// SPDX-License-Identifier: MIT
// Converting a 20,000-cue Persian subtitle file in full-reversal mode, next to only reading,
// decoding, encoding and writing the same file, measured in the same run; the ratio of the
// two is printed at the end.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "corpus_lines.h"
#include "velorin/files/atomic_file.h"
#include "velorin/files/batch.h"
#include "velorin/files/convert_file.h"
#include "velorin/files/library_walk.h"
#include "velorin/files/memory_reuse.h"
#include "velorin/files/source_file.h"
#include "velorin/subtitle/decoding.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCues = 20000;

// Everyday Persian sentences of subtitle length, with the punctuation, digits, Latin words
// and zero-width non-joiners that real subtitles carry.
std::vector<std::string> SyntheticLines() {
  return {
      "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xDB\x8C \xDA\xA9\xD8\xAC\xD8\xA7 "
      "\xD8\xA8\xD8\xB1\xDB\x8C\xD9\x85\xD8\x9F",
      "\xD9\x86\xDA\xAF\xD8\xB1\xD8\xA7\xD9\x86 \xD9\x86\xD8\xA8\xD8\xA7\xD8\xB4\xD8\x8C "
      "\xD9\x87\xD9\x85\xD9\x87 \xDA\x86\xDB\x8C\xD8\xB2 \xD8\xAF\xD8\xB1\xD8\xB3\xD8\xAA "
      "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB4\xD9\x87.",
      "\xD8\xB3\xD8\xA7\xD8\xB9\xD8\xAA 10 \xD8\xB5\xD8\xA8\xD8\xAD \xD8\xAA\xD9\x88\xDB\x8C "
      "\xD8\xAF\xD9\x81\xD8\xAA\xD8\xB1 FBI \xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xA8\xDB\x8C\xD9\x86"
      "\xD9\x85\xD8\xAA.",
      "<i>\xD8\xA7\xD9\x88\xD9\x86 \xD9\x87\xDB\x8C\xDA\x86\xDB\x8C \xD9\x86\xDA\xAF\xD9\x81"
      "\xD8\xAA\xDB\x8C</i> (\xD8\xA8\xD8\xA7 \xD8\xB9\xD8\xB5\xD8\xA8\xD8\xA7\xD9\x86\xDB\x8C"
      "\xD8\xAA)",
      "- \xD8\xAF\xD9\x88 \xD9\x85\xDB\x8C\xD9\x84\xDB\x8C\xD9\x88\xD9\x86 \xD8\xAF\xD9\x84"
      "\xD8\xA7\xD8\xB1\xD8\x9F \xD8\xB4\xD9\x88\xD8\xAE\xDB\x8C \xD9\x85\xDB\x8C\xE2\x80\x8C"
      "\xDA\xA9\xD9\x86\xDB\x8C!",
  };
}

std::string Timing(int cue) {
  const int start = cue * 3000, end = start + 2500;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d,%03d --> %02d:%02d:%02d,%03d",
                start / 3600000, start / 60000 % 60, start / 1000 % 60, start % 1000, end / 3600000,
                end / 60000 % 60, end / 1000 % 60, end % 1000);
  return buffer;
}

// UTF-8 with a byte-order mark and CR LF, one or two text lines a cue.
std::string GeneratedFile() {
  // Real subtitle lines when the shared corpus is there.
  std::vector<std::string> lines = velorin::bench::CorpusSampleLines();
  if (lines.empty()) lines = SyntheticLines();
  std::string file = "\xEF\xBB\xBF";
  std::size_t next = 0;
  for (int cue = 0; cue < kCues; ++cue) {
    file += std::to_string(cue + 1) + "\r\n" + Timing(cue) + "\r\n";
    for (int k = 0; k < 1 + cue % 2; ++k) file += lines[next++ % lines.size()] + "\r\n";
    file += "\r\n";
  }
  return file;
}

class Files {
 public:
  Files() {
    std::string pattern = (fs::temp_directory_path() / "velorin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    source_ = (dir_ / "source.srt").string();
    target_ = (dir_ / "target.srt").string();
    const std::string bytes = GeneratedFile();
    std::ofstream(source_, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    size_ = bytes.size();
  }
  ~Files() { fs::remove_all(dir_); }
  const std::string& source() const { return source_; }
  const std::string& target() const { return target_; }
  std::size_t size() const { return size_; }

 private:
  fs::path dir_;
  std::string source_, target_;
  std::size_t size_ = 0;
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

void SetCounters(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TheFiles().size()));
  state.counters["cues/s"] =
      benchmark::Counter(static_cast<double>(kCues), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["file_MB"] = static_cast<double>(TheFiles().size()) / 1e6;
}

void BM_ConvertFileFullReversal(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    velorin::ConvertSubtitle(files.source(), files.target(), velorin::ConvertOptions{}, {},
                             velorin::FileOptions{.backup = false});
  }
  SetCounters(state);
}

// Everything a conversion does around the text lines: read, decode, encode as UTF-16 LE with
// its mark, write atomically.
void BM_ReadDecodeEncodeWrite(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    const std::u16string text =
        velorin::DecodeSubtitleText(velorin::ReadWholeFile(files.source()), files.source());
    std::string bytes = "\xFF\xFE";
    bytes.resize(2 + 2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      bytes[2 + 2 * i] = static_cast<char>(text[i] & 0xFF);
      bytes[3 + 2 * i] = static_cast<char>(text[i] >> 8);
    }
    const std::string_view chunks[] = {bytes};
    velorin::WriteFileAtomically(files.target(), chunks);
  }
  SetCounters(state);
}

BENCHMARK(BM_ConvertFileFullReversal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDecodeEncodeWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// A folder of 40 real-size subtitles (1,000 cues each), converted by one batch on
// state.range(0) threads (0: one per core). The originals are put back, untimed, before each run.
constexpr int kBatchFiles = 40;
constexpr int kBatchCues = 1000;

void BM_BatchFolder(benchmark::State& state) {
  const Files& files = TheFiles();
  const fs::path folder = fs::path(files.source()).parent_path() / "batch";
  fs::create_directories(folder);
  // The first kBatchCues cues of the generated file.
  const std::string whole = GeneratedFile();
  std::size_t end = 0;
  for (int cue = 0; cue < kBatchCues; ++cue) end = whole.find("\r\n\r\n", end) + 4;
  const std::string original = whole.substr(0, end);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kBatchFiles; ++i) {
      std::ofstream((folder / ("f" + std::to_string(i) + ".srt")).string(), std::ios::binary)
          .write(original.data(), static_cast<long>(original.size()));
    }
    state.ResumeTiming();
    velorin::ConvertAll((folder / "").string(), velorin::ConvertOptions{}, {}, {},
                        velorin::FileOptions{.backup = false},
                        static_cast<std::size_t>(state.range(0)));
  }
  state.counters["files/s"] = benchmark::Counter(static_cast<double>(kBatchFiles),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BatchFolder)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A library of 2,000 subtitles (200 cues each) in 200 folders, Series/Show NN/Season NN,
// converted either by one walk of the whole library (state.range(0) = 1) or by a batch of each
// folder in turn, as one convert-all a folder would (0), on state.range(1) threads (0: the
// default, four a core). The
// originals are put back, untimed, before each run. `fds` is the most descriptors the process
// had open at once beyond those before the run, sampled as each file starts (in a run of its
// own after the timed ones, so that the sampling costs them nothing).
constexpr int kShows = 20, kSeasons = 10, kEpisodes = 10, kLibraryCues = 200;

std::size_t OpenDescriptors() {
  std::size_t open = 0;
  for (auto it = fs::directory_iterator("/proc/self/fd"); it != fs::directory_iterator(); ++it) {
    ++open;
  }
  return open;
}

struct Library {
  fs::path root;
  std::vector<std::string> folders;  // each ending in '/'
  std::string original;
};

const Library& TheLibrary() {
  static const Library library = [] {
    Library made;
    made.root = fs::path(TheFiles().source()).parent_path() / "library";
    const std::string whole = GeneratedFile();
    std::size_t end = 0;
    for (int cue = 0; cue < kLibraryCues; ++cue) end = whole.find("\r\n\r\n", end) + 4;
    made.original = whole.substr(0, end);
    for (int show = 0; show < kShows; ++show) {
      for (int season = 0; season < kSeasons; ++season) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "Series/Show %02d/Season %02d/", show, season);
        made.folders.push_back((made.root / folder).string());
        fs::create_directories(made.folders.back());
      }
    }
    return made;
  }();
  return library;
}

// Every file of the library with `bytes` (none: the original).
void PutBackLibrary(const Library& library, const std::string* bytes = nullptr) {
  const std::string& contents = bytes ? *bytes : library.original;
  for (const std::string& folder : library.folders) {
    for (int episode = 0; episode < kEpisodes; ++episode) {
      std::ofstream(folder + "E" + std::to_string(episode) + ".fa.srt", std::ios::binary)
          .write(contents.data(), static_cast<long>(contents.size()));
    }
  }
}

void ConvertLibrary(const Library& library, bool walk, const velorin::BatchEvents& events,
                    std::size_t threads = 0) {
  const velorin::FileOptions files{.backup = false};
  if (!walk) {
    for (const std::string& folder : library.folders) {
      velorin::ConvertAll(folder, velorin::ConvertOptions{}, {}, events, files);
    }
    return;
  }
  velorin::WalkOptions options;
  options.recursive = true;
  const velorin::LibraryFiles found = velorin::WalkLibrary(library.root.string(), options);
  velorin::FileOptions below = files;
  below.linksFollowedUpTo = found.root.size();
  velorin::ConvertFiles(found.files, velorin::ConvertOptions{}, {}, events, below, threads);
}

void BM_Library(benchmark::State& state) {
  const Library& library = TheLibrary();
  const bool walk = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    PutBackLibrary(library);
    state.ResumeTiming();
    ConvertLibrary(library, walk, {}, static_cast<std::size_t>(state.range(1)));
  }
  PutBackLibrary(library);
  const std::size_t before = OpenDescriptors();
  std::size_t peak = before;
  velorin::BatchEvents sample;
  sample.starting = [&](const std::string&, const std::string&, std::size_t, std::size_t) {
    peak = std::max(peak, OpenDescriptors());
  };
  ConvertLibrary(library, walk, sample);
  state.counters["fds"] = static_cast<double>(peak - before);
  state.counters["files/s"] =
      benchmark::Counter(static_cast<double>(library.folders.size() * kEpisodes),
                         benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Library)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same library converted (full), turned back by one walk on the default threads, as
// `unconvert-all --recursive` does; the converted files are put back, untimed, before each run.
void BM_LibraryTurnedBack(benchmark::State& state) {
  const Library& library = TheLibrary();
  const std::string converted =
      velorin::ConvertSubtitleBytes(library.original, velorin::ConvertOptions{}, "library");
  velorin::WalkOptions options;
  options.recursive = true;
  std::size_t kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PutBackLibrary(library, &converted);
    state.ResumeTiming();
    const velorin::LibraryFiles found = velorin::WalkLibrary(library.root.string(), options);
    velorin::FileOptions below{.backup = false};
    below.linksFollowedUpTo = found.root.size();
    const velorin::BatchSummary summary =
        velorin::RunBatch(found.files, velorin::UnconvertWork({}), {}, {}, below);
    kept = library.folders.size() * kEpisodes - summary.converted.size();
  }
  state.counters["not turned back"] = static_cast<double>(kept);
  state.counters["files/s"] =
      benchmark::Counter(static_cast<double>(library.folders.size() * kEpisodes),
                         benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LibraryTurnedBack)->Unit(benchmark::kMillisecond)->UseRealTime();

// The descriptors of a walk down a chain of 300 nested folders with a subtitle in each:
// as few as for a flat library.
void BM_DeepLibraryDescriptors(benchmark::State& state) {
  const fs::path root = fs::path(TheFiles().source()).parent_path() / "deep";
  fs::path folder = root;
  std::vector<fs::path> files;
  for (int depth = 0; depth < 300; ++depth) {
    folder /= "d";
    fs::create_directories(folder);
    files.push_back(folder / "a.srt");
  }
  const std::string original = TheLibrary().original;
  std::size_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const fs::path& file : files) {
      std::ofstream(file, std::ios::binary)
          .write(original.data(), static_cast<long>(original.size()));
    }
    const std::size_t before = OpenDescriptors();
    state.ResumeTiming();
    velorin::WalkOptions options;
    options.recursive = true;
    const velorin::LibraryFiles found = velorin::WalkLibrary(root.string(), options);
    velorin::FileOptions below{.backup = false};
    below.linksFollowedUpTo = found.root.size();
    velorin::BatchEvents sample;
    sample.starting = [&](const std::string&, const std::string&, std::size_t, std::size_t) {
      peak = std::max(peak, OpenDescriptors() - before);
    };
    velorin::ConvertFiles(found.files, velorin::ConvertOptions{}, {}, sample, below);
  }
  state.counters["fds"] = static_cast<double>(peak);
}
BENCHMARK(BM_DeepLibraryDescriptors)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Remembers each benchmark's time per iteration so that main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) == 1 ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.function_name +
               (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio() const {
    const auto serial = times_.find("BM_BatchFolder/1");
    const auto parallel = times_.find("BM_BatchFolder/0");
    if (serial != times_.end() && parallel != times_.end() && parallel->second > 0) {
      std::printf(
          "\n%d files of %d cues: one by one %.1f ms, on every core (%u cores) %.1f ms, %.2fx\n",
          kBatchFiles, kBatchCues, serial->second, std::thread::hardware_concurrency(),
          parallel->second, serial->second / parallel->second);
    }
    const auto perFolder = times_.find("BM_Library/0/0");
    const auto walked = times_.find("BM_Library/1/0");
    if (perFolder != times_.end() && walked != times_.end() && walked->second > 0) {
      std::printf(
          "\n%d files in %d folders: convert-all a folder at a time %.1f ms, one "
          "recursive walk %.1f ms, %.2fx\n",
          kShows * kSeasons * kEpisodes, kShows * kSeasons, perFolder->second, walked->second,
          perFolder->second / walked->second);
    }
    const auto full = times_.find("BM_ConvertFileFullReversal");
    const auto io = times_.find("BM_ReadDecodeEncodeWrite");
    if (full == times_.end() || io == times_.end() || io->second <= 0) return;
    std::printf(
        "\n%d cues, %.2f MB: full reversal %.1f ms, read+decode+encode+write %.1f ms, "
        "ratio %.1fx\n",
        kCues, static_cast<double>(TheFiles().size()) / 1e6, full->second, io->second,
        full->second / io->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // As the command line and the window run their conversions: a file's memory is kept for the
  // next one. VELORIN_BENCH_FRESH_MEMORY=1 leaves the C library's defaults, under which every
  // iteration meets fresh pages as a program converting one file does.
  const char* fresh = std::getenv("VELORIN_BENCH_FRESH_MEMORY");
  if (fresh == nullptr || *fresh == '\0' || *fresh == '0') velorin::KeepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("source lines: %s\n",
              velorin::bench::CorpusSampleLines().empty() ? "synthetic" : "shared corpus");
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
