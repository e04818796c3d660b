// SPDX-License-Identifier: MIT
// The device options: each changes exactly what it says, and the defaults change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

constexpr ConvertOptions kFull{};
constexpr ConvertOptions kShape{.chkReverse = false};
constexpr ConvertOptions kReverse{.chkJustReverse = true};

ConvertOptions With(ConvertOptions options, UnicodeEncoding encoding, bool windows1256) {
  options.encoding = encoding;
  options.reverseOnlyWindows1256 = windows1256;
  return options;
}

TEST(OutputEncoding, FollowsTheModeAndTheChoice) {
  using enum UnicodeEncoding;
  struct Case {
    ConvertOptions options;
    OutputEncoding expected;
  };
  const Case cases[] = {
      {kFull, OutputEncoding::kUtf16Le},
      {kShape, OutputEncoding::kUtf16Le},
      {kReverse, OutputEncoding::kWindows1256},
      {With(kFull, kUtf8Bom, true), OutputEncoding::kUtf8Bom},
      {With(kShape, kUtf8, true), OutputEncoding::kUtf8},
      {With(kReverse, kUtf8, true), OutputEncoding::kWindows1256},
      {With(kReverse, kUtf16Le, false), OutputEncoding::kUtf16Le},
      {With(kReverse, kUtf8Bom, false), OutputEncoding::kUtf8Bom},
      {With(kReverse, kUtf8, false), OutputEncoding::kUtf8},
      // Windows-1256 is for reverse only: the other modes write their Unicode encoding.
      {With(kFull, kUtf8, false), OutputEncoding::kUtf8},
      {With({.chkReverse = true, .chkJustReverse = true}, kUtf8, true),
       OutputEncoding::kWindows1256},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputEncodingOf(c.options), c.expected)
        << c.options.chkReverse << c.options.chkJustReverse << int(c.options.encoding)
        << c.options.reverseOnlyWindows1256;
  }
}

// One Persian line with a Farsi yeh and a music note, which Windows-1256 lacks: the same text in
// every encoding, only the bytes differ.
TEST(OutputEncoding, WritesTheSameTextInEachEncoding) {
  const std::string source =
      "1\n00:00:01,000 --> 00:00:02,000\n"
      "\xD9\x85\xDB\x8C \xE2\x99\xAA\n";  // "می ♪"
  const std::u16string head = u"1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  const std::u16string full = head + u"\u266A \uFEF0\uFEE3\r\n\r\n";  // shaped, right to left
  const std::u16string reversed = head + u"\u266A \u064A\u0645 \r\n\r\n";
  using enum UnicodeEncoding;
  struct Case {
    ConvertOptions options;
    std::string expected;
  };
  const Case cases[] = {
      {kFull, testing::MarkedUtf16Le(full)},
      {With(kFull, kUtf8Bom, true), "\xEF\xBB\xBF" + EncodeUtf8(full)},
      {With(kFull, kUtf8, true), EncodeUtf8(full)},
      {kReverse, "1\r\n00:00:01,000 --> 00:00:02,000\r\n? \xED\xE3 \r\n\r\n"},  // ♪ lacking: '?'
      {With(kReverse, kUtf16Le, false), testing::MarkedUtf16Le(reversed)},
      {With(kReverse, kUtf8Bom, false), "\xEF\xBB\xBF" + EncodeUtf8(reversed)},
      {With(kReverse, kUtf8, false), EncodeUtf8(reversed)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSubtitleBytes(source, c.options, "x"), c.expected)
        << int(OutputEncodingOf(c.options));
  }
  // No cue: just the mark.
  EXPECT_EQ(ConvertSubtitleBytes("", With(kShape, kUtf8Bom, true), "x"), "\xEF\xBB\xBF");
  EXPECT_EQ(ConvertSubtitleBytes("", With(kShape, kUtf8, true), "x"), "");
}

// Reverse only swaps the halves of a surrogate pair; UTF-8 cannot hold a lone half and writes
// U+FFFD for each, UTF-16 keeps the units as they are.
TEST(OutputEncoding, LoneSurrogates) {
  const std::u16string swapped =
      u"\xDE00\xD83D"
      u"a";
  EXPECT_EQ(EncodeText(swapped, OutputEncoding::kUtf8),
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(EncodeText(swapped, OutputEncoding::kUtf16Le), std::string("\x00\xDE\x3D\xD8"
                                                                       "a\x00",
                                                                       6));
  EXPECT_EQ(EncodeText(swapped, OutputEncoding::kWindows1256), "??a");
}

struct TextCase {
  ConvertOptions options;
  std::u16string text;
  std::u16string expected;
};

void ExpectConversions(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(ConvertText(c.text, c.options), c.expected)
        << "mode " << int(ModeOf(c.options)) << " letters " << int(c.options.letters) << " digits "
        << int(c.options.digits) << " lam-alef " << int(c.options.lamAlef) << " "
        << ::testing::PrintToString(EncodeUtf8(c.text));
  }
}

ConvertOptions Letters(ConvertOptions options, LetterStyle letters) {
  options.letters = letters;
  return options;
}
ConvertOptions Digits(ConvertOptions options, DigitStyle digits) {
  options.digits = digits;
  return options;
}
ConvertOptions LamAlef(ConvertOptions options, LamAlefStyle lamAlef) {
  options.lamAlef = lamAlef;
  return options;
}

// "يكة ھو": Arabic yeh, kaf, teh marbuta; heh doachashmee, waw.
TEST(LetterStyle, ArabicKeepsTheLettersAsTypedAndShapesThem) {
  const std::u16string text = u"\u064A\u0643\u0629 \u06BE\u0648";
  using enum LetterStyle;
  ExpectConversions({
      // Persian: Farsi yeh, keheh and heh forms (teh marbuta becomes heh).
      {Letters(kShape, kPersian), text, u"\uFBFE\uFB91\uFEEA \uFEEB\uFEEE"},
      // initial yeh given back as FEF3
      {Letters(kFull, kPersian), text, u"\uFEEE\uFEEB \uFEEA\uFB91\uFEF3"},
      // By default the letters follow the text, which shows no Persian: as typed.
      {kShape, text, u"\uFEF3\uFEDC\uFE94 \uFBAC\uFEEE"},
      // Arabic: yeh, kaf, teh marbuta and heh doachashmee in their own forms.
      {Letters(kShape, kArabic), text, u"\uFEF3\uFEDC\uFE94 \uFBAC\uFEEE"},
      {Letters(kFull, kArabic), text, u"\uFEEE\uFBAC \uFE94\uFEDC\uFEF3"},
      // Letters that need no substitution are the same in both styles.
      {Letters(kShape, kArabic), u"\u0633\u0644\u0627\u0645", u"\uFEB3\uFEE0\uFE8E\uFEE1"},
      // Reverse only never substitutes; its Farsi yeh replacement stays.
      {Letters(kReverse, kArabic), u"\u064A\u06CC\u0643", u"\u0643\u064A\u064A "},
  });
}

TEST(DigitStyle, ChangesTheConvertedDigitsOnlyNotTheirOrder) {
  // "سلام 12 و 345": the numbers stay blocks in logical order at their visual places.
  const std::u16string text = u"\u0633\u0644\u0627\u0645 12 \u0648 345";
  const std::u16string full = u"345 \uFEED 12 \uFEE1\uFE8E\uFEE0\uFEB3";
  const auto digits = [](std::u16string s, char16_t zero) {
    for (char16_t& c : s) {
      if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(zero + (c - u'0'));
    }
    return s;
  };
  using enum DigitStyle;
  ExpectConversions({
      {kFull, text, digits(full, u'\u0660')},
      {Digits(kFull, kPersian), text, digits(full, u'\u06F0')},
      {Digits(kFull, kKeep), text, full},
      {kShape, u"a 19", u"a \u0661\u0669"},
      {Digits(kShape, kPersian), u"a 19", u"a \u06F1\u06F9"},
      {Digits(kShape, kKeep), u"a 19", u"a 19"},
      // Digits typed in either Eastern script stay as typed.
      {Digits(kShape, kKeep), u"\u0661\u06F2", u"\u0661\u06F2"},
      {Digits(kShape, kPersian), u"\u0661\u06F2", u"\u0661\u06F2"},
      // Full reversal leaves pieces without Arabic script alone; reverse only never converts.
      {Digits(kFull, kPersian), u"12", u"12"},
      {Digits(kReverse, kPersian), u"12", u"21 "},
  });
}

TEST(LamAlefStyle, LigatureJoinsLamAndAlefIntoOneCharacter) {
  // "لا سلام لآ لأ إلإ" and a typed ligature U+FEFB.
  const std::u16string text =
      u"\u0644\u0627 \u0633\u0644\u0627\u0645 \u0644\u0622 \u0644\u0623 \u0625\u0644\u0625";
  using enum LamAlefStyle;
  ExpectConversions({
      {kShape, text,
       u"\uFEDF\uFE8E \uFEB3\uFEE0\uFE8E\uFEE1 \uFEDF\uFE82 \uFEDF\uFE84 \uFE87\uFEDF\uFE88"},
      {LamAlef(kShape, kLigature), text, u"\uFEFB \uFEB3\uFEFC\uFEE1 \uFEF5 \uFEF7 \uFE87\uFEF9"},
      {kFull, text,
       u"\uFE88\uFEDF\uFE87 \uFE84\uFEDF \uFE82\uFEDF \uFEE1\uFE8E\uFEE0\uFEB3 \uFE8E\uFEDF"},
      {LamAlef(kFull, kLigature), text, u"\uFEF9\uFE87 \uFEF7 \uFEF5 \uFEE1\uFEFC\uFEB3 \uFEFB"},
      // A typed ligature: two letters by default, kept whole with the ligature style.
      {kShape, u"\uFEFB", u"\uFE8D\uFEDD"},
      {LamAlef(kShape, kLigature), u"\uFEFB", u"\uFEFB"},
      // Lam and alef that do not join (a mark between, a final lam) stay two characters.
      {LamAlef(kShape, kLigature), u"\u0644\u0651\u0627",
       ConvertText(u"\u0644\u0651\u0627", kShape)},
      {LamAlef(kFull, kLigature), u"\u0633\u0644 \u0627",
       ConvertText(u"\u0633\u0644 \u0627", kFull)},
      // Reverse only does not shape: nothing to join.
      {LamAlef(kReverse, kLigature), u"\u0644\u0627", u"\u0627\u0644 "},
  });
}

// Reverse only writes the same text with every letter, digit and lam-alef style.
TEST(DeviceOptions, ReverseOnlyTextIsTheSameInEveryStyle) {
  const std::u16string text = u"\u064A\u06CC\u0643\u0644\u0627 12 \uFEFB";
  const std::u16string expected = ConvertText(text, kReverse);
  for (const LetterStyle letters : {LetterStyle::kPersian, LetterStyle::kArabic}) {
    for (const DigitStyle digits :
         {DigitStyle::kArabicIndic, DigitStyle::kPersian, DigitStyle::kKeep}) {
      for (const LamAlefStyle lamAlef : {LamAlefStyle::kSeparate, LamAlefStyle::kLigature}) {
        const ConvertOptions options{
            .chkJustReverse = true, .letters = letters, .digits = digits, .lamAlef = lamAlef};
        EXPECT_EQ(ConvertText(text, options), expected);
      }
    }
  }
}

}  // namespace
}  // namespace velorin
