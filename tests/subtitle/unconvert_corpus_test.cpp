// SPDX-License-Identifier: MIT
// Round trip over the shared corpus of real subtitles: every file converted in every mode is
// detected and turned back; the result matches the original in all but what the conversion
// throws away, and every line turned back converts forward to exactly the converted line. The
// corpus is read where it lies and is never part of the project; the test skips without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "corpus_dir.h"
#include "folded_text.h"
#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/source_lines.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

using testing::CorpusDir;

using testing::CrLfLines;
using testing::Folded;

// Whether `back` converts to exactly `converted` with the options detected, in either letter
// style (a file without the letters that tell them apart is proven line by line in both). The
// digits are those detected: a converted file cannot tell digits typed as Arabic-Indic from
// ASCII digits the conversion wrote so.
bool ConvertsBackExactly(std::u16string_view back, std::u16string_view converted,
                         ConvertOptions options) {
  if (ConvertTextLine(back, options) == converted) return true;
  options.letters =
      options.letters == LetterStyle::kPersian ? LetterStyle::kArabic : LetterStyle::kPersian;
  return ConvertTextLine(back, options) == converted;
}

struct Tally {
  std::size_t lines = 0, identical = 0, kept = 0, exactBack = 0;
};

// The original's text lines as the conversion cut them, the converted file, and the file
// turned back, compared line by line; each line turned back is converted again.
void RoundTrip(const std::string& sourceBytes, const ConvertOptions& options,
               const std::string& name, Tally& tally) {
  const std::u16string text = DecodeSubtitleText(sourceBytes, name);
  // The original's lines as plain logical text: a line typed for players (marks around it, or
  // its punctuation moved) is converted from what it says.
  ConvertOptions plain;
  plain.target = Target::kPlain;
  ConversionReport plainReport;
  const std::u16string prepared = ConvertSubtitleText(text, plain, name, plainReport);
  const std::string converted = ConvertSubtitleBytes(sourceBytes, options, name);
  UnconversionReport report;
  const std::string back = UnconvertSubtitleBytes(converted, {}, /*force=*/false, name, &report);
  ASSERT_EQ(ModeOf(report.detected.options), ModeOf(options)) << name;
  const auto originalLines = CrLfLines(prepared);
  const auto convertedLines = CrLfLines(DecodeSubtitleText(converted, name));
  const auto backLines = CrLfLines(DecodeSubtitleText(back, name));
  tally.kept += report.keptLines;
  const ConvertOptions detected = UnconvertOptionsFor(report.detected, {}).convertedWith;
  ASSERT_EQ(originalLines.size(), backLines.size()) << name;
  ASSERT_EQ(convertedLines.size(), backLines.size()) << name;
  for (std::size_t i = 0; i < backLines.size(); ++i) {
    if (originalLines[i].empty() || originalLines[i] == convertedLines[i]) continue;
    ++tally.lines;
    const bool same = Folded(originalLines[i]) == Folded(backLines[i]);
    tally.identical += same;
    tally.exactBack += ConvertsBackExactly(backLines[i], convertedLines[i], detected);
    if (!same && std::getenv("VELORIN_SHOW_MISSES") != nullptr) {
      std::cout << name << " " << NameOf(kModeNames, ModeOf(options)) << "\n  "
                << EncodeUtf8(originalLines[i]) << "\n  " << EncodeUtf8(backLines[i]) << "\n";
    }
  }
}

TEST(UnconvertCorpus, EveryModeTurnsBackAndEveryLineConvertsBackExactly) {
  const fs::path dir = CorpusDir();
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  struct Variant {
    const char* name;
    OptionNames names;
  };
  const Variant variants[] = {
      {"full", {"full", "", "persian", "arabic-indic", "separate"}},
      {"shape", {"shape", "", "persian", "arabic-indic", "separate"}},
      {"reverse", {"reverse", "", "persian", "arabic-indic", "separate"}},
      {"full, arabic letters, lam-alef ligature", {"full", "", "arabic", "persian", "ligature"}},
      {"shape, arabic letters, lam-alef ligature", {"shape", "", "arabic", "keep", "ligature"}},
  };
  for (const Variant& variant : variants) {
    for (const char* language : {"fa", "ar"}) {
      Tally tally;
      for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".srt" || !file.starts_with(language)) continue;
        RoundTrip(testing::ReadBytes(entry.path()), OptionsNamed(variant.names), file, tally);
      }
      if (tally.lines == 0) continue;
      const double identical = 100.0 * static_cast<double>(tally.identical) / tally.lines;
      std::cout << variant.name << " [" << language << "]: " << tally.lines << " lines, "
                << identical << "% identical, " << tally.kept << " kept as they were\n";
      EXPECT_GE(identical, 99.9) << variant.name << " " << language;
      // Every line turned back converts forward to exactly its converted line; only lines kept
      // as they were (counted in a warning) may not.
      EXPECT_GE(tally.exactBack + tally.kept, tally.lines) << variant.name << " " << language;
    }
  }
}

// The sample of single Persian lines, each converted and turned back with the options known
// (the detection needs a whole file).
TEST(UnconvertCorpus, SampleLinesTurnBackInEveryMode) {
  const fs::path path = CorpusDir() / "lines-fa-sample.txt";
  if (!fs::exists(path)) GTEST_SKIP() << "no " << path;
  const std::u16string text = DecodeSubtitleText(testing::ReadBytes(path), "sample");
  for (const auto& [mode, name] : kModeNames) {
    UnconvertOptions back;
    SetMode(back.convertedWith, mode);
    back.persianYeh = true;
    std::size_t lines = 0, identical = 0, proven = 0;
    for (SourceLines source(text); !source.AtEnd(); source.Consume()) {
      const std::u16string original = PrepareTextLine(source.Head());
      if (original.empty()) continue;
      ++lines;
      const std::u16string converted = ConvertTextLine(original, back.convertedWith);
      const std::optional<std::u16string> result = UnconvertTextLine(converted, back);
      if (!result) continue;
      ++proven;
      identical += Folded(*result) == Folded(original);
    }
    const double share = 100.0 * static_cast<double>(identical) / static_cast<double>(lines);
    std::cout << name << " [sample lines]: " << lines << " lines, " << share << "% identical, "
              << lines - proven << " kept as they were\n";
    EXPECT_GE(share, 99.9) << name;
  }
}

}  // namespace
}  // namespace velorin
