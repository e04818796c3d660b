// SPDX-License-Identifier: MIT
// What telling scripts and code pages apart costs, next to the conversion itself, per MB of
// subtitle: the letter count that settles `--letters auto`, the trial readings of a legacy file
// in the three code pages (PlausibleCodePage), the whole decoding of such a file, and the
// conversion of the same cues from UTF-8 and from Windows-1256. The same 5,000 one-line cues of
// real Persian text throughout (two lines written here when the corpus is absent).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "corpus_lines.h"
#include "velorin/subtitle/code_pages.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/utf.h"

namespace {

constexpr int kCues = 5000;

std::string Utf8Source() {
  std::vector<std::string> lines = velorin::bench::CorpusSampleLines();
  if (lines.empty()) {
    lines = {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\x8C \xD8\xB3\xD8\xA7\xD8\xB9\xD8\xAA 12:30",
             "<i>\xD9\x85\xD9\x86 \xD8\xA8\xD8\xA7 John \xD8\xB1\xD9\x81\xD8\xAA\xD9\x85</i>"};
  }
  return velorin::bench::OneLineCues(lines, kCues);
}

std::u16string Text() {
  std::u16string text;
  velorin::DecodeUtf8Replacing(Utf8Source(), text);
  return text;
}

// The cues in Windows-1256, as legacy Persian files are written (Farsi yeh as Arabic yeh).
std::string LegacySource() {
  std::u16string text = Text();
  if (!text.empty() && text.front() == u'\uFEFF') text.erase(0, 1);
  for (char16_t& c : text) {
    if (c == u'\u06CC') c = u'\u064A';
  }
  return velorin::EncodeText(text, velorin::OutputEncoding::kWindows1256);
}

void PerByte(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}

void BM_LetterCount(benchmark::State& state) {
  const std::u16string text = Text();
  for (auto _ : state) benchmark::DoNotOptimize(velorin::CountShownLetters(text));
  PerByte(state, Utf8Source().size());
}
BENCHMARK(BM_LetterCount)->Unit(benchmark::kMillisecond);

void BM_CodePageTrials(benchmark::State& state) {
  const std::string bytes = LegacySource();
  for (auto _ : state) benchmark::DoNotOptimize(velorin::PlausibleCodePage(bytes));
  PerByte(state, bytes.size());
}
BENCHMARK(BM_CodePageTrials)->Unit(benchmark::kMillisecond);

// UTF-8 tried first, then the trials, then the reading in the page found.
void BM_DecodeLegacy(benchmark::State& state) {
  const std::string bytes = LegacySource();
  for (auto _ : state) benchmark::DoNotOptimize(velorin::DecodeSubtitleText(bytes, "bench"));
  PerByte(state, bytes.size());
}
BENCHMARK(BM_DecodeLegacy)->Unit(benchmark::kMillisecond);

void BM_ConvertUtf8(benchmark::State& state) {
  const std::string bytes = Utf8Source();
  const velorin::ConvertOptions options;
  for (auto _ : state) benchmark::DoNotOptimize(velorin::ConvertSubtitleBytes(bytes, options, "b"));
  PerByte(state, bytes.size());
}
BENCHMARK(BM_ConvertUtf8)->Unit(benchmark::kMillisecond);

void BM_ConvertLegacy(benchmark::State& state) {
  const std::string bytes = LegacySource();
  const velorin::ConvertOptions options;
  for (auto _ : state) benchmark::DoNotOptimize(velorin::ConvertSubtitleBytes(bytes, options, "b"));
  PerByte(state, bytes.size());
}
BENCHMARK(BM_ConvertLegacy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
