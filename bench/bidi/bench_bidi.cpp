// SPDX-License-Identifier: MIT
// LogicalToVisual with the complete-reversal flags: real Persian subtitle lines, one mixed
// paragraph of growing length (the cost per code unit must stay flat), and texts shaped to
// defeat scans that look ahead or back.
#include <benchmark/benchmark.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "velorin/bidi/nbidi.h"

namespace {

using velorin::NBidi;

std::u16string Reverse(const std::u16string& text) {
  // ArabicShaping, ForceMode, not LTRmode, not Kamel, FixMirror, not ConvertToOneChar.
  return NBidi::LogicalToVisual(text, true, true, false, false, true, false);
}

// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::u16string FromUtf8(const std::string& bytes) {
  std::u16string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
    }
    if (len > 1) {
      if (i + len > bytes.size()) break;
      cp = b & (0x7F >> len);
      for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (bytes[i + k] & 0x3F);
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += len;
  }
  return out;
}

class MixedText {
 public:
  explicit MixedText(std::uint32_t seed) : rng_(seed) {}

  // Persian words with some Latin words, numbers and punctuation, single spaces between.
  std::u16string Take(std::size_t length) {
    std::u16string out;
    while (out.size() < length) {
      const std::uint32_t kind = Next(100);
      if (kind < 70) {
        for (std::uint32_t n = 2 + Next(5); n > 0; --n) out += Pick(kPersian);
      } else if (kind < 82) {
        for (std::uint32_t n = 2 + Next(6); n > 0; --n) out += Pick(kLatin);
      } else if (kind < 90) {
        for (std::uint32_t n = 1 + Next(4); n > 0; --n) out += Pick(u"0123456789");
      } else {
        out += Pick(u".,!?:()\u00AB\u00BB\u060C\u061F-");
      }
      out += Next(12) == 0 ? u"\u200C" : u" ";
    }
    out.resize(length);
    return out;
  }

 private:
  static constexpr const char16_t* kPersian =
      u"\u0627\u0628\u067E\u062A\u062C\u0686\u062D\u062E\u062F\u0631\u0632\u0698\u0633\u0634"
      u"\u0635\u0637\u0639\u063A\u0641\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648\u0647\u06CC";
  static constexpr const char16_t* kLatin = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";

  std::uint32_t Next(std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(rng_);
  }
  char16_t Pick(std::u16string_view set) {
    return set[Next(static_cast<std::uint32_t>(set.size()))];
  }

  std::mt19937 rng_;
};

std::vector<std::u16string> LoadCorpusLines() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  const std::string dir = env != nullptr ? env : VELORIN_DEFAULT_CORPUS_DIR;
  std::vector<std::u16string> lines;
  std::ifstream in(dir + "/lines-fa-sample.txt", std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(FromUtf8(line));
  }
  if (lines.empty()) {
    // No corpus beside the project: lines of the same make-up and length.
    MixedText gen(2024);
    for (int i = 0; i < 3000; ++i) lines.push_back(gen.Take(12 + i % 40));
  }
  return lines;
}

void BM_SubtitleLines(benchmark::State& state) {
  const std::vector<std::u16string> lines = LoadCorpusLines();
  std::int64_t units = 0;
  for (const std::u16string& l : lines) units += static_cast<std::int64_t>(l.size());
  for (auto _ : state) {
    for (const std::u16string& l : lines) benchmark::DoNotOptimize(Reverse(l));
  }
  state.SetItemsProcessed(state.iterations() * units);
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["lines_per_s"] = benchmark::Counter(
      static_cast<double>(lines.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SubtitleLines)->Unit(benchmark::kMillisecond);

// Code units per second; the 1,000,000-unit rate must stay within 2x the 1,000-unit one.
void RecordUnits(benchmark::State& state, std::size_t length) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(length));
}

void BM_MixedParagraph(benchmark::State& state) {
  const std::size_t length = static_cast<std::size_t>(state.range(0));
  // Distinct paragraphs, taken in turn, so that a short text repeated over and over does not
  // teach the branch predictor its exact pattern: every size sees a million units of text.
  std::vector<std::u16string> texts;
  MixedText gen(7);
  for (std::size_t total = 0; total < 1'000'000; total += length) texts.push_back(gen.Take(length));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Reverse(texts[next]));
    next = next + 1 == texts.size() ? 0 : next + 1;
  }
  RecordUnits(state, length);
}
BENCHMARK(BM_MixedParagraph)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

// Texts that make literal look-ahead and rewalking quadratic.
enum Adversary : std::int64_t {
  kAlternatingEmbeddings,  // spaces before a letter, then LRE PDF LRE PDF ...
  kArabicIndicDigits,      // one number run after a letter
  kLongWordWithDigits,     // one space-free word of letters and Arabic-Indic digits
  kLongSpaceRuns,          // letters separated by thousands of spaces
  kStackedMarks,           // a letter followed by marks of falling classes
};

std::u16string AdversarialText(Adversary kind, std::size_t length) {
  std::u16string out;
  switch (kind) {
    case kAlternatingEmbeddings:
      out = u"\u0628" + std::u16string(length / 4, u' ') + u"\u0628";
      while (out.size() < length) out += u"\u202A\u202C";
      break;
    case kArabicIndicDigits:
      out = u"\u0628 ";
      while (out.size() < length) out += u"\u06F1\u0661";
      break;
    case kLongWordWithDigits:
      while (out.size() < length) out += u"\u0628\u0661\u0662";
      break;
    case kLongSpaceRuns:
      while (out.size() < length) out += u"a" + std::u16string(4096, u' ') + u"\u0628";
      break;
    case kStackedMarks:
      out = u"\u0628";
      while (out.size() < length) out += u"\u0652\u0651\u0650\u064F\u064E\u064D\u064C\u064B";
      break;
  }
  out.resize(length);
  return out;
}

void BM_Adversarial(benchmark::State& state) {
  const auto kind = static_cast<Adversary>(state.range(0));
  const std::size_t length = static_cast<std::size_t>(state.range(1));
  const std::u16string text = AdversarialText(kind, length);
  for (auto _ : state) benchmark::DoNotOptimize(Reverse(text));
  RecordUnits(state, length);
}
BENCHMARK(BM_Adversarial)
    ->ArgsProduct({{kAlternatingEmbeddings, kArabicIndicDigits, kLongWordWithDigits, kLongSpaceRuns,
                    kStackedMarks},
                   {10'000, 1'000'000}})
    ->ArgNames({"kind", "units"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// A paragraph of a million code units needs some 20 MB of buffers. With its default settings
// glibc hands that memory back to the kernel when the paragraph is released and takes it again
// for the next one, so every iteration pays a page fault per 4 KB touched, which on a virtual
// machine costs more than resolving the text. Unless VELORIN_BENCH_SYSTEM_MALLOC is set, the
// allocator keeps freed memory, so that the figures measure the engine.
int main(int argc, char** argv) {
#ifdef __GLIBC__
  if (std::getenv("VELORIN_BENCH_SYSTEM_MALLOC") == nullptr) {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
  }
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
