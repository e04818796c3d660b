// SPDX-License-Identifier: MIT
// A cue of ASS or WebVTT next to a cue of SubRip: the same 5,000 one-line cues of real Persian
// text written in each format (ASS and WebVTT by this program's own writers), converted
// bytes to bytes in the default mode. The figure to read is the time per cue of each format.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "corpus_lines.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

constexpr int kCues = 5000;

std::vector<std::string> Lines() {
  std::vector<std::string> lines = velorin::bench::CorpusSampleLines();
  if (lines.empty()) {
    lines = {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\x8C \xD8\xB3\xD8\xA7\xD8\xB9\xD8\xAA 12:30",
             "<i>\xD9\x85\xD9\x86 \xD8\xA8\xD8\xA7 John \xD8\xB1\xD9\x81\xD8\xAA\xD9\x85</i>"};
  }
  return lines;
}

// The subtitle in `format`, as UTF-8 bytes.
std::string Source(velorin::SubtitleFormat format) {
  const std::string srt = velorin::bench::OneLineCues(Lines(), kCues);
  if (format == velorin::SubtitleFormat::kSubRip) return srt;
  std::u16string text;
  velorin::DecodeUtf8Replacing(srt, text);
  velorin::ConversionReport report;
  if (format == velorin::SubtitleFormat::kWebVtt) {
    velorin::ConvertOptions options;
    options.to = format;
    return velorin::EncodeUtf8(velorin::ConvertSubtitleText(text, options, "bench", report,
                                                            velorin::KeepingLineConverter()));
  }
  // ASS: the cues as Dialogue lines, their tags as override blocks.
  std::string ass =
      "[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\nFormat: Name, Fontname, Fontsize\n"
      "Style: Default,Arial,20\n\n[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, "
      "MarginR, MarginV, Effect, Text\n";
  const std::vector<std::string> lines = Lines();
  for (int i = 0; i < kCues; ++i) {
    std::string line = lines[static_cast<std::size_t>(i) % lines.size()];
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"<i>", "{\\i1}"}, {"</i>", "{\\i0}"}}) {
      for (std::size_t at; (at = line.find(from)) != std::string::npos;)
        line.replace(at, from.size(), to);
    }
    ass += "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,," + line + "\n";
  }
  return ass;
}

void BM_ConvertFormat(benchmark::State& state) {
  const auto format = static_cast<velorin::SubtitleFormat>(state.range(0));
  const std::string source = Source(format);
  const velorin::ConvertOptions options;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velorin::ConvertSubtitleBytes(source, options, "bench"));
  }
  state.SetLabel(std::string(velorin::SubtitleFormatName(format)));
  velorin::ConversionReport report;
  static_cast<void>(velorin::ConvertSubtitleBytes(source, options, "bench", &report));
  state.counters["cues"] = static_cast<double>(report.cues);
  state.counters["bytes"] = static_cast<double>(source.size());
  state.counters["cue"] =
      benchmark::Counter(static_cast<double>(kCues), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConvertFormat)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
