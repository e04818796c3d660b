// SPDX-License-Identifier: MIT
// Embedding levels, class resolution and the visual pass on small texts whose outcome turns on
// one rule each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/paragraph.h"

namespace velorin {
namespace {

using T = BidiCharacterType;

std::vector<int> Levels(const TParagraph& p) {
  std::vector<int> out;
  for (const CharData& d : p.TextData()) out.push_back(d.prevLevel);
  return out;
}

std::vector<T> Classes(const TParagraph& p) {
  std::vector<T> out;
  for (const CharData& d : p.TextData()) out.push_back(d.BidiCharType);
  return out;
}

// Left-to-right mode leaves the explicit levels as they are.
std::vector<int> ExplicitLevels(const std::u16string& text) {
  return Levels(TParagraph(text, false, false, true, false, false, false, false));
}

TEST(ExplicitLevels, EmbeddingsStopBelowLevel62) {
  std::u16string text;
  std::vector<int> expected;
  for (int level = 1; level <= 59; ++level) {  // RLE, LRE, RLE, ... up to level 59
    text += level % 2 == 1 ? u'\u202B' : u'\u202A';
    expected.push_back(level);
  }
  text += u"\u202A\u202B\u202B\u202Ea\u202C\u202C\u202C";
  // LRE at 59 ignored; RLE to 61; RLE and RLO at 61 ignored; the first PDF closes the RLE that
  // was honoured, the second the RLE that reached 59.
  for (int level : {59, 61, 61, 61, 61, 59, 58, 57}) expected.push_back(level);
  EXPECT_EQ(ExplicitLevels(text), expected);
}

TEST(ExplicitLevels, ControlsTakeTheLevelAfterThem) {
  struct Case {
    std::u16string text;
    std::vector<int> levels;
  };
  const std::vector<Case> cases = {
      {u"\u202Ca", {0, 0}},  // PDF with nothing to close
      {u"a\u202Bb\u202Cc", {0, 1, 1, 0, 0}},
      {u"a\u202Ab\u202Cc", {0, 2, 2, 0, 0}},
      {u"\u05D0\u202Ab\u202Ac", {1, 2, 2, 4, 4}},
      {u"\u05D0\u202Bb", {1, 3, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExplicitLevels(c.text), c.levels);
}

TEST(ExplicitLevels, OverridesForceClassesButNotControls) {
  const TParagraph p(u"\u202Eab\u202D\u05D0\u202C1\u202C2", false, false, true, false, false, false,
                     false);
  // Left-to-right mode has reclassified to L and R: the overridden letters show it.
  EXPECT_EQ(Classes(p), (std::vector<T>{T::L, T::R, T::R, T::L, T::L, T::L, T::R, T::L, T::L}));
  // "ab" forced right-to-left is reversed; the alef forced left-to-right is not.
  EXPECT_EQ(p.BidiText(), u"ba\u05D012");
}

struct VisualCase {
  const char* name;
  std::u16string text;
  std::u16string visual;
};

TEST(LeftToRightMode, OnlyRightToLeftRunsReverse) {
  const std::vector<VisualCase> cases = {
      {"HebrewRunWithSpaceBeforeIt", u"a \u05D0\u05D1 b", u"a\u05D1\u05D0  b"},
      {"ArabicLettersCountAsR", u"x \u0628\u0627!", u"x\u0627\u0628 !"},
      {"LastSpaceIsL", u"\u05D0 ", u"\u05D0 "},
      {"DigitsAreL", u"\u05D0 12", u"\u05D0 12"},
  };
  for (const VisualCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TParagraph(c.text, false, false, true, false, true, false, false).BidiText(),
              c.visual);
  }
}

// Spaces before an R become R one walk at a time: the level run that holds them converts one,
// the neutral rule the first, and every later level run's walk one more.
TEST(WeakRules, SpacesBeforeRightToLeftLetterConvertedOnePerLevelRun) {
  const std::u16string line = u"\u05D0     \u05D1";
  const std::vector<std::vector<T>> expected = {
      {T::R, T::R, T::WS, T::WS, T::WS, T::R, T::R},
      {T::R, T::R, T::WS, T::R, T::R, T::R, T::R},
      {T::R, T::R, T::R, T::R, T::R, T::R, T::R},
  };
  for (std::size_t pairs = 0; pairs < expected.size(); ++pairs) {
    std::u16string text = line;
    for (std::size_t k = 0; k < pairs; ++k) text += u"\u202A\u202C";
    const TParagraph p(text, false, false, false, false, false, false, false);
    std::vector<T> classes = Classes(p);
    classes.resize(line.size());
    EXPECT_EQ(classes, expected[pairs]) << pairs << " embedding pairs";
  }
}

TEST(WeakRules, NumbersAndSeparators) {
  const std::vector<VisualCase> cases = {
      // No Arabic: European numbers after L are L, separators between them join them.
      {"LatinNumberWithSeparators", u"a 1.5+2", u"a 1.5+2"},
      // After a Hebrew letter the number stays EN and forms its own block.
      {"HebrewThenNumber", u"\u05D0 10%", u"10% \u05D0"},
      {"TerminatorBeforeNumber", u"\u05D0 $5", u"$5 \u05D0"},
      // With Arabic letters the digits are Arabic numbers: a block in logical order.
      {"ArabicNumberWithSeparator", u"\u0628 1,5", u"\u0661,\u0665 \uFE8F"},
  };
  for (const VisualCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TParagraph(c.text, true, true, false, false, true, false, false).BidiText(),
              c.visual);
  }
}

TEST(NeutralRule, FirstNeutralTakesTheSurroundingClass) {
  struct Case {
    const char* name;
    std::u16string text;
    std::vector<T> classes;
  };
  const std::vector<Case> cases = {
      {"BetweenLatin", u"a b", {T::L, T::L, T::L}},
      {"LatinThenHebrew", u"a \u05D0", {T::L, T::R, T::R}},
      // Numbers count as R, so a neutral never becomes a number.
      {"BetweenHebrewAndNumber", u"\u05D0 1", {T::R, T::R, T::EN}},
      // Only the first of a run of neutrals takes the class.
      {"RunOfNeutrals", u"a !? b", {T::L, T::L, T::ON, T::ON, T::WS, T::L}},
      // The same class on both sides is used whatever it is: here marks made by decomposition
      // in a text that had none of its own.
      {"BetweenMarks", u"\u00E0 \u00A8", {T::L, T::NSM, T::NSM, T::NSM}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TParagraph p(c.text, false, false, false, false, false, false, false);
    EXPECT_EQ(Classes(p), c.classes);
  }
}

TEST(MyResolver, LatinContextTurnsNumbersAndSpaces) {
  struct Case {
    const char* name;
    std::u16string text;
    std::vector<T> classes;
  };
  const std::vector<Case> cases = {
      // Arabic numbers directly before a Latin letter become European numbers.
      {"ArabicNumberBeforeLatin", u"\u0628 \u0661\u0662a", {T::R, T::R, T::EN, T::EN, T::L}},
      {"ArabicNumberBeforeSpace", u"\u0628 \u0661\u0662 a", {T::R, T::R, T::AN, T::AN, T::R, T::L}},
      // A space after L with L later becomes L; the last position does not.
      {"SpacesBetweenLatinWords", u"\u0628 a  b ", {T::R, T::R, T::L, T::L, T::L, T::L, T::R}},
      // The space-delimited word around an AN decides; its delimiting spaces count.
      {"WordWithLatinLetter", u"\u0628 x\u0661", {T::R, T::R, T::L, T::EN}},
      {"WordWithoutLatin", u"\u0628 \u0661\u0628", {T::R, T::R, T::AN, T::R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TParagraph p(c.text, false, false, false, false, false, false, false);
    EXPECT_EQ(Classes(p), c.classes);
  }
}

// A mark made by decomposition reaches the visual pass unresolved and takes its neighbour's
// class there: with a letter it stays in the letter's block; with R, or a class no run step
// collects, it is written at once.
TEST(VisualPass, MarksMadeByDecomposition) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string visual;
    arrint indexes;
    arrint lengths;
  };
  const std::vector<Case> cases = {
      {"StaysWithLatinLetter", u"\u00E0", u"a\u0300", {1, 1}, {0, 0}},
      {"AfterHebrewLetter", u"\u05D0\uFB2A", u"\u05C1\u05E9\u05D0", {1, 3, 2}, {0, 0, 0}},
      // The space between two marks has become a mark by the neutral rule.
      {"WrittenAtOnce", u"\u00C0 \u00A8", u"\u0308 \u0300A", {1, 4, 3, 2}, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TParagraph p(c.text, true, true, false, false, true, false, false);
    EXPECT_EQ(p.BidiText(), c.visual);
    EXPECT_EQ(p.BidiIndexes(), c.indexes);
    EXPECT_EQ(p.BidiIndexLengths(), c.lengths);
  }
}

TEST(VisualPass, MirroringAppliesInsideLeftToRightRuns) {
  EXPECT_EQ(TParagraph(u"x<y", true, true, false, false, true, false, false).BidiText(), u"x>y");
  EXPECT_EQ(TParagraph(u"x<y", true, true, false, false, false, false, false).BidiText(), u"x<y");
  EXPECT_EQ(TParagraph(u"\u0628[\u0628]", true, true, false, false, true, false, false).BidiText(),
            u"[\uFE8F]\uFE8F");
}

TEST(VisualPass, SingleCharactersAndNul) {
  // U+0000 (BN) is written as a space; the tab, a neutral between R and BN, has become R.
  const std::u16string text(u"\u0628\t\0\u0628", 4);
  EXPECT_EQ(TParagraph(text, true, true, false, false, true, false, false).BidiText(),
            u"\uFE8F \t\uFE8F");
}

TEST(EmptyParagraph, HasNoEntries) {
  const TParagraph p(u"", true, false, false, false, true, false, false);
  EXPECT_TRUE(p.BidiText().empty());
  EXPECT_TRUE(p.BidiIndexes().empty());
  EXPECT_TRUE(p.BidiIndexLengths().empty());
  EXPECT_TRUE(p.TextData().empty());
  EXPECT_EQ(p.EmbeddingLevel(), 0);
}

}  // namespace
}  // namespace velorin
