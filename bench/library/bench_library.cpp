// SPDX-License-Identifier: MIT
// One corpus line a call: the conversion's own handling of a line (UTF-8 in, UTF-8 out, as
// `velorin text` does it: the letters settled, the line read for its kind and written for the
// target) against velorin_convert_line of the C interface, which adds the options by name, the
// checks at the border and one malloc'd result. Lines a second in each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "corpus_lines.h"
#include "velorin.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = velorin::bench::CorpusSampleLines();
  return lines;
}

void EngineLine(benchmark::State& state) {
  const std::vector<std::string>& lines = Lines();
  if (lines.empty()) return state.SkipWithError("no corpus");
  const velorin::ConvertOptions options;
  const velorin::KindReading file;
  const velorin::UnconvertOptions tv =
      velorin::UnconvertOptionsFor(file.tv, velorin::UnconvertRequest{});
  velorin::RetargetCounts counts;
  std::size_t i = 0;
  std::u16string text, converted;
  for (auto _ : state) {
    const std::string& line = lines[i++ % lines.size()];
    text.clear();
    converted.clear();
    velorin::DecodeUtf8(line, text);
    velorin::AppendRetargetedLine(text, velorin::WithLettersOf(text, options), file, tv, converted,
                                  counts);
    benchmark::DoNotOptimize(velorin::EncodeUtf8(converted));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(EngineLine);

void CLine(benchmark::State& state) {
  const std::vector<std::string>& lines = Lines();
  if (lines.empty()) return state.SkipWithError("no corpus");
  velorin_options options;
  velorin_options_init(&options);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& line = lines[i++ % lines.size()];
    char* out = nullptr;
    size_t size = 0;
    velorin_convert_line(line.data(), line.size(), &options, &out, &size, nullptr);
    benchmark::DoNotOptimize(out);
    velorin_free(out);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(CLine);

}  // namespace

BENCHMARK_MAIN();
