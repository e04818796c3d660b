// SPDX-License-Identifier: MIT
// Complete-reversal conversions traced by hand: shaping, reordering, final substitution, the
// index values and the char lengths that the ten-argument entry point hands back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/nbidi.h"

namespace velorin {
namespace {

struct Reversal {
  const char* name;
  std::u16string input;
  bool convertToOneChar;
  std::u16string visual;
  arrint indexes;
  arrint lengths;
};

// Every paragraph starts with an RLE, which takes the last logical index slot's place when the
// controls are removed: the removed entries are those at the control's visual position.
const std::vector<Reversal> kReversals = {
    {"SentenceWithFullStop",
     u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627.",
     false,
     // . alef(fin) yeh(med, substituted FBFF->FEF4) noon(ini) dal space meem alef lam seen
     u".\uFE8E\uFEF4\uFEE7\uFEA9 \uFEE1\uFE8E\uFEE0\uFEB3",
     {1, 10, 9, 8, 7, 6, 5, 4, 3, 2},
     arrint(10, 0)},
    {"EnglishWordKeepsItsOrder",
     u"\u0628\u0627 Ali \u0631\u0641\u062A",
     false,
     u"\uFE96\uFED3\uFEAD Ali \uFE8E\uFE91",
     {1, 10, 9, 8, 7, 6, 5, 4, 3, 2},
     arrint(10, 0)},
    {"AsciiDigitsBecomeOneArabicBlock",
     u"\u062F\u0631 25 \u0633\u0627\u0644",
     false,
     u"\uFEDD\uFE8E\uFEB3 \u0662\u0665 \uFEAD\uFEA9",
     {1, 9, 8, 7, 6, 5, 4, 3, 2},
     arrint(9, 0)},
    {"ThreeSpacesBetweenPersianWords",
     u"\u0628\u0627   \u062A\u0648",
     false,
     u"\uFEEE\uFE97   \uFE8E\uFE91",
     {1, 7, 6, 5, 4, 3, 2},
     arrint(7, 0)},
    {"TwoSpacesBetweenLatinWordsStayInTheirBlock",
     u"\u0628\u0647 ab  cd \u0631\u0648",
     false,
     u"\uFEED\uFEAD ab  cd \uFEEA\uFE91",
     {1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2},
     arrint(12, 0)},
    {"BracketsMirrored",
     u"(\u0633\u0644\u0627\u0645)",
     false,
     u"(\uFEE1\uFE8E\uFEE0\uFEB3)",
     {1, 6, 5, 4, 3, 2},
     arrint(6, 0)},
    {"FinalYehSubstituted",
     u"\u062E\u0648\u0628\u06CC",
     false,
     u"\uFEF0\uFE91\uFEEE\uFEA7",
     {1, 4, 3, 2},
     arrint(4, 0)},
    {"LamAlefLigatureExpanded", u"\uFEFB", false, u"\uFEDD\uFE8D", {1, 1}, {0, 0}},
    {"LamAlefLigatureKeptWhole", u"\uFEFB", true, u"\uFEFB", {1}, {0}},
    // The second unit of the expanded ligature (char length 1) lowers the values after it.
    {"ExpandedLigatureShiftsIndexes",
     u"\uFEFB\u0628",
     false,
     u"\uFE90\uFEDF\uFE8D",
     {1, 2, 2},
     {0, 0, 1}},
    // The Arabic-number run before a Latin letter joins the left-to-right block as it is.
    {"ArabicNumberBeforeLatinJoinsIt",
     u"\u0628 12ab",
     false,
     u"\u0661\u0662ab \uFE8F",
     {1, 6, 5, 4, 3, 2},
     arrint(6, 0)},
};

TEST(FullReversal, HandTracedLines) {
  for (const Reversal& r : kReversals) {
    SCOPED_TRACE(r.name);
    arrint indexes{99};
    arrint lengths{99};
    const std::u16string visual = NBidi::LogicalToVisual(
        r.input, true, true, false, false, true, false, indexes, lengths, r.convertToOneChar);
    EXPECT_EQ(visual, r.visual);
    EXPECT_EQ(indexes, r.indexes);
    EXPECT_EQ(lengths, r.lengths);
    EXPECT_EQ(NBidi::LogicalToVisual(r.input, true, true, false, false, true, r.convertToOneChar),
              r.visual);
  }
}

// Two paragraphs: "salam" and the lam-alef ligature. The ten-argument form keeps the last
// paragraph's arrays, the nine-argument form concatenates both unshifted and never keeps the
// ligature whole.
TEST(FullReversal, SeparatedLinesThroughAllThreeForms) {
  const std::u16string text = u"\u0633\u0644\u0627\u0645\n\uFEFB";
  const std::u16string expanded = u"\uFEE1\uFE8E\uFEE0\uFEB3\n\uFEDD\uFE8D";

  arrint indexes;
  arrint lengths;
  EXPECT_EQ(
      NBidi::LogicalToVisual(text, true, true, false, false, true, false, indexes, lengths, false),
      expanded);
  EXPECT_EQ(indexes, (arrint{1, 1}));
  EXPECT_EQ(lengths, (arrint{0, 0}));

  EXPECT_EQ(
      NBidi::LogicalToVisual(text, true, true, false, false, true, false, indexes, lengths, true),
      u"\uFEE1\uFE8E\uFEE0\uFEB3\n\uFEFB");
  EXPECT_EQ(indexes, (arrint{1}));
  EXPECT_EQ(lengths, (arrint{0}));

  arrint all{5};
  arrint allLengths{5};
  EXPECT_EQ(NBidi::LogicalToVisual(text, all, allLengths, true, true, false, false, true, false),
            expanded);
  EXPECT_EQ(all, (arrint{1, 4, 3, 2, 1, 1}));
  EXPECT_EQ(allLengths, (arrint{0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(NBidi::LogicalToVisual(text, true, true, false, false, true, false), expanded);
  EXPECT_EQ(NBidi::LogicalToVisual(text, true, true, false, false, true, true),
            u"\uFEE1\uFE8E\uFEE0\uFEB3\n\uFEFB");
}

// Word mode: the letters of a left-to-right run first, then its digits as Arabic-Indic digits;
// only the letters' positions get the running values. Unshaped, so the digits reach the run as
// European numbers re-made from Arabic numbers by the word rule.
TEST(FullReversal, WordModeWritesLettersBeforeDigits) {
  arrint indexes;
  arrint lengths;
  const std::u16string visual = NBidi::LogicalToVisual(u"\u0628\u0627 ab12", false, true, false,
                                                       false, false, true, indexes, lengths, false);
  EXPECT_EQ(visual, u"ab\u0661\u0662 \u0627\u0628");
  EXPECT_EQ(indexes, (arrint{1, 7, 6, 5, 4, 3, 3}));
  EXPECT_EQ(lengths, arrint(7, 0));
}

}  // namespace
}  // namespace velorin
