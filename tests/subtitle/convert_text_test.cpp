// SPDX-License-Identifier: MIT
#include "velorin/subtitle/convert_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velorin {
namespace {

using namespace std::string_literals;

constexpr ConvertOptions kFull{};
constexpr ConvertOptions kShape{.chkReverse = false, .chkJustReverse = false};
constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

TEST(ConvertText, ModeFollowsTheOptions) {
  EXPECT_EQ(ModeOf(kFull), ConvertMode::FullReversal);
  EXPECT_EQ(ModeOf(kShape), ConvertMode::ShapingOnly);
  EXPECT_EQ(ModeOf(kReverse), ConvertMode::ReverseOnly);
  EXPECT_EQ(ModeOf({.chkReverse = true, .chkJustReverse = true}), ConvertMode::ReverseOnly);
}

TEST(ConvertText, EmptyGivesEmptyInEveryMode) {
  for (const ConvertOptions& options : {kFull, kShape, kReverse}) {
    EXPECT_EQ(ConvertText(u"", options), u"");
  }
}

// U+200E, U+200F and U+202A..U+202E never reach full-reversal or reverse-only output; shaping
// only keeps them for devices that do their own bidi.
TEST(ConvertText, DirectionalFormattingCharactersLeaveFullAndReverseOutput) {
  const std::u16string all = u"\u200E\u200F\u202A\u202B\u202C\u202D\u202E";
  for (const ConvertOptions& options : {kFull, kReverse}) {
    EXPECT_EQ(ConvertText(all, options), u"") << "a piece left empty gives empty text";
    EXPECT_EQ(ConvertText(u"\u202B", options), u"");
  }
  EXPECT_EQ(ConvertText(u"\u202Bab\u200Fc\u202C", kFull), u"abc");
  EXPECT_EQ(ConvertText(u"\u202Bab\u200Fc\u202C", kReverse), u"cba ");
  EXPECT_EQ(ConvertText(u"\u202B\u0645\u06CC\u200E", kReverse), u"\u064A\u0645 ");
  // With Arabic script the engine sees the piece without them.
  EXPECT_EQ(ConvertText(u"\u202B\u0633\u0644\u0627\u0645\u202C", kFull),
            ConvertText(u"\u0633\u0644\u0627\u0645", kFull));
  EXPECT_EQ(ConvertText(u"\u202E\u0633\u0644\u0627\u0645 abc\u202C", kFull),
            ConvertText(u"\u0633\u0644\u0627\u0645 abc", kFull));
  EXPECT_EQ(ConvertText(all, kShape), all);
  EXPECT_EQ(ConvertText(u"\u202Bab\u200F", kShape), u"\u202Bab\u200F");
  // Neighbours of the set stay: ZWNJ, ZWJ, U+2029 and U+202F.
  EXPECT_EQ(ConvertText(u"a\u200C\u200D\u2029\u202F", kFull), u"a\u200C\u200D\u2029\u202F");
  EXPECT_EQ(ConvertText(u"\u200Da\u202F", kReverse), u"\u202Fa\u200D ");
}

TEST(ConvertText, ReverseOnlyReversesUnitsReplacesFarsiYehAndAppendsASpace) {
  EXPECT_EQ(ConvertText(u" de", kReverse), u"ed  ");
  EXPECT_EQ(ConvertText(u"\u0645\u06CC\u0631\u06CC", kReverse), u"\u064A\u0631\u064A\u0645 ");
  // A surrogate pair comes out with its halves swapped.
  EXPECT_EQ(ConvertText(u"a\U0001F600", kReverse),
            u"\xDE00\xD83D"
            u"a "s);
}

TEST(ConvertText, FullReversalCopiesPiecesWithoutArabicScript) {
  for (const std::u16string_view text :
       {u"Hello, world!", u"123 (4)", u"\u06F1\u06F2\u0661", u"<<x>>"}) {
    EXPECT_EQ(ConvertText(text, kFull), text);
  }
}

// Lines traced by hand through letter substitution, shaping and visual order.
// "سلام دنیا": seen initial, lam medial, alef final, meem isolated; dal isolated (it joins
// nothing forward), noon initial, yeh medial (U+FBFF, given back as U+FEF4 by the last letter
// substitution), alef final. Right to left, so the words and letters come out reversed.
TEST(ConvertText, FullReversalShapesAndReordersPersian) {
  EXPECT_EQ(ConvertText(u"\u0633\u0644\u0627\u0645", kFull), u"\uFEE1\uFE8E\uFEE0\uFEB3");
  EXPECT_EQ(ConvertText(u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627", kFull),
            u"\uFE8E\uFEF4\uFEE7\uFEA9 \uFEE1\uFE8E\uFEE0\uFEB3");
  // A number keeps its logical order as a block, shaped into Arabic-Indic digits, at the left
  // end of a right-to-left line.
  EXPECT_EQ(ConvertText(u"\u0633\u0644\u0627\u0645 123", kFull),
            u"\u0661\u0662\u0663 \uFEE1\uFE8E\uFEE0\uFEB3");
}

TEST(ConvertText, ShapingOnlyKeepsLogicalOrder) {
  EXPECT_EQ(ConvertText(u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627", kShape),
            u"\uFEB3\uFEE0\uFE8E\uFEE1 \uFEA9\uFEE7\uFBFF\uFE8E");
  EXPECT_EQ(ConvertText(u"abc 123", kShape), u"abc \u0661\u0662\u0663");
  EXPECT_EQ(ConvertText(u"\u0628\u0628\u0628", kShape), u"\uFE91\uFE92\uFE90");
}

}  // namespace
}  // namespace velorin
