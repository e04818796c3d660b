// SPDX-License-Identifier: MIT
// What the dictionary puts back in real subtitles: every Persian file of the shared corpus is
// converted in each mode with the default options, turned back with and without the installed
// dictionary, and compared with the original position by position. Half-spaces put back must
// be right, most of those the conversion removed must come back, and no file may come out
// further from its original than without the dictionary. The Arabic file's letters are counted
// the same way. The corpus is read where it lies; the test skips without it or the dictionary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "corpus_dir.h"
#include "folded_text.h"
#include "test_files.h"
#include "velorin/files/hunspell_word_list.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kHalfSpace = 0x200C;

using testing::CorpusDir;

using testing::CrLfLines;
using testing::Folded;

// Counts of positions, over the lines whose folded forms agree with the original's.
struct Tally {
  std::size_t putBack = 0,
              putBackRight = 0;        // changed by the dictionary; of those, to the original
  std::size_t lost = 0, restored = 0;  // different without the dictionary; of those, set right
  std::size_t without = 0, with = 0;   // different from the original without and with it
};

struct Tallies {
  Tally halfSpaces, letters;
  std::size_t lines = 0, respelt = 0, unaligned = 0;
  std::size_t notExact = 0;  // respelt lines that do not convert to their converted line
};

void Count(std::u16string_view original, std::u16string_view plain, std::u16string_view respelt,
           Tallies& tallies) {
  const std::u16string o = Folded(original, true), p = Folded(plain, true),
                       r = Folded(respelt, true);
  if (Folded(original, false) != Folded(plain, false) || o.size() != p.size() ||
      o.size() != r.size()) {
    ++tallies.unaligned;
    return;
  }
  for (std::size_t j = 0; j < o.size(); ++j) {
    if (o[j] == p[j] && p[j] == r[j]) continue;
    const bool halfSpace = o[j] == kHalfSpace || r[j] == kHalfSpace || p[j] == kHalfSpace;
    Tally& t = halfSpace ? tallies.halfSpaces : tallies.letters;
    t.without += o[j] != p[j];
    t.with += o[j] != r[j];
    if (p[j] != r[j]) {
      ++t.putBack;
      t.putBackRight += o[j] == r[j];
    }
    if (o[j] != p[j]) {
      ++t.lost;
      t.restored += o[j] == r[j];
    }
  }
}

Tallies Measure(const fs::path& path, const ConvertOptions& options, const WordList& words) {
  const std::string name = path.filename().string();
  const std::string bytes = testing::ReadBytes(path);
  // The original's text lines with their half-spaces (which preparing a line for the conversion
  // turns into spaces), without their end blanks.
  std::u16string prepared;
  WalkCues(
      DecodeSubtitleText(bytes, name),
      [](std::u16string_view line, std::u16string& out) {
        while (!line.empty() && line.front() <= u' ') line.remove_prefix(1);
        while (!line.empty() && line.back() <= u' ') line.remove_suffix(1);
        out += line;
      },
      prepared);
  const std::string converted = ConvertSubtitleBytes(bytes, options, name);
  UnconvertRequest request;
  const std::string plain = UnconvertSubtitleBytes(converted, request, false, name);
  request.words = &words;
  UnconversionReport report;
  const std::string respelt = UnconvertSubtitleBytes(converted, request, false, name, &report);
  const auto o = CrLfLines(prepared);
  const auto p = CrLfLines(DecodeSubtitleText(plain, name));
  const auto r = CrLfLines(DecodeSubtitleText(respelt, name));
  const auto c = CrLfLines(DecodeSubtitleText(converted, name));
  ConvertOptions detected = UnconvertOptionsFor(report.detected, {}).convertedWith;
  ConvertOptions otherLetters = detected;
  otherLetters.letters =
      detected.letters == LetterStyle::kPersian ? LetterStyle::kArabic : LetterStyle::kPersian;
  Tallies tallies;
  tallies.respelt = report.respeltLines;
  if (o.size() != p.size() || o.size() != r.size() || o.size() != c.size()) {
    ADD_FAILURE() << name << ": the line counts differ";
    return tallies;
  }
  for (std::size_t i = 0; i < o.size(); ++i) {
    if (o[i].empty()) continue;
    ++tallies.lines;
    Count(o[i], p[i], r[i], tallies);
    if (p[i] != r[i]) {
      tallies.notExact +=
          ConvertTextLine(r[i], detected) != c[i] && ConvertTextLine(r[i], otherLetters) != c[i];
    }
    if (std::getenv("VELORIN_SHOW_RESPELT") != nullptr && p[i] != r[i] &&
        Folded(o[i], true) != Folded(r[i], true)) {
      std::cout << "  " << EncodeUtf8(o[i]) << "\n  " << EncodeUtf8(r[i]) << "\n";
    }
  }
  return tallies;
}

double Share(std::size_t part, std::size_t whole) {
  return whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void Print(const char* what, const Tally& t) {
  std::cout << "    " << what << ": " << t.putBack << " put back, "
            << Share(t.putBackRight, t.putBack) << "% right; " << t.restored << " of " << t.lost
            << " lost restored (" << Share(t.restored, t.lost) << "%); " << t.without
            << " differences without, " << t.with << " with\n";
}

void MeasureLanguage(const char* language, bool persian) {
  const fs::path dir = CorpusDir();
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  const DictionaryFiles files = InstalledDictionary(persian);
  if (!fs::exists(files.dic) || !fs::exists(files.aff)) GTEST_SKIP() << "no " << files.dic;
  const HunspellWordList words(files);
  for (const char* mode : {"full", "shape", "reverse"}) {
    OptionNames names;
    names.mode = mode;
    const ConvertOptions options = OptionsNamed(names);
    Tally halfSpaces, letters;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string file = entry.path().filename().string();
      if (entry.path().extension() != ".srt" || !file.starts_with(language)) continue;
      const Tallies t = Measure(entry.path(), options, words);
      std::cout << mode << " " << file << ": " << t.lines << " lines, " << t.respelt << " respelt, "
                << t.unaligned << " not compared\n";
      Print("half-spaces", t.halfSpaces);
      if (!persian) Print("letters", t.letters);
      EXPECT_EQ(t.notExact, 0u) << mode << " " << file;
      // Never further from the original than without the dictionary.
      EXPECT_LE(t.halfSpaces.with + t.letters.with, t.halfSpaces.without + t.letters.without)
          << mode << " " << file;
      for (auto [sum, part] : {std::pair{&halfSpaces, &t.halfSpaces}, {&letters, &t.letters}}) {
        sum->putBack += part->putBack;
        sum->putBackRight += part->putBackRight;
        sum->lost += part->lost;
        sum->restored += part->restored;
        sum->without += part->without;
        sum->with += part->with;
      }
    }
    std::cout << mode << ", all files:\n";
    Print("half-spaces", halfSpaces);
    if (!persian) continue;
    EXPECT_GE(Share(halfSpaces.putBackRight, halfSpaces.putBack), 95.0) << mode;
    EXPECT_GE(Share(halfSpaces.restored, halfSpaces.lost), 50.0) << mode;
  }
}

TEST(DictionaryCorpus, PersianHalfSpacesComeBackRight) {
  MeasureLanguage("fa", true);
}

TEST(DictionaryCorpus, ArabicLettersComeBackNoWorse) {
  MeasureLanguage("ar", false);
}

}  // namespace
}  // namespace velorin
