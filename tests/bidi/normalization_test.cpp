// SPDX-License-Identifier: MIT
// The working text a paragraph resolves: letter substitution, expansion with char lengths,
// the space before a separated presentation form, canonical ordering, and the paragraph level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/paragraph.h"

namespace velorin {
namespace {

// Left-to-right mode without prefix or shaping: the records hold the normalised text as it is,
// and no control is removed from the char length array.
TParagraph Normalised(const std::u16string& text, bool convertToOneChar = false) {
  return TParagraph(text, false, false, true, false, false, false, convertToOneChar);
}

std::u16string WorkingText(const TParagraph& p) {
  std::u16string out;
  for (const CharData& d : p.TextData()) out += d._char;
  return out;
}

struct NormalisationCase {
  const char* name;
  std::u16string input;
  bool convertToOneChar;
  std::u16string working;
  arrint lengths;
};

TEST(Normalisation, WorkingTextAndCharLengths) {
  const std::vector<NormalisationCase> cases = {
      {"Empty", u"", false, u"", {}},
      {"KafBecomesKeheh", u"\u0643", false, u"\u06A9", {0}},
      {"EveryYehReachesShapingAsFarsiYeh",
       u"\u064A\u0649\u06CC",
       false,
       u"\u06CC\u06CC\u06CC",
       {0, 0, 0}},
      {"HehDoachashmeeBecomesHeh", u"\u06BE\u0629", false, u"\u0647\u0647", {0, 0}},
      {"PrivateVowelCodes", u"\uE820\uF004", false, u"\u064E,", {0, 0}},
      {"LamAlefTaggedMappingReversed", u"\uFEFB", false, u"\u0627\u0644", {0, 1}},
      {"LamAlefKeptWhole", u"\uFEFB", true, u"\uFEFB", {0}},
      {"FractionReversed", u"\u00BD", false, u"2\u20441", {0, 1, 2}},
      {"CanonicalMappingRecursive", u"\u1E09", false, u"c\u0327\u0301", {0, 1, 2}},
      {"OneCharStopsAtEveryDepth", u"\u1E09", true, u"\u1E09", {0}},
      {"HamzaLettersStayWhole", u"\u0622\u0623\u0626", false, u"\u0622\u0623\u0626", {0, 0, 0}},
      // Marks sorted by class (shadda 33 after fatha 30); equal classes keep their order.
      {"MarksOrderedByClass", u"\u0628\u0651\u064E", false, u"\u0628\u064E\u0651", {0, 0, 0}},
      {"EqualClassesKeepOrder",
       u"a\u0301\u0300\u0327",
       false,
       u"a\u0327\u0301\u0300",
       {0, 0, 0, 0}},
      // Lengths follow the expansions, not the reordered text.
      {"ExpansionThenOrdering", u"\u00E0\u0327", false, u"a\u0327\u0300", {0, 1, 0}},
      {"StarterEndsTheRun", u"\u0651a\u064E", false, u"\u0651a\u064E", {0, 0, 0}},
      // A separated final or isolated form after a letter is drawn apart: a space goes first.
      {"SpaceBeforeSeparatedFinal", u"\u0628\uFE90", false, u"\u0628 \u0628", {0, 0, 1}},
      {"SpaceAfterLetterAndVowel",
       u"\u0628\u064E\uFE90",
       false,
       u"\u0628\u064E \u0628",
       {0, 0, 0, 1}},
      {"NoSpaceAfterSpace", u"\u0628 \uFE90", false, u"\u0628 \u0628", {0, 0, 0}},
      {"NoSpaceForInitialForm", u"\u0628\uFE91", false, u"\u0628\u0628", {0, 0}},
      {"NoSpaceForAlef", u"\u0628\uFE8E", false, u"\u0628\u0627", {0, 0}},
      {"NoSpaceAtTextStart", u"\uFE90", false, u"\u0628", {0}},
      // A vowel in the first position is not skipped: it is the character looked at.
      {"VowelAtFirstPositionBlocksSpace", u"\u064E\uFE90", false, u"\u064E\u0628", {0, 0}},
      {"VowelAfterLatin", u"x\u064E\uFE90", false, u"x\u064E \u0628", {0, 0, 0, 1}},
      // Substitution comes first: U+FBFD (final farsi yeh, which would get the space) is
      // U+FEF0 by then, whose alef maksura is not one of the separated letters.
      {"SubstitutedBeforeExpansion", u"\u0628\uFBFD", false, u"\u0628\u0649", {0, 0}},
  };
  for (const NormalisationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TParagraph p = Normalised(c.input, c.convertToOneChar);
    EXPECT_EQ(WorkingText(p), c.working);
    EXPECT_EQ(p.BidiIndexLengths(), c.lengths);
    EXPECT_EQ(p.text(), c.input);
  }
}

TEST(Normalisation, ForceModePrefixChosenByModeAndKamel) {
  struct Prefix {
    bool ltr;
    bool kamel;
    char16_t control;
  };
  for (const Prefix& f : {Prefix{true, true, 0x202D}, Prefix{true, false, 0x202A},
                          Prefix{false, true, 0x202E}, Prefix{false, false, 0x202B}}) {
    const TParagraph p(u"a", false, true, f.ltr, f.kamel, false, false, false);
    EXPECT_EQ(p.text(), std::u16string(1, f.control) + u"a");
    EXPECT_EQ(p.BidiText(), u"a");
    EXPECT_FALSE(p.Kamel());  // the argument only chooses the prefix
  }
  EXPECT_EQ(TParagraph(u"a", false, false, false, true, false, false, false).text(), u"a");
}

TEST(Normalisation, ParagraphLevelFromFirstStrongCharacter) {
  struct Level {
    std::u16string text;
    int level;
  };
  const std::vector<Level> cases = {
      {u"", 0},
      {u"123 .,!", 0},
      {u"abc \u0633\u0644\u0627\u0645", 0},
      {u"\u0633\u0644\u0627\u0645 abc", 1},
      {u"12 \u05D0 a", 1},
      {u"\u202B\u202Aa", 0},  // controls are skipped like other non-strong characters
  };
  for (const Level& c : cases) {
    EXPECT_EQ(TParagraph(c.text, true, true, false, false, true, false, false).EmbeddingLevel(),
              c.level);
    EXPECT_EQ(TParagraph(c.text, true, false, true, false, false, false, false).EmbeddingLevel(),
              c.level);
  }
}

TEST(Normalisation, PropertiesStoreWithoutRecomputing) {
  TParagraph p(u"\u0628", true, true, false, false, true, false, false);
  EXPECT_EQ(p.ParagraphSeparator(), TParagraph::kNoSeparator);
  EXPECT_EQ(p.BidiText(), u"\uFE8F");
  p.SetParagraphSeparator(u'\u2029');
  EXPECT_EQ(p.BidiText(), u"\uFE8F\u2029");
  p.SetPerformArabicIsolatedForm(false);
  EXPECT_EQ(p.BidiText(), u"\uFE8F\u2029");
  // A new text is resolved with the flags as they are now; the level is not reset first.
  p.SetText(u"ab");
  EXPECT_EQ(p.text(), u"ab");
  EXPECT_EQ(p.BidiText(), u"ab\u2029");
  EXPECT_EQ(p.EmbeddingLevel(), 1);
  p.SetEmbeddingLevel(0);
  EXPECT_EQ(p.EmbeddingLevel(), 0);
  EXPECT_EQ(p.BidiText(), u"ab\u2029");
}

}  // namespace
}  // namespace velorin
