// SPDX-License-Identifier: MIT
// The output style: each knob changes only the code points it names, and the default style is
// the engine's own output.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "text_generator.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/output_style.h"

namespace velorin {
namespace {

OutputStyle LettersOff() {
  OutputStyle style;
  style.substituteLetters = false;
  return style;
}

OutputStyle Digits(char16_t zero) {
  OutputStyle style;
  style.digitZero = zero;
  return style;
}

OutputStyle Ligature() {
  OutputStyle style;
  style.lamAlefLigature = true;
  return style;
}

// Complete reversal (shaping, prefix control, mirroring), right-to-left unless asked.
std::u16string Visual(std::u16string_view text, const OutputStyle& style, bool ltr = false) {
  return NBidi::LogicalToVisual(text, true, true, ltr, false, true, style);
}

struct LetterCase {
  const char* name;
  std::u16string input;
  bool ltr;
  std::u16string substituted;  // default style
  std::u16string asTyped;      // substituteLetters = false
};

TEST(OutputStyle, LettersAsTyped) {
  const std::vector<LetterCase> cases = {
      // Arabic kaf stays kaf instead of keheh.
      {"ArabicKaf", u"\u0643\u0627", false, u"\uFE8E\uFB90", u"\uFE8E\uFEDB"},
      {"ArabicKafLeftToRight", u"\u0643\u0627", true, u"\uFE8E\uFB90", u"\uFE8E\uFEDB"},
      // Teh marbuta keeps its own isolated form instead of heh's.
      {"TehMarbuta", u"\u0629", false, u"\uFEE9", u"\uFE93"},
      // Arabic yeh is shaped as Arabic yeh, not as Farsi yeh.
      {"ArabicYeh", u"\u0628\u064A", false, u"\uFEF0\uFE91", u"\uFEF2\uFE91"},
      // Farsi yeh's medial form is written as shaping gives it (no output substitution).
      {"FarsiYehMedial", u"\u0628\u06CC\u0628", false, u"\uFE90\uFEF4\uFE91",
       u"\uFE90\uFBFF\uFE91"},
      // Heh doachashmee and its presentation forms stay heh doachashmee.
      {"HehDoachashmee", u"\u06BE\u0628", false, u"\uFE90\uFEEB", u"\uFE90\uFBAC"},
      {"HehDoachashmeeForm", u"\u0628\uFBAA", false, u"\uFEEA\uFE91", u"\uFBAB\uFE91"},
      // Letters outside the table are untouched either way.
      {"OtherLetters", u"\u0633\u0644\u0627\u0645", false, u"\uFEE1\uFE8E\uFEE0\uFEB3",
       u"\uFEE1\uFE8E\uFEE0\uFEB3"},
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Visual(c.input, OutputStyle{}, c.ltr), c.substituted);
    EXPECT_EQ(Visual(c.input, LettersOff(), c.ltr), c.asTyped);
  }
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0643\u0627 \u064A", LettersOff()),
            u"\uFEDB\uFE8E \uFEF1");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0643\u0627 \u064A"), u"\uFB90\uFE8E \uFBFC");
}

struct DigitCase {
  const char* name;
  std::u16string input;
  bool shaping;
  std::u16string arabicIndic;  // default style
  std::u16string persian;      // digitZero U+06F0
  std::u16string ascii;        // digitZero '0'
};

TEST(OutputStyle, DigitsWrittenInTheStyleInTheSameOrder) {
  const std::vector<DigitCase> cases = {
      {"ShapedNumberBetweenWords", u"\u062F\u0631 25 \u0633\u0627\u0644", true,
       u"\uFEDD\uFE8E\uFEB3 \u0662\u0665 \uFEAD\uFEA9",
       u"\uFEDD\uFE8E\uFEB3 \u06F2\u06F5 \uFEAD\uFEA9", u"\uFEDD\uFE8E\uFEB3 25 \uFEAD\uFEA9"},
      // Unshaped: the visual pass converts the Arabic-number run.
      {"UnshapedArabicNumberRun", u"\u0628 12", false, u"\u0661\u0662 \u0628",
       u"\u06F1\u06F2 \u0628", u"12 \u0628"},
      // Persian digits are European numbers to the rules; these stay Arabic numbers.
      {"NumberBeforeLatinJoinsIt", u"\u0628 12ab", true, u"\u0661\u0662ab \uFE8F",
       u"\u06F1\u06F2ab \uFE8F", u"12ab \uFE8F"},
      {"SeparatorAndTerminator", u"a 12 \u0628 3.5%", true, u"%\u0663.\u0665 \uFE8F \u0661\u0662 a",
       u"%\u06F3.\u06F5 \uFE8F \u06F1\u06F2 a", u"%3.5 \uFE8F 12 a"},
      // Digits typed as Arabic-Indic or Persian are not the engine's to restyle.
      {"TypedDigitsStay", u"\u06F1\u0661 3", true, u"\u0663 \u06F1\u0661", u"\u06F3 \u06F1\u0661",
       u"3 \u06F1\u0661"},
      // Latin text without Arabic letters keeps its ASCII digits in every style.
      {"NoArabic", u"ab 12", true, u"ab 12", u"ab 12", u"ab 12"},
  };
  for (const DigitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto visual = [&](char16_t zero) {
      return NBidi::LogicalToVisual(c.input, c.shaping, true, false, false, true, Digits(zero));
    };
    EXPECT_EQ(visual(u'\u0660'), c.arabicIndic);
    EXPECT_EQ(visual(u'\u06F0'), c.persian);
    EXPECT_EQ(visual(u'0'), c.ascii);
  }
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0628 12 \u06F3", Digits(u'\u06F0')),
            u"\uFE8F \u06F1\u06F2 \u06F3");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0628 12 \u0663", Digits(u'0')), u"\uFE8F 12 \u0663");
}

TEST(OutputStyle, OtherDigitZeroRefused) {
  EXPECT_THROW(Visual(u"1", Digits(u'\u0661')), std::invalid_argument);
  EXPECT_THROW(NBidi::PerformArabicShaping(u"1", Digits(u'a')), std::invalid_argument);
  EXPECT_THROW(Visual(u"", Digits(u'1')), std::invalid_argument);
}

TEST(OutputStyle, LamAlefLigatureKeptWhole) {
  EXPECT_EQ(Visual(u"\uFEFB", OutputStyle{}), u"\uFEDD\uFE8D");
  EXPECT_EQ(Visual(u"\uFEFB", Ligature()), u"\uFEFB");
  EXPECT_EQ(Visual(u"\u0628\uFEFB", Ligature()), u"\uFEFB\uFE8F");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\uFEFB"), u"\uFE8D\uFEDD");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\uFEFB\n\uFEFB", Ligature()), u"\uFEFB\uFEFB");
  // Lam and alef typed separately are two characters in either style.
  EXPECT_EQ(Visual(u"\u0644\u0627", Ligature()), u"\uFE8E\uFEDF");
}

// Generated text with every entry point flag: the default style is the existing forms, and a
// digit style changes nothing but the digits the default writes as U+0660..U+0669 (the input
// has none of those itself, so each comes from an ASCII digit).
TEST(OutputStyle, StylesAgainstTheDefaultOnGeneratedText) {
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    testing::TextGenerator gen(seed);
    std::u16string text = seed % 2 ? gen.Text(1 + seed % 30, seed % 3 == 0) : gen.DenseText(40);
    const unsigned flags = gen.Next(32);
    const bool shaping = flags & 1, force = flags & 2, ltr = flags & 4, kamel = flags & 8,
               mirror = flags & 16;
    SCOPED_TRACE(seed);
    const auto visual = [&](const OutputStyle& style) {
      return NBidi::LogicalToVisual(text, shaping, force, ltr, kamel, mirror, style);
    };
    ASSERT_EQ(visual(OutputStyle{}),
              NBidi::LogicalToVisual(text, shaping, force, ltr, kamel, mirror, false));
    ASSERT_EQ(visual(Ligature()),
              NBidi::LogicalToVisual(text, shaping, force, ltr, kamel, mirror, true));
    ASSERT_EQ(NBidi::PerformArabicShaping(text, OutputStyle{}), NBidi::PerformArabicShaping(text));

    for (char16_t& c : text) {
      if (c >= 0x0660 && c <= 0x0669) c = u'7';
    }
    const std::u16string visualDefault = visual(OutputStyle{});
    const std::u16string shapedDefault = NBidi::PerformArabicShaping(text);
    for (const char16_t zero : {u'\u06F0', u'0'}) {
      const auto restyle = [zero](std::u16string s) {
        for (char16_t& c : s) {
          if (c >= 0x0660 && c <= 0x0669) c = static_cast<char16_t>(zero + (c - 0x0660));
        }
        return s;
      };
      ASSERT_EQ(visual(Digits(zero)), restyle(visualDefault));
      ASSERT_EQ(NBidi::PerformArabicShaping(text, Digits(zero)), restyle(shapedDefault));
    }
  }
}

}  // namespace
}  // namespace velorin
