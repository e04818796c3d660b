// SPDX-License-Identifier: MIT
// Turning a converted 5,000-cue Persian subtitle back (detection, inverse, forward proof of
// every line, encoding) in each mode, next to converting the same file in that mode.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "corpus_lines.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/unconvert_subtitle.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCues = 5000;

// Real subtitle lines when the shared corpus is there (read at run time, never stored),
// otherwise a few everyday ones.
std::vector<std::string> Lines() {
  std::vector<std::string> lines = velorin::bench::CorpusSampleLines();
  if (lines.empty()) {
    lines = {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\x8C \xD8\xB3\xD8\xA7\xD8\xB9\xD8\xAA 12:30",
             "<i>\xD9\x85\xD9\x86 \xD8\xA8\xD8\xA7 John \xD8\xB1\xD9\x81\xD8\xAA\xD9\x85</i>"};
  }
  return lines;
}

const std::string& Source() {
  static const std::string source = velorin::bench::OneLineCues(Lines(), kCues);
  return source;
}

velorin::ConvertOptions Mode(std::int64_t index) {
  velorin::ConvertOptions options;
  velorin::SetMode(options, velorin::kModeNames[static_cast<std::size_t>(index)].choice);
  return options;
}

void BM_Convert(benchmark::State& state) {
  const velorin::ConvertOptions options = Mode(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(velorin::ConvertSubtitleBytes(Source(), options, "bench.srt"));
  }
  state.SetLabel(std::string(velorin::kModeNames[static_cast<std::size_t>(state.range(0))].name));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Source().size()));
}

void BM_Unconvert(benchmark::State& state) {
  const std::string converted =
      velorin::ConvertSubtitleBytes(Source(), Mode(state.range(0)), "bench.srt");
  for (auto _ : state) {
    benchmark::DoNotOptimize(velorin::UnconvertSubtitleBytes(converted, {}, false, "bench.srt"));
  }
  state.SetLabel(std::string(velorin::kModeNames[static_cast<std::size_t>(state.range(0))].name));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Source().size()));
}

// One letter followed by n combining marks, converted (full) and turned back: every step is
// linear in n (the complexity Google Benchmark fits should read N).
std::string LetterWithMarks(std::int64_t marks) {
  std::string line = "\xD8\xA8";                                // beh
  for (std::int64_t i = 0; i < marks; ++i) line += "\xD9\x8E";  // fatha
  return "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + line + "\r\n";
}

void BM_UnconvertMarks(benchmark::State& state) {
  velorin::ConvertOptions options;
  options.letters = velorin::LetterStyle::kArabic;
  const std::string converted =
      velorin::ConvertSubtitleBytes(LetterWithMarks(state.range(0)), options, "marks.srt");
  velorin::UnconvertRequest request;
  request.from = velorin::ConvertMode::FullReversal;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        velorin::UnconvertSubtitleBytes(converted, request, true, "marks.srt"));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Convert)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnconvertMarks)
    ->RangeMultiplier(2)
    ->Range(20000, 320000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Unconvert)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
