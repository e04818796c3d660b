// SPDX-License-Identifier: MIT
// The entry points write common lines without the paragraph object; whatever the line holds,
// every form must give what the paragraph objects of the general path give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"

namespace velorin {
namespace {

// The text must hold no paragraph separator, because the test compares it with a single TParagraph
// and then expects exactly two paragraphs when two copies are joined with a line feed.
struct Line {
  const char* name;
  std::u16string text;
};

// LongMarkRunOutOfOrder puts eleven marks after its beh, six shaddas alternating with five fathas.
// Canonical ordering sorts them by class, so the five fathas (30) have to come out before the six
// shaddas (33).
const std::vector<Line> kLines = {
    {"ShaddaTypedBeforeFatha", u"\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F\u064C"},
    {"EveryLetterVocalised",
     u"\u0643\u064E\u062A\u064E\u0628\u064E \u0627\u0644\u0652"
     u"\u0648\u064E\u0644\u064E\u062F\u064F \u0661\u0662"},
    {"LongMarkRunOutOfOrder",
     u"\u0628\u0651\u064E\u0651\u064E\u0651\u064E\u0651\u064E\u0651"
     u"\u064E\u0651 \u062A"},
    {"MarkFirst", u"\u064E\u0628 ab"},
    {"LatinWordsAndSpaceRuns", u"\u0628\u0647 ab  cd\t ef \u0631\u0648 gh"},
    {"DigitsInsideLatinWords", u"\u0628 a1 2b \u0661\u0662c x 12 y"},
    {"ArabicNumberInAWordWithLatin", u"\u0628 v2.\u0661\u0662 \u0663\u0664-z"},
    {"NumbersWithSeparators", u"\u0633\u0627\u0639\u062A 10:45 \u06F1\u06F2/\u06F3 $5,000 3.5%"},
    {"TagsAroundALeadingRle", u"<i>\u202B\u0628\u0627 Ali</i>"},
    {"SpaceBeforeAnRle", u" \u202B\u0628 a \u202B b"},
    {"LeadingRleTrailingRlm", u"\u202B\u0641\u064A\u0644\u0645 Oz \u0645\u0646 2019\u200F"},
    {"LrmBetweenNumbers", u"\u0628 12\u200E34 ab"},
    {"BracketsAroundLatin", u"(\u0628 [ab] {c}) <d>"},
    {"JoinersAndNul", u"\u0628\u200Cab\u200D\u0000 \u0628"},
};

TEST(CommonLine, EveryFormMatchesTheParagraphObjects) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    // Both settings are run because mirroring changes which characters are written, as for the
    // brackets in BracketsAroundLatin.
    for (const bool mirror : {true, false}) {
      const TParagraph general(line.text, true, true, false, false, mirror, false, false);
      EXPECT_EQ(NBidi::LogicalToVisual(line.text, true, true, false, false, mirror, false),
                general.BidiText());
      arrint indexes;
      arrint lengths;
      EXPECT_EQ(NBidi::LogicalToVisual(line.text, true, true, false, false, mirror, false, indexes,
                                       lengths, false),
                general.BidiText());
      EXPECT_EQ(indexes, general.BidiIndexes());
      EXPECT_EQ(lengths, general.BidiIndexLengths());
      // Two paragraphs: the nine-argument form joins both paragraphs' arrays.
      EXPECT_EQ(NBidi::LogicalToVisual(line.text + u'\n' + line.text, indexes, lengths, true, true,
                                       false, false, mirror, false),
                general.BidiText() + u'\n' + general.BidiText());
      // The second paragraph's values are not shifted by the first one's length, and the line feed
      // gets no entry, so the expected array is the same values twice. As indexes still holds the
      // ten-argument result before the call, equality also shows that old contents are dropped.
      arrint twice = general.BidiIndexes();
      twice.insert(twice.end(), general.BidiIndexes().begin(), general.BidiIndexes().end());
      EXPECT_EQ(indexes, twice);
    }
    // Shaping alone keeps logical order, so the reference is the isolated text and not the visual
    // text. No mirror flag is involved, hence one check per line outside the loop.
    const TParagraph shaping(line.text, true, false, true, false, false, false, false);
    EXPECT_EQ(NBidi::PerformArabicShaping(line.text), shaping.TextIsolated());
  }
}

}  // namespace
}  // namespace velorin
