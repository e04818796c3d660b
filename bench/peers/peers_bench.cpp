// SPDX-License-Identifier: MIT
// Velorin's complete-reversal conversion of real Persian subtitle lines, side by side with
// FriBidi and ICU doing the same work (right-to-left paragraph, Arabic shaping to presentation
// forms, reordering to a visual line). The lines are read at run time from the corpus folder
// (VELORIN_CORPUS_DIR, default ../shared/corpus beside the checkout); they are never copied
// into the project. Prints code units per second and Velorin's ratio to each peer.
#include <benchmark/benchmark.h>
#include <fribidi.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/bidi/nbidi.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

std::string CorpusDir() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  return env ? env : VELORIN_DEFAULT_CORPUS_DIR;
}

struct Corpus {
  std::vector<std::u16string> lines;
  std::vector<std::vector<FriBidiChar>> lines32;  // FriBidi's native form, made once
  std::int64_t units = 0;
  std::string subtitleFile;  // 20,000 cues built from the lines
};

const Corpus& GetCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    std::ifstream in(CorpusDir() + "/lines-fa-sample.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::u16string text;
      if (line.empty() || velorin::DecodeUtf8(line, text) != std::string_view::npos) continue;
      c.units += static_cast<std::int64_t>(text.size());
      std::vector<FriBidiChar> wide;
      for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        wide.push_back(cp);
      }
      c.lines.push_back(std::move(text));
      c.lines32.push_back(std::move(wide));
    }
    if (!c.lines.empty()) {
      std::ostringstream srt;
      for (int cue = 0; cue < 20000; ++cue) {
        const int s = cue * 3;
        char timing[64];
        std::snprintf(timing, sizeof timing, "%02d:%02d:%02d,000 --> %02d:%02d:%02d,500", s / 3600,
                      s / 60 % 60, s % 60, s / 3600, s / 60 % 60, s % 60 + 2);
        srt << cue + 1 << "\r\n"
            << timing << "\r\n"
            << velorin::EncodeUtf8(c.lines[static_cast<std::size_t>(cue) % c.lines.size()])
            << "\r\n\r\n";
      }
      c.subtitleFile = "\xEF\xBB\xBF" + srt.str();
    }
    return c;
  }();
  return corpus;
}

bool SkipWithoutCorpus(benchmark::State& state) {
  if (!GetCorpus().lines.empty()) return false;
  state.SkipWithError(("no corpus at " + CorpusDir() + "/lines-fa-sample.txt").c_str());
  return true;
}

void ReportUnits(benchmark::State& state) {
  state.counters["units"] = benchmark::Counter(
      static_cast<double>(GetCorpus().units) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

// One pass of each engine over the corpus lines. The benchmarks time them, and --one-pass runs
// one of them alone (for instruction counts under callgrind or perf).
void VelorinPass() {
  for (const auto& line : GetCorpus().lines) {
    auto visual = velorin::NBidi::LogicalToVisual(line, true, true, false, false, true, false);
    benchmark::DoNotOptimize(visual.data());
  }
}

void FriBidiPass(std::vector<FriBidiChar>& visual) {
  for (const auto& line : GetCorpus().lines32) {
    visual.resize(line.size() + 1);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // log2vis resolves the paragraph, joins and shapes (FRIBIDI_FLAGS_ARABIC) and reorders.
    fribidi_log2vis(line.data(), static_cast<FriBidiStrIndex>(line.size()), &base, visual.data(),
                    nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(visual.data());
  }
}

// The last error met, or U_ZERO_ERROR.
UErrorCode IcuPass(UBiDi* bidi, std::u16string& shaped, std::u16string& visual) {
  UErrorCode error = U_ZERO_ERROR;
  for (const auto& line : GetCorpus().lines) {
    const auto length = static_cast<int32_t>(line.size());
    shaped.resize(line.size());
    visual.resize(line.size() * 2 + 1);
    error = U_ZERO_ERROR;
    u_shapeArabic(line.data(), length, shaped.data(), length, U_SHAPE_LETTERS_SHAPE, &error);
    ubidi_setPara(bidi, shaped.data(), length, UBIDI_RTL, nullptr, &error);
    ubidi_writeReordered(bidi, visual.data(), static_cast<int32_t>(visual.size()),
                         UBIDI_DO_MIRRORING, &error);
    benchmark::DoNotOptimize(visual.data());
  }
  return error;
}

void BM_Velorin(benchmark::State& state) {
  if (SkipWithoutCorpus(state)) return;
  for (auto _ : state) VelorinPass();
  ReportUnits(state);
}

void BM_FriBidi(benchmark::State& state) {
  if (SkipWithoutCorpus(state)) return;
  std::vector<FriBidiChar> visual;
  for (auto _ : state) FriBidiPass(visual);
  ReportUnits(state);
}

void BM_Icu(benchmark::State& state) {
  if (SkipWithoutCorpus(state)) return;
  UErrorCode error = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_open();
  std::u16string shaped, visual;
  for (auto _ : state) error = IcuPass(bidi, shaped, visual);
  ubidi_close(bidi);
  if (U_FAILURE(error)) state.SkipWithError(u_errorName(error));
  ReportUnits(state);
}

// --one-pass=ENGINE[,COUNT]: COUNT passes (default 1) of velorin, fribidi or icu over the
// corpus, after one warm-up pass, and nothing else. Returns the exit status.
int RunOnePass(std::string_view arg) {
  std::string_view engine = arg;
  int count = 1;
  if (const auto comma = arg.find(','); comma != std::string_view::npos) {
    engine = arg.substr(0, comma);
    count = std::atoi(std::string(arg.substr(comma + 1)).c_str());
  }
  std::vector<FriBidiChar> wide;
  UBiDi* bidi = ubidi_open();
  std::u16string shaped, visual;
  int status = 0;
  for (int pass = 0; pass <= count && status == 0; ++pass) {
    if (engine == "velorin") {
      VelorinPass();
    } else if (engine == "fribidi") {
      FriBidiPass(wide);
    } else if (engine == "icu") {
      if (U_FAILURE(IcuPass(bidi, shaped, visual))) status = 1;
    } else {
      std::fprintf(stderr, "--one-pass: unknown engine (velorin, fribidi or icu)\n");
      status = 2;
    }
  }
  ubidi_close(bidi);
  if (status == 0) {
    std::printf("%d passes of %s over %zu lines (%lld code units), plus one warm-up pass\n", count,
                std::string(engine).c_str(), GetCorpus().lines.size(),
                static_cast<long long>(GetCorpus().units));
  }
  return status;
}

void BM_VelorinWholeFile(benchmark::State& state) {
  if (SkipWithoutCorpus(state)) return;
  const std::string& file = GetCorpus().subtitleFile;
  for (auto _ : state) {
    auto out = velorin::ConvertSubtitleBytes(file, velorin::ConvertOptions{}, "bench.srt");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(file.size()) * state.iterations());
  state.counters["cues"] = benchmark::Counter(20000.0 * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Velorin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FriBidi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Icu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VelorinWholeFile)->Unit(benchmark::kMillisecond);

// Collects the throughput of every run so that the ratios come from this very run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const auto it = run.counters.find("units");
      if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
        rates_[run.run_name.function_name].push_back(it->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    const auto median = [&](const char* name) {
      auto it = rates_.find(name);
      if (it == rates_.end() || it->second.empty()) return 0.0;
      auto v = it->second;
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    const double velorin = median("BM_Velorin");
    const double fribidi = median("BM_FriBidi");
    const double icu = median("BM_Icu");
    if (velorin <= 0 || fribidi <= 0 || icu <= 0) return;
    std::printf("\ncode units per second (median): Velorin %.3g, FriBidi %.3g, ICU %.3g\n", velorin,
                fribidi, icu);
    std::printf("Velorin / FriBidi = %.2f, Velorin / ICU = %.2f\n", velorin / fribidi,
                velorin / icu);
  }

 private:
  std::map<std::string, std::vector<double>> rates_;
};

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kOnePass = "--one-pass=";
  const bool onePass = argc == 2 && std::string_view(argv[1]).starts_with(kOnePass);
  if (!onePass) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  }
  if (GetCorpus().lines.empty()) {
    std::fprintf(stderr, "no corpus at %s/lines-fa-sample.txt: nothing to compare\n",
                 CorpusDir().c_str());
    return 1;
  }
  if (onePass) return RunOnePass(std::string_view(argv[1]).substr(kOnePass.size()));
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
}
