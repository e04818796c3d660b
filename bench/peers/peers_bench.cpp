// SPDX-License-Identifier: MIT
// Velorin's complete-reversal conversion of real subtitle lines, side by side with FriBidi and
// ICU doing the same work (right-to-left paragraph, Arabic shaping to presentation forms,
// reordering to a visual line). The lines are read at run time from the corpus folder
// (VELORIN_CORPUS_DIR, default ../shared/corpus beside the checkout); they are never copied
// into the project. Each class of line is a set of its own, so that its figure is seen rather
// than the mix alone:
//   fa-sample     the Persian sample lines (lines-fa-sample.txt)
//   ar            the text lines of the Arabic subtitle (ar-utf8bom.srt)
//   harakat       every corpus line that carries an Arabic mark (fatha, shadda, tanween...)
//   latin-digits  every corpus line that holds a Latin letter or an ASCII digit
//   vocalised     the Arabic lines with a mark after every letter, generated here, some with
//                 shadda and vowel in typing order (not canonical order)
// Prints code units per second and Velorin's ratio to each peer, per set.
#include <benchmark/benchmark.h>
#include <fribidi.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/bidi/nbidi.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

namespace fs = std::filesystem;

std::string CorpusDir() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  return env ? env : VELORIN_DEFAULT_CORPUS_DIR;
}

// One set of lines, in Velorin's and ICU's form (UTF-16) and FriBidi's (UTF-32, made once).
struct LineSet {
  std::string name;
  std::vector<std::u16string> lines;
  std::vector<std::vector<FriBidiChar>> lines32;
  std::int64_t units = 0;

  void Add(std::u16string text) {
    units += static_cast<std::int64_t>(text.size());
    std::vector<FriBidiChar> wide;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char32_t cp = text[i];
      if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
      }
      wide.push_back(cp);
    }
    lines.push_back(std::move(text));
    lines32.push_back(std::move(wide));
  }
};

struct Corpus {
  std::vector<LineSet> sets;  // the Persian sample first
  std::string subtitleFile;   // 20,000 cues built from the Persian sample
};

// The non-empty lines of a UTF-8 text file; lines that are not UTF-8 are left out.
std::vector<std::u16string> ReadUtf8Lines(const fs::path& path) {
  std::vector<std::u16string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::u16string text;
    if (line.empty() || velorin::DecodeUtf8(line, text) != std::string_view::npos) continue;
    lines.push_back(std::move(text));
  }
  return lines;
}

// The text lines of a subtitle file: every non-empty line that is neither a cue number nor a
// timing line. Empty when the file is missing or cannot be decoded.
std::vector<std::u16string> ReadCueLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::u16string text;
  try {
    text = velorin::DecodeSubtitleText(bytes, path.filename().string());
  } catch (const std::exception&) {
    return {};
  }
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    start = end + 1;
    const bool number = !line.empty() && std::all_of(line.begin(), line.end(), [](char16_t c) {
      return c >= u'0' && c <= u'9';
    });
    if (line.empty() || number || line.find(u"-->") != std::u16string::npos) continue;
    lines.push_back(std::move(line));
  }
  return lines;
}

bool IsArabicMark(char16_t c) {
  return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

bool IsLatinOrAsciiDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Every Arabic letter followed by a mark; the marks go round a fixed cycle of single vowels,
// tanween, sukun and shadda with a vowel, the shadda typed before the vowel as keyboards do.
std::u16string Vocalised(std::u16string_view line, std::size_t& turn) {
  static constexpr std::u16string_view kMarks[] = {
      u"\u064E", u"\u0650", u"\u064F",       u"\u0652", u"\u0651\u064E", u"\u064E",
      u"\u064B", u"\u0650", u"\u0651\u0650", u"\u064F", u"\u064D",       u"\u0651\u064F"};
  std::u16string out;
  for (const char16_t c : line) {
    out.push_back(c);
    const bool letter = (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A);
    if (letter) out += kMarks[turn++ % std::size(kMarks)];
  }
  return out;
}

const Corpus& GetCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    const fs::path dir = CorpusDir();
    LineSet sample;
    sample.name = "fa-sample";
    const std::vector<std::u16string> sampleLines = ReadUtf8Lines(dir / "lines-fa-sample.txt");
    for (const auto& line : sampleLines) sample.Add(line);
    if (sample.lines.empty()) return c;

    LineSet arabic;
    arabic.name = "ar";
    LineSet vocalised;
    vocalised.name = "vocalised";
    std::size_t turn = 0;
    for (auto& line : ReadCueLines(dir / "ar-utf8bom.srt")) {
      vocalised.Add(Vocalised(line, turn));
      arabic.Add(std::move(line));
    }

    // Every corpus line, subtitle files in name order, then the sample.
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
      if (entry.path().extension() == ".srt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::u16string> all;
    for (const auto& file : files) {
      for (auto& line : ReadCueLines(file)) all.push_back(std::move(line));
    }
    all.insert(all.end(), sampleLines.begin(), sampleLines.end());
    LineSet harakat;
    harakat.name = "harakat";
    LineSet latin;
    latin.name = "latin-digits";
    for (const auto& line : all) {
      if (std::any_of(line.begin(), line.end(), IsArabicMark)) harakat.Add(line);
      if (std::any_of(line.begin(), line.end(), IsLatinOrAsciiDigit)) latin.Add(line);
    }

    for (LineSet* set : {&sample, &arabic, &harakat, &latin, &vocalised}) {
      if (!set->lines.empty()) c.sets.push_back(std::move(*set));
    }

    std::ostringstream srt;
    const auto& lines = c.sets.front().lines;
    for (int cue = 0; cue < 20000; ++cue) {
      const int s = cue * 3;
      char timing[64];
      std::snprintf(timing, sizeof timing, "%02d:%02d:%02d,000 --> %02d:%02d:%02d,500", s / 3600,
                    s / 60 % 60, s % 60, s / 3600, s / 60 % 60, s % 60 + 2);
      srt << cue + 1 << "\r\n"
          << timing << "\r\n"
          << velorin::EncodeUtf8(lines[static_cast<std::size_t>(cue) % lines.size()]) << "\r\n\r\n";
    }
    c.subtitleFile = "\xEF\xBB\xBF" + srt.str();
    return c;
  }();
  return corpus;
}

const LineSet* FindSet(std::string_view name) {
  for (const auto& set : GetCorpus().sets) {
    if (set.name == name) return &set;
  }
  return nullptr;
}

void ReportUnits(benchmark::State& state, const LineSet& set) {
  state.counters["units"] =
      benchmark::Counter(static_cast<double>(set.units) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

// One pass of each engine over a set. The benchmarks time them, and --one-pass runs one of
// them alone (for instruction counts under callgrind or perf).
void VelorinPass(const LineSet& set) {
  for (const auto& line : set.lines) {
    auto visual = velorin::NBidi::LogicalToVisual(line, true, true, false, false, true, false);
    benchmark::DoNotOptimize(visual.data());
  }
}

void FriBidiPass(const LineSet& set, std::vector<FriBidiChar>& visual) {
  for (const auto& line : set.lines32) {
    visual.resize(line.size() + 1);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // log2vis resolves the paragraph, joins and shapes (FRIBIDI_FLAGS_ARABIC) and reorders.
    fribidi_log2vis(line.data(), static_cast<FriBidiStrIndex>(line.size()), &base, visual.data(),
                    nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(visual.data());
  }
}

// The last error met, or U_ZERO_ERROR.
UErrorCode IcuPass(const LineSet& set, UBiDi* bidi, std::u16string& shaped,
                   std::u16string& visual) {
  UErrorCode error = U_ZERO_ERROR;
  for (const auto& line : set.lines) {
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

void BM_Velorin(benchmark::State& state, const LineSet* set) {
  for (auto _ : state) VelorinPass(*set);
  ReportUnits(state, *set);
}

void BM_FriBidi(benchmark::State& state, const LineSet* set) {
  std::vector<FriBidiChar> visual;
  for (auto _ : state) FriBidiPass(*set, visual);
  ReportUnits(state, *set);
}

void BM_Icu(benchmark::State& state, const LineSet* set) {
  UErrorCode error = U_ZERO_ERROR;
  UBiDi* bidi = ubidi_open();
  std::u16string shaped, visual;
  for (auto _ : state) error = IcuPass(*set, bidi, shaped, visual);
  ubidi_close(bidi);
  if (U_FAILURE(error)) state.SkipWithError(u_errorName(error));
  ReportUnits(state, *set);
}

// --one-pass=ENGINE[,COUNT[,SET]]: COUNT passes (default 1) of velorin, fribidi or icu over
// the set (default fa-sample), after one warm-up pass, and nothing else. Returns the exit
// status.
int RunOnePass(std::string_view arg) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = arg.find(',', start);
    fields.push_back(arg.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const std::string_view engine = fields[0];
  const int count = fields.size() > 1 ? std::atoi(std::string(fields[1]).c_str()) : 1;
  const std::string_view setName = fields.size() > 2 ? fields[2] : "fa-sample";
  const LineSet* set = FindSet(setName);
  if (set == nullptr) {
    std::fprintf(stderr, "--one-pass: no set %.*s in this corpus\n",
                 static_cast<int>(setName.size()), setName.data());
    return 2;
  }
  std::vector<FriBidiChar> wide;
  UBiDi* bidi = ubidi_open();
  std::u16string shaped, visual;
  int status = 0;
  for (int pass = 0; pass <= count && status == 0; ++pass) {
    if (engine == "velorin") {
      VelorinPass(*set);
    } else if (engine == "fribidi") {
      FriBidiPass(*set, wide);
    } else if (engine == "icu") {
      if (U_FAILURE(IcuPass(*set, bidi, shaped, visual))) status = 1;
    } else {
      std::fprintf(stderr, "--one-pass: unknown engine (velorin, fribidi or icu)\n");
      status = 2;
    }
  }
  ubidi_close(bidi);
  if (status == 0) {
    std::printf("%d passes of %s over %s: %zu lines (%lld code units), plus one warm-up pass\n",
                count, std::string(engine).c_str(), set->name.c_str(), set->lines.size(),
                static_cast<long long>(set->units));
  }
  return status;
}

void BM_VelorinWholeFile(benchmark::State& state) {
  const std::string& file = GetCorpus().subtitleFile;
  for (auto _ : state) {
    auto out = velorin::ConvertSubtitleBytes(file, velorin::ConvertOptions{}, "bench.srt");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(file.size()) * state.iterations());
  state.counters["cues"] = benchmark::Counter(20000.0 * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
}

void RegisterBenchmarks() {
  for (const LineSet& set : GetCorpus().sets) {
    benchmark::RegisterBenchmark(("BM_Velorin/" + set.name).c_str(), BM_Velorin, &set)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_FriBidi/" + set.name).c_str(), BM_FriBidi, &set)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Icu/" + set.name).c_str(), BM_Icu, &set)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_VelorinWholeFile", BM_VelorinWholeFile)
      ->Unit(benchmark::kMillisecond);
}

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
    const auto median = [&](const std::string& name) {
      auto it = rates_.find(name);
      if (it == rates_.end() || it->second.empty()) return 0.0;
      auto v = it->second;
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    std::printf("\ncode units per second (median of each engine's repetitions):\n");
    std::printf("%-13s %6s %8s %10s %10s %10s %10s %8s\n", "set", "lines", "units", "Velorin",
                "FriBidi", "ICU", "V/FriBidi", "V/ICU");
    for (const LineSet& set : GetCorpus().sets) {
      const double velorin = median("BM_Velorin/" + set.name);
      const double fribidi = median("BM_FriBidi/" + set.name);
      const double icu = median("BM_Icu/" + set.name);
      if (velorin <= 0 || fribidi <= 0 || icu <= 0) continue;
      std::printf("%-13s %6zu %8lld %10.3g %10.3g %10.3g %10.2f %8.2f\n", set.name.c_str(),
                  set.lines.size(), static_cast<long long>(set.units), velorin, fribidi, icu,
                  velorin / fribidi, velorin / icu);
    }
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
  if (GetCorpus().sets.empty()) {
    std::fprintf(stderr, "no corpus at %s/lines-fa-sample.txt: nothing to compare\n",
                 CorpusDir().c_str());
    return 1;
  }
  if (onePass) return RunOnePass(std::string_view(argv[1]).substr(kOnePass.size()));
  RegisterBenchmarks();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
}
