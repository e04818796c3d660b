// SPDX-License-Identifier: MIT
// Hebrew: visual order for screens without right-to-left support, checked against FriBidi's
// visual order; telling visual from logical Hebrew; and the way back.
#include <fribidi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/hebrew_order.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_detect.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

// Lines written for these tests: Hebrew alone, with Latin words, numbers, brackets, quotes.
const std::u16string kLines[] = {
    u"שלום, מה שלומך?",
    u"אני לא יודע איפה הוא גר.",
    u"- תן לי את המפתח!",
    u"המכונית של דני עומדת ליד הבית ברחוב 12.",
    u"יש לי 3 ילדים ו-2 כלבים.",
    u"(זה לא נכון) אמרתי לך [פעמיים].",
    u"הפגישה בשעה 10:30 אצל Google בתל אביב.",
    u"הוא אמר \"Hello world\" ויצא מהחדר.",
    u"המחיר הוא 25.50 ש\"ח, לא 30%.",
    u"iPhone 15 הוא הטלפון החדש שלי",
    u"ראיתי את הסרט Star Wars 4 פעמים!",
    u"מה? אתה בטוח... אין מצב!",
    u"ירושלים, 1967 - שנה של שינוי",
    u"שמי דן; אני גר בחיפה: רחוב הגפן 7/3.",
};

std::u16string FriBidiVisual(std::u16string_view line) {
  std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(logical.size() + 1);
  FriBidiParType base = FRIBIDI_PAR_RTL;
  fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &base,
                  visual.data(), nullptr, nullptr, nullptr);
  return std::u16string(visual.begin(), visual.begin() + static_cast<std::ptrdiff_t>(line.size()));
}

std::string Utf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

TEST(HebrewVisual, MatchesFriBidiForLinesWithoutMarks) {
  const ConvertOptions defaults;
  for (const std::u16string& line : kLines) {
    EXPECT_EQ(Utf8(ConvertText(line, defaults)), Utf8(FriBidiVisual(line))) << Utf8(line);
  }
}

TEST(HebrewVisual, DigitsStayAsTypedInEveryDigitStyle) {
  for (const DigitStyle digits : {DigitStyle::kArabicIndic, DigitStyle::kPersian}) {
    ConvertOptions options;
    options.digits = digits;
    EXPECT_EQ(ConvertText(u"ברחוב 12", options), u"12 בוחרב");
  }
}

// Each letter keeps its points and cantillation marks beside it, on the side harakat stay on
// (just before the letter in the visual text: the letter and its marks are reversed as one).
TEST(HebrewVisual, PointsStayWithTheirLettersAsHarakatDo) {
  const ConvertOptions defaults;
  for (const std::u16string& pointed : {std::u16string(u"שָׁלוֹם"), std::u16string(u"בְּרֵאשִׁ֑ית")}) {
    EXPECT_EQ(ConvertText(pointed, defaults), std::u16string(pointed.rbegin(), pointed.rend()));
  }
  // Fatha (U+064E) on beh: the mark comes just before its letter's form.
  const std::u16string harakat = ConvertText(u"بَ", defaults);
  ASSERT_EQ(harakat.size(), 2u);
  EXPECT_EQ(harakat[0], u'\u064E');
}

std::string SubtitleOf(const std::vector<std::u16string>& lines) {
  std::u16string text;
  int n = 0;
  for (const auto& line : lines) {
    ++n;
    std::u16string number;
    for (const char c : std::to_string(n)) number.push_back(static_cast<char16_t>(c));
    text += number + u"\r\n00:00:01,000 --> 00:00:02,000\r\n" + line + u"\r\n\r\n";
  }
  return EncodeUtf8(text);
}

TEST(HebrewOrder, VisualAndLogicalTextAreToldApart) {
  std::vector<std::u16string> logical(std::begin(kLines), std::end(kLines));
  std::u16string logicalText, visualText;
  for (const auto& line : logical) {
    logicalText += line + u"\n";
    visualText += ConvertText(line, {}) + u"\n";
  }
  const HebrewOrderEvidence inLogical = CountHebrewOrder(logicalText);
  const HebrewOrderEvidence inVisual = CountHebrewOrder(visualText);
  EXPECT_EQ(inLogical.visual, 0u);
  EXPECT_GE(inLogical.logical, kVisualHebrewMinimumWords);
  EXPECT_EQ(inVisual.logical, 0u);
  EXPECT_EQ(inVisual.visual, inLogical.logical);
  EXPECT_FALSE(IsVisualHebrew(logicalText));
  EXPECT_TRUE(IsVisualHebrew(visualText));
  // Too little to tell: left as logical.
  EXPECT_FALSE(IsVisualHebrew(ConvertText(u"שלום", {})));
}

TEST(HebrewOrder, ConvertedFilesAreRefusedAndTurnBack) {
  const std::string original = SubtitleOf({std::begin(kLines), std::end(kLines)});
  ConversionReport report;
  const std::string converted = ConvertSubtitleBytes(original, {}, "he.srt", &report);
  EXPECT_FALSE(report.alreadyConverted);
  ConvertSubtitleBytes(converted, {}, "he.srt", &report);
  EXPECT_TRUE(report.alreadyConverted);

  const DetectedConversion detected = DetectConversion(DecodeSubtitleText(converted, "he.srt"));
  EXPECT_TRUE(detected.converted);
  EXPECT_EQ(ModeOf(detected.options), ConvertMode::FullReversal);

  UnconversionReport back;
  const std::string plain = UnconvertSubtitleBytes(converted, {}, false, "he.srt", &back);
  EXPECT_EQ(back.keptLines, 0u);
  std::u16string expected;
  DecodeUtf8(original, expected);
  EXPECT_EQ(DecodeSubtitleText(plain, "he.srt"), expected);

  // Any target from the TV file: its lines are read as TV lines, not as traditional ones.
  ConvertOptions toPlain;
  toPlain.target = Target::kPlain;
  toPlain.encoding = UnicodeEncoding::kUtf8;
  const std::string retargeted = ConvertSubtitleBytes(converted, toPlain, "he.srt", &report);
  EXPECT_EQ(report.found.kind, TextKind::kTvFull);
  EXPECT_EQ(DecodeSubtitleText(retargeted, "he.srt"), expected);
}

}  // namespace
}  // namespace velorin
