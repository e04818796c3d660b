// SPDX-License-Identifier: MIT
// Recognising converted text: the rule on small cases at its edges, and on every real subtitle
// of the corpus and the fixtures with the outputs of each mode, printing the counts it rests on.
#include "velorin/subtitle/converted_text.h"
#include "corpus_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/utf.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

constexpr ConvertOptions kFull{};
constexpr ConvertOptions kShape{.chkReverse = false, .chkJustReverse = false};
constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};
// The device options that change which forms are written.
constexpr ConvertOptions kFullLigature{.lamAlef = LamAlefStyle::kLigature};
constexpr ConvertOptions kFullArabic{.letters = LetterStyle::kArabic, .digits = DigitStyle::kKeep};
constexpr ConvertOptions kShapeLigature{
    .chkReverse = false, .chkJustReverse = false, .lamAlef = LamAlefStyle::kLigature};

// The decoded text of a conversion's output bytes.
std::u16string OutputText(const std::string& bytes, const ConvertOptions& options) {
  if (options.chkJustReverse) return AnsiTo1256(bytes);
  return DecodeUtf16(std::string_view(bytes).substr(2), std::endian::little);
}

std::u16string Converted(std::u16string_view text, const ConvertOptions& options) {
  const std::string source = testing::MarkedUtf16Le(text);
  return OutputText(ConvertSubtitleBytes(source, options, "x"), options);
}

std::u16string Repeat(std::u16string_view unit, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// Two cues of plain Persian: 16 letters.
constexpr std::u16string_view kOriginal =
    u"1\n00:00:01,000 --> 00:00:02,000\n\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627\n\n"
    u"2\n00:00:03,000 --> 00:00:04,000\n\u06A9\u062A\u0627\u0628 \u062E\u0627\u0646\u0647\n";

// One cue of one word pair: 8 letters.
constexpr std::u16string_view kOneCue =
    u"1\n00:00:01,000 --> 00:00:02,000\n\u0633\u0644\u0627\u0645 \u0628\u0631\u0627\u062F\n";

// An English subtitle whose last cue is a 12-character credit line in presentation forms.
constexpr std::u16string_view kEnglishWithCredit =
    u"1\n00:00:01,000 --> 00:00:04,000\nWhere were you last night?\n\n"
    u"2\n00:00:05,000 --> 00:00:08,000\nI was at home, reading.\n\n"
    u"3\n00:00:09,000 --> 00:00:12,000\n\uFEE9\uFEE4\uFEA0\uFEAE\uFE97 "
    u"\uFEE6\uFEE4\uFEA3\uFEAE\uFEDF\uFE8D\n";

// Units are told apart by short cuts before the character tables: each counts as the tables say
// (outside the Arabic block and the presentation forms, a letter is a letter of another script).
TEST(ConvertedText, EveryUnitCountsAsItsGeneralCategorySays) {
  for (char32_t c = 1; c <= 0xFFFF; ++c) {
    if (c == u'<' || (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFC)) {
      continue;
    }
    const LetterCount count = CountLetters(std::u16string(1, static_cast<char16_t>(c)));
    const bool letter = UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(
                            static_cast<char16_t>(c)) <= UnicodeGeneralCategory::Lo;
    ASSERT_EQ(count.other, letter ? 1u : 0u) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(count.base + count.presentation, 0u) << std::hex << static_cast<unsigned>(c);
  }
  const LetterCount arabic = CountLetters(u"\u0628\u06CC\u06F1\u064E\u0620\uFE91\uFEFC");
  EXPECT_EQ(arabic.base, 2u);          // beh, Farsi yeh; not the digit nor the fatha
  EXPECT_EQ(arabic.other, 1u);         // U+0620 is a letter outside the base letters
  EXPECT_EQ(arabic.presentation, 2u);  // beh's initial form, the lam-alef ligature
}

TEST(ConvertedText, RuleOnSmallCases) {
  const std::u16string full = Converted(kOriginal, kFull);
  const std::u16string shape = Converted(kOriginal, kShape);
  const std::u16string form = u"\uFEB3";    // seen, initial form
  const std::u16string letter = u"\u0633";  // seen
  const struct {
    const char* what;
    std::u16string text;
    bool converted;
  } cases[] = {
      {"original", std::u16string(kOriginal), false},
      {"its full output", full, true},
      {"its shaping-only output", shape, true},
      {"its reverse-only output", Converted(kOriginal, kReverse), false},
      {"mixed: one cue converted, one not", full + u"\n" + std::u16string(kOriginal), false},
      {"English only", u"1\n00:00:01,000 --> 00:00:02,000\nHello, world\n", false},
      {"empty", u"", false},
      // A short converted file is judged: the minimum is of letters, and its edge is one short
      // word.
      {"three forms, nothing else", Repeat(form, 3), false},
      {"four forms, nothing else", Repeat(form, 4), true},
      {"one converted cue of eight letters", Converted(kOneCue, kFull), true},
      {"the same, shaped only", Converted(kOneCue, kShape), true},
      {"ten forms, five base letters", Repeat(form, 10) + Repeat(letter, 5), true},
      {"ten forms, six base letters", Repeat(form, 10) + Repeat(letter, 6), false},
      // The same rule when the forms come last, on lines of their own: the count may stop at a
      // line feed only once the rest could not tip it.
      {"ten base letters, then twenty forms", Repeat(letter, 10) + u"\n" + Repeat(form, 20), true},
      {"ten base letters, then nineteen forms", Repeat(letter, 10) + u"\n" + Repeat(form, 19),
       false},
      {"twenty forms a line after ten base letters",
       Repeat(letter, 10) + u"\n" + Repeat(form + u"\n", 20), true},
      // Letters of other scripts count against: a subtitle in another language with one credit
      // line in presentation forms is no converted text; a few Latin names in one are.
      {"ten forms, five Latin letters", Repeat(form, 10) + u"Hello", true},
      {"ten forms, six Latin letters", Repeat(form, 10) + u"Hello!a", false},
      {"English with a converted credit line", std::u16string(kEnglishWithCredit), false},
      {"converted with a Latin credit line", full + u"\nby Ali\n", true},
      // Markup tags hold no text; a '<' without a later '>' on its line is text.
      {"converted cue in colour tags",
       u"<font color=\"#ffff00\">" + Converted(kOneCue, kFull) + u"</font>", true},
      {"forms after a tag's words", u"<abcdef>" + Repeat(form, 8), true},
      {"forms after an unclosed '<'", u"<abcdef\n>" + Repeat(form, 8), false},
      // Arabic digits and punctuation are no letters; the ligature range's end counts.
      {"forms with Arabic digits and commas", Repeat(u"\uFEFC\u06F1\u060C", 10), true},
      {"forms outside the Arabic ranges", Repeat(u"\uFE6F\uFEFD\uFB4F", 10), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsConvertedText(c.text), c.converted) << c.what;
  }
  const LetterCount count = CountLetters(u"<i>" + std::u16string(kOriginal) + u"</i> OK");
  EXPECT_EQ(count.base, 16u);
  EXPECT_EQ(count.presentation, 0u);
  EXPECT_EQ(count.other, 2u);
}

using testing::CorpusDir;

// Checks one source and the outputs of every mode; prints base letters, presentation forms and
// their ratio, the margin the rule has on real text.
void CheckFile(const std::string& name, const std::string& bytes, bool mustConvert) {
  const std::u16string text = DecodeSubtitleText(bytes, name);
  const auto print = [&name](const char* what, std::u16string_view t) {
    const LetterCount c = CountLetters(t);
    std::printf(
        "[  FIGURES ] %-24s %-14s base %6zu  forms %6zu  other %5zu  share %s\n", name.c_str(),
        what, c.base, c.presentation, c.other,
        c.Letters() == 0 ? "-" : std::to_string(double(c.presentation) / c.Letters()).c_str());
  };
  print("original", text);
  EXPECT_FALSE(IsConvertedText(text)) << name;
  if (!mustConvert) return;
  const struct {
    const char* mode;
    ConvertOptions options;
    bool flagged;
  } modes[] = {{"full", kFull, true},
               {"full lam-alef", kFullLigature, true},
               {"full arabic", kFullArabic, true},
               {"shape", kShape, true},
               {"shape lam-alef", kShapeLigature, true},
               {"reverse", kReverse, false}};
  for (const auto& [mode, options, flagged] : modes) {
    const std::u16string out = OutputText(ConvertSubtitleBytes(bytes, options, name), options);
    print(mode, out);
    EXPECT_EQ(IsConvertedText(out), flagged) << name << " " << mode;
    if (flagged) {
      // A flagged output is refused by the conversion itself.
      ConversionReport report;
      const std::string again =
          options.chkJustReverse ? UnicodeTo1256(out) : testing::MarkedUtf16Le(out);
      ConvertSubtitleBytes(again, options, name, &report);
      EXPECT_TRUE(report.alreadyConverted) << name << " " << mode;
    }
  }
}

TEST(ConvertedText, NoOriginalOfTheCorpusIsFlaggedEveryOutputIs) {
  const fs::path dir = CorpusDir();
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".srt") continue;
    ++files;
    CheckFile(entry.path().filename().string(), testing::ReadBytes(entry.path()), true);
  }
  EXPECT_GT(files, 0);
}

TEST(ConvertedText, NoFixtureOriginalIsFlagged) {
  for (const char* name :
       {"persian.srt", "structure.srt", "enc-cp1256-mixed.srt", "enc-utf16be-crlf.srt",
        "enc-utf16le-cr.srt", "enc-utf8-crlf.srt", "enc-utf8bom-lf.srt", "nul.srt"}) {
    CheckFile(name, testing::Fixture(name), false);
  }
  // The expected outputs with enough letters to tell are flagged; the reverse-only ones never.
  for (const char* name : {"persian.full.expected", "persian.shape.expected"}) {
    EXPECT_TRUE(IsConvertedText(DecodeSubtitleText(testing::Fixture(name), name))) << name;
  }
  for (const char* name :
       {"persian.reverse.expected", "structure.reverse.expected", "enc.reverse.expected"}) {
    EXPECT_FALSE(IsConvertedText(AnsiTo1256(testing::Fixture(name)))) << name;
  }
}

}  // namespace
}  // namespace velorin
