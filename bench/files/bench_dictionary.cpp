// SPDX-License-Identifier: MIT
// The cost of `unconvert --dictionary`: opening the installed Persian dictionary, and turning a
// converted 5,000-cue Persian subtitle back (full reversal) without a dictionary, with one whose
// lookups are already remembered, and with a fresh one each time (every word looked up).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "corpus_lines.h"
#include "velorin/files/hunspell_word_list.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/unconvert_subtitle.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCues = 5000;

// Real subtitle lines when the shared corpus is there (read at run time, never stored),
// otherwise a few everyday ones written with half-spaces.
std::vector<std::string> Lines() {
  std::vector<std::string> lines = velorin::bench::CorpusSampleLines();
  if (lines.empty()) {
    lines = {
        "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xAE\xD9\x88\xD8\xA7\xD9\x85 \xD8\xA8\xD8\xB1\xD9\x85",
        "\xD8\xAE\xD8\xA7\xD9\x86\xD9\x87\xE2\x80\x8C\xDB\x8C \xD9\x85\xD9\x86"};
  }
  return lines;
}

const std::string& Converted() {
  static const std::string converted = [] {
    return velorin::ConvertSubtitleBytes(velorin::bench::OneLineCues(Lines(), kCues), {},
                                         "bench.srt");
  }();
  return converted;
}

bool Installed(benchmark::State& state) {
  const velorin::DictionaryFiles files = velorin::InstalledDictionary(true);
  if (fs::exists(files.dic) && fs::exists(files.aff)) return true;
  state.SkipWithError(("no " + files.dic).c_str());
  return false;
}

void BM_OpenDictionary(benchmark::State& state) {
  if (!Installed(state)) return;
  for (auto _ : state) {
    velorin::HunspellWordList words(velorin::InstalledDictionary(true));
    benchmark::DoNotOptimize(&words);
  }
}

// range(0): 0 without a dictionary, 1 with its lookups remembered, 2 with a fresh one (not
// counting its opening).
void BM_UnconvertWithDictionary(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  if (which > 0 && !Installed(state)) return;
  std::unique_ptr<velorin::HunspellWordList> words;
  if (which > 0)
    words = std::make_unique<velorin::HunspellWordList>(velorin::InstalledDictionary(true));
  velorin::UnconvertRequest request;
  request.words = words.get();
  for (auto _ : state) {
    if (which == 2) {
      state.PauseTiming();
      words = std::make_unique<velorin::HunspellWordList>(velorin::InstalledDictionary(true));
      request.words = words.get();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(velorin::UnconvertSubtitleBytes(Converted(), request, false, "b"));
  }
  state.SetLabel(which == 0 ? "none" : which == 1 ? "remembered" : "fresh");
}

BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnconvertWithDictionary)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
