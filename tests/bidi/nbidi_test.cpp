// SPDX-License-Identifier: MIT
// The entry points: empty text, paragraph split at class-B characters, how the arrays of the
// ten- and nine-argument forms are filled, and the Arabic-script test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"

namespace velorin {
namespace {

TEST(EntryPoints, EmptyText) {
  // The arrays start with values in them so that an untouched array can be told from a cleared
  // one.
  arrint indexes{4, 5};
  arrint lengths{6};
  EXPECT_EQ(
      NBidi::LogicalToVisual(u"", true, true, false, false, true, false, indexes, lengths, false),
      u"");
  EXPECT_EQ(indexes, (arrint{4, 5}));  // left as the caller passed them
  EXPECT_EQ(lengths, (arrint{6}));
  EXPECT_EQ(NBidi::LogicalToVisual(u"", indexes, lengths, true, true, false, false, true, false),
            u"");
  // The nine-argument form empties both arrays even when there is no paragraph to add, unlike the
  // ten-argument form above, after which a caller still sees its old values.
  EXPECT_TRUE(indexes.empty());
  EXPECT_TRUE(lengths.empty());
  EXPECT_EQ(NBidi::LogicalToVisual(u"", true, true, false, false, true, false), u"");
  EXPECT_EQ(NBidi::PerformArabicShaping(u""), u"");
}

TEST(EntryPoints, OneParagraphIsThatParagraphsResult) {
  const std::u16string text = u"\u0633\u0644\u0627\u0645 ab 12";
  // The text has no separator, so the entry point makes one paragraph, and this object built with
  // the same flags must agree with it in text and in both arrays.
  const TParagraph p(text, true, true, false, false, true, false, false);
  arrint indexes;
  arrint lengths;
  EXPECT_EQ(
      NBidi::LogicalToVisual(text, true, true, false, false, true, false, indexes, lengths, false),
      p.BidiText());
  EXPECT_EQ(indexes, p.BidiIndexes());
  EXPECT_EQ(lengths, p.BidiIndexLengths());
}

// The visual text includes the separators, each written after the paragraph it ends.
struct SplitCase {
  const char* name;
  std::u16string text;
  std::u16string visual;
};

TEST(EntryPoints, SplitAtParagraphSeparators) {
  // Carriage return and line feed count as two separators with an empty paragraph between them.
  // U+2028 does not split, which shows in the Hebrew letters changing places around it; as two
  // paragraphs, each letter would have stayed where it was.
  const std::vector<SplitCase> cases = {
      {"TrailingLineFeedMakesNoEmptyParagraph", u"ab\n", u"ab\n"},
      {"TwoSeparatorsInARow", u"a\n\nb", u"a\n\nb"},
      {"OnlySeparators", u"\r\n", u"\r\n"},
      {"EachParagraphReversedOnItsOwn", u"\u05D0\u05D1\r\u05D2 a\u2029b",
       u"\u05D1\u05D0\ra \u05D2\u2029b"},
      {"OtherSeparators", u"a\u001Cb\u001Dc\u001Ed\u0085e", u"a\u001Cb\u001Dc\u001Ed\u0085e"},
      {"LineSeparatorIsNotOne", u"\u05D0\u2028\u05D1", u"\u05D1\u2028\u05D0"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NBidi::LogicalToVisual(c.text, true, true, false, false, true, false), c.visual);
  }
}

// Three paragraphs of different lengths: "ab", an empty one, and a Hebrew pair.
TEST(EntryPoints, ArraysOfTheTenAndNineArgumentForms) {
  // The visual text has six units but the joined arrays have four entries: two for each pair of
  // letters, none for the empty paragraph and none for the two line feeds.
  const std::u16string text = u"ab\n\n\u05D0\u05D1";
  arrint last;
  arrint lastLengths;
  EXPECT_EQ(
      NBidi::LogicalToVisual(text, true, true, false, false, true, false, last, lastLengths, false),
      u"ab\n\n\u05D1\u05D0");
  EXPECT_EQ(last, (arrint{1, 2}));
  EXPECT_EQ(lastLengths, (arrint{0, 0}));

  arrint all{9};
  arrint allLengths{9};
  EXPECT_EQ(NBidi::LogicalToVisual(text, all, allLengths, true, true, false, false, true, false),
            u"ab\n\n\u05D1\u05D0");
  // Values start again at 1 in each paragraph, so they are positions within a paragraph and not
  // within the whole text. The initial 9 is gone because the arrays are rebuilt.
  EXPECT_EQ(all, (arrint{1, 2, 1, 2}));
  EXPECT_EQ(allLengths, (arrint{0, 0, 0, 0}));
}

// Two lines are needed to show that the flags are not lost after the first paragraph. In the
// expected text the space before each Hebrew pair turns round with it and lands at the end of the
// line.
TEST(EntryPoints, FlagsReachEveryParagraph) {
  // Left-to-right mode without the prefix: only the Hebrew runs turn round, in both lines.
  EXPECT_EQ(NBidi::LogicalToVisual(u"a \u05D0\u05D1\nc \u05D2\u05D3", false, false, true, false,
                                   false, false),
            u"a\u05D1\u05D0 \nc\u05D3\u05D2 ");
}

TEST(HasArabic, ScriptRangesWithoutDigits) {
  struct Case {
    std::u16string text;
    bool arabic;
  };
  // Pairs such as U+05F2 and U+05F3, or U+076D and U+076E, pin the edges of the accepted ranges.
  // Arabic-Indic and Persian digits lie inside a range but are left out, while the Arabic comma
  // counts. One accepted character anywhere is enough, as the last row shows.
  const std::vector<Case> cases = {
      {u"", false},
      {u"123", false},
      {u"\u0660\u0669\u06F0\u06F9", false},
      {u"\u060C", true},
      {u"\u05F2", false},
      {u"\u05F3", true},
      {u"\u076D", true},
      {u"\u076E", false},
      {u"\uFB4F", false},
      {u"\uFB50", true},
      {u"\uFE10", true},
      {u"\uFEFC", true},
      {u"\uFEFD", false},
      {u"abc \u06F1 \u0628", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NBidi::HasArabic(c.text), c.arabic)
        << static_cast<int>(c.text.empty() ? 0 : c.text[0]);
  }
}

}  // namespace
}  // namespace velorin
