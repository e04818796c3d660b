// SPDX-License-Identifier: MIT
// The letter style `auto`: Persian letters for Persian text, letters as typed for every other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "corpus_dir.h"
#include "folded_text.h"
#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

std::u16string Repeated(std::u16string_view unit, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

ConvertOptions WithLetters(LetterStyle letters) {
  ConvertOptions options;
  options.letters = letters;
  return options;
}

TEST(LettersShownBy, PersianOnlyForTextThatShowsPersian) {
  const std::u16string arabicProse = Repeated(u"ذهبت إلى المدرسة في الصباح. ", 12);
  const struct {
    std::u16string text;
    LetterStyle expected;
  } cases[] = {
      {u"من نمی‌دانم چرا رفت.", LetterStyle::kPersian},
      // Typed on an Arabic keyboard (Arabic yeh and kaf), but پ and گ say Persian.
      {u"پدرم گفت كه مي آيد", LetterStyle::kPersian},
      {u"في الحديقة", LetterStyle::kArabic},
      {u"هو هنا", LetterStyle::kArabic},  // letters both languages share: as typed
      // A Persian name in a long Arabic text stays a borrowing.
      {arabicProse + u"قال پرويز", LetterStyle::kArabic},
      {u"یہ میرا گھر ہے", LetterStyle::kArabic},                // Urdu: ہ ے are not Persian
      {u"ئەمە ماڵی منە و ڕێگاکە دوورە", LetterStyle::kArabic},  // Sorani
      {u"Hello, world", LetterStyle::kArabic},
      {u"שלום עולם", LetterStyle::kArabic},
      {u"", LetterStyle::kArabic},
      // Presentation forms count as their letters: گ (U+FB92), ی (U+FBFC).
      {u"\uFB92\uFEE0\uFBFC", LetterStyle::kPersian},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LettersShownBy(c.text), c.expected) << EncodeUtf8(c.text);
  }
}

TEST(LettersAuto, TheDefaultFollowsTheLine) {
  const ConvertOptions defaults;
  ASSERT_EQ(defaults.letters, LetterStyle::kAuto);
  const std::u16string arabic = u"في الحديقة";
  const std::u16string persian = u"گفتم كه مي‌آيم";
  EXPECT_EQ(ConvertTextLine(arabic, defaults),
            ConvertTextLine(arabic, WithLetters(LetterStyle::kArabic)));
  EXPECT_NE(ConvertTextLine(arabic, defaults),
            ConvertTextLine(arabic, WithLetters(LetterStyle::kPersian)));
  EXPECT_EQ(ConvertTextLine(persian, defaults),
            ConvertTextLine(persian, WithLetters(LetterStyle::kPersian)));
  // A forced style wins over what the text shows.
  EXPECT_EQ(ConvertTextLine(arabic, WithLetters(LetterStyle::kPersian)),
            ConvertText(arabic, WithLetters(LetterStyle::kPersian)));
}

TEST(LettersAuto, OneStyleForAWholeFile) {
  // The first cue alone would read as Arabic; the file is Persian, and so is every cue.
  const std::string file =
      "1\n00:00:01,000 --> 00:00:02,000\nمي‌آيد\n\n"
      "2\n00:00:03,000 --> 00:00:04,000\nپدر و مادرم اینجا هستند\n";
  ConversionReport report;
  const std::string out = ConvertSubtitleBytes(file, {}, "x.srt", &report);
  EXPECT_EQ(report.letters, LetterStyle::kPersian);
  EXPECT_EQ(out, ConvertSubtitleBytes(file, WithLetters(LetterStyle::kPersian), "x.srt"));

  const std::string arabic = "1\n00:00:01,000 --> 00:00:02,000\nفي الحديقة\n";
  ConvertSubtitleBytes(arabic, {}, "a.srt", &report);
  EXPECT_EQ(report.letters, LetterStyle::kArabic);
  ConvertSubtitleBytes(arabic, WithLetters(LetterStyle::kPersian), "a.srt", &report);
  EXPECT_EQ(report.letters, LetterStyle::kPersian);
}

std::size_t CountOf(std::u16string_view text, char16_t letter) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), letter));
}

// Persian files convert exactly as with Persian letters (the conversion they always had);
// Arabic files keep every teh marbuta and yeh they were typed with.
TEST(LettersAuto, CorpusFilesKeepTheirLetters) {
  const auto dir = testing::CorpusDir();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".srt") continue;
    const std::string bytes = testing::ReadBytes(entry.path());
    for (const ConvertMode mode : {ConvertMode::FullReversal, ConvertMode::ShapingOnly}) {
      ConvertOptions options;
      SetMode(options, mode);
      ConversionReport report;
      const std::string out = ConvertSubtitleBytes(bytes, options, name, &report);
      if (name.starts_with("fa-")) {
        EXPECT_EQ(report.letters, LetterStyle::kPersian) << name;
        options.letters = LetterStyle::kPersian;
        EXPECT_EQ(out, ConvertSubtitleBytes(bytes, options, name)) << name;
      } else if (name.starts_with("ar-")) {
        EXPECT_EQ(report.letters, LetterStyle::kArabic) << name;
        const std::u16string source = testing::Folded(DecodeSubtitleText(bytes, name), true);
        const std::u16string written = testing::Folded(DecodeSubtitleText(out, name), true);
        for (const char16_t letter : {u'\u0629', u'\u064A', u'\u0643'}) {
          EXPECT_GT(CountOf(source, letter), 0u) << name;
          EXPECT_EQ(CountOf(written, letter), CountOf(source, letter)) << name;
        }
      }
    }
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace velorin
