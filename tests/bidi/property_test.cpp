// SPDX-License-Identifier: MIT
// Generated text: the linear resolution against the literal rules, and the length invariants.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reference_paragraph.h"
#include "text_generator.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin::testing {
namespace {

// Takes one draw per field from the generator that also makes the texts, so adding or reordering a
// draw changes what the later rounds of a test get.
ParagraphFlags RandomFlags(TextGenerator& gen) {
  ParagraphFlags f;
  f.PAIsolated = gen.Next(4) != 0;
  f.ForceMode = gen.Next(4) != 0;
  f.LTRmode = gen.Next(5) == 0;
  f.Kamel = gen.Next(4) == 0;
  f.FixMirror = gen.Next(2) == 0;
  f.WordMode = gen.Next(3) == 0;
  f.ConvertToOneChar = gen.Next(4) == 0;
  return f;
}

// The constructor takes seven bools by position, so two swapped arguments would still compile. The
// order here has to follow the constructor's.
TParagraph Construct(const std::u16string& text, const ParagraphFlags& f) {
  return TParagraph(text, f.PAIsolated, f.ForceMode, f.LTRmode, f.Kamel, f.FixMirror, f.WordMode,
                    f.ConvertToOneChar);
}

// Prints the flags as seven digits in the order of the label, so default flags read 1100100, then
// the text as UTF-16 units in hex.
std::string Describe(const std::u16string& text, const ParagraphFlags& f) {
  std::string out = "flags PAIsolated,Force,LTR,Kamel,Mirror,Word,OneChar = ";
  for (bool b : {f.PAIsolated, f.ForceMode, f.LTRmode, f.Kamel, f.FixMirror, f.WordMode,
                 f.ConvertToOneChar}) {
    out += b ? '1' : '0';
  }
  out += "\ntext:";
  // Room for a space, four hex digits and the terminating NUL; a char16_t never needs more than
  // four digits.
  char buf[8];
  for (char16_t c : text) {
    std::snprintf(buf, sizeof buf, " %04X", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

// Exactly the literal rules' results, field by field.
void ExpectSameAsLiteral(const std::u16string& text, const ParagraphFlags& f) {
  const TParagraph p = Construct(text, f);
  const ReferenceResult r = ResolveLiterally(text, f);
  SCOPED_TRACE(Describe(text, f));
  ASSERT_EQ(p.BidiText(), r.bidiText);
  ASSERT_EQ(p.BidiIndexes(), r.bidiIndexes);
  ASSERT_EQ(p.BidiIndexLengths(), r.charLengths);
  ASSERT_EQ(p.TextIsolated(), r.textIsolated);
  ASSERT_EQ(p.EmbeddingLevel(), r.embeddingLevel);
  ASSERT_EQ(p.TextData().size(), r.textData.size());
  for (std::size_t k = 0; k < r.textData.size(); ++k) {
    const CharData& a = p.TextData()[k];
    const CharData& b = r.textData[k];
    ASSERT_EQ(a._char, b._char) << "entry " << k;
    ASSERT_EQ(a.BidiCharType, b.BidiCharType) << "entry " << k;
    ASSERT_EQ(a.prevLevel, b.prevLevel) << "entry " << k;
    ASSERT_EQ(a._idx, b._idx) << "entry " << k;
  }
}

TEST(LinearResolution, MatchesLiteralRulesOnMixedText) {
  TextGenerator gen(20240611);
  for (int i = 0; i < 4000; ++i) {
    const std::u16string text = gen.Text(1 + gen.Next(40));
    ExpectSameAsLiteral(text, RandomFlags(gen));
    // A failed ASSERT returns from the helper alone, so without this check the loop would carry on
    // with the remaining rounds.
    if (HasFatalFailure()) return;
  }
}

// Many short level runs, so that each run's preparation revisits many earlier ones.
TEST(LinearResolution, MatchesLiteralRulesOnDenseEmbeddings) {
  TextGenerator gen(77);
  for (int i = 0; i < 3000; ++i) {
    ParagraphFlags f = RandomFlags(gen);
    // In left-to-right mode the reference skips the level runs and their weak and neutral rules,
    // so these texts would not reach them.
    f.LTRmode = false;
    ExpectSameAsLiteral(gen.DenseText(1 + gen.Next(120)), f);
    if (HasFatalFailure()) return;
  }
}

// Shapes that make the literal rules rescan: long space runs before letters across hundreds of
// level runs, long number runs and words, marks of falling classes.
TEST(LinearResolution, MatchesLiteralRulesOnAdversarialShapes) {
  auto repeat = [](std::u16string_view piece, std::size_t times) {
    std::u16string out;
    for (std::size_t k = 0; k < times; ++k) out += piece;
    return out;
  };
  // In the first text each U+202A raises the level and its U+202C restores it, so 200 pairs give
  // about 400 level runs. Unless an override has already made the spaces R, each run's preparation
  // turns one more of the 300, until none is left.
  const std::vector<std::u16string> texts = {
      u"\u0628" + repeat(u" ", 300) + u"\u0628" + repeat(u"\u202A\u202C", 200),
      u"a" + repeat(u" ", 50) + u"\u05D0" + repeat(u"\u202B x \u202C", 100) + u"b",
      repeat(u"\u202A  \u05D0\u202C", 300),
      u"\u0628 " + repeat(u"\u0661\u0662", 400) + u"a",
      u"\u0628 " + repeat(u"\u0661\u0628", 400) + u" a",
      u"\u0628 x" + repeat(u"\u0661\u0662\u0628", 300),
      u"\u0628 a" + repeat(u" ", 500) + u"b" + repeat(u" ", 500),
      u"\u0628" + repeat(u"\u0652\u0651\u0650\u064F\u064E\u064D\u064C\u064B", 200),
      u"a" + repeat(u"\u0301\u0300\u0327\u0316", 300),
      u"\u05D0 " + repeat(u"%", 500) + u"1" + repeat(u"$", 500),
      u"\u0628 " + repeat(u"!? ", 300) + u"x",
  };
  TextGenerator gen(5);
  for (const std::u16string& text : texts) {
    for (int k = 0; k < 4; ++k) {
      ParagraphFlags f = RandomFlags(gen);
      f.LTRmode = false;
      ExpectSameAsLiteral(text, f);
      if (HasFatalFailure()) return;
    }
  }
}

// Counts the seven controls that the reference erases from its visual text. Each one in the
// working text means one character fewer there and one entry fewer in both index arrays.
std::size_t CountDirectionalControls(const TParagraph& p) {
  std::size_t count = 0;
  for (const CharData& d : p.TextData()) {
    const char16_t c = d._char;
    count += c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E);
  }
  return count;
}

TEST(ParagraphInvariants, LengthsFollowTheWorkingText) {
  TextGenerator gen(4242);
  for (int i = 0; i < 2000; ++i) {
    const std::u16string text = gen.Text(1 + gen.Next(60));
    const ParagraphFlags f = RandomFlags(gen);
    TParagraph p = Construct(text, f);
    // The working text can be longer than the input: a forced direction adds a control in front,
    // and decomposition can turn one character into several.
    const std::size_t working = p.TextData().size();
    const std::size_t kept = working - CountDirectionalControls(p);
    SCOPED_TRACE(Describe(text, f));
    ASSERT_EQ(p.TextIsolated().size(), working);
    ASSERT_EQ(p.BidiText().size(), kept);
    ASSERT_EQ(p.BidiIndexes().size(), kept);
    ASSERT_EQ(p.BidiIndexLengths().size(), kept);
    p.SetParagraphSeparator(u'\n');
    ASSERT_EQ(p.BidiText().size(), kept + 1);
    ASSERT_EQ(p.PerformArabicShaping(text).size(), text.size());
  }
}

// Over several paragraphs: the visual text is every paragraph's visual text plus its separator,
// the nine-argument arrays concatenate every paragraph's, and shaping keeps each paragraph's
// working length.
TEST(EntryPointInvariants, ParagraphsAddUp) {
  TextGenerator gen(99);
  for (int i = 0; i < 1000; ++i) {
    const std::u16string text = gen.Text(1 + gen.Next(80), /*withSeparators=*/true);
    const bool shaping = gen.Next(2) == 0;
    const bool mirror = gen.Next(2) == 0;
    SCOPED_TRACE(Describe(text, ParagraphFlags{}));

    std::size_t paragraphs = 0;
    std::size_t separators = 0;
    std::size_t kept = 0;
    std::size_t working = 0;
    std::size_t start = 0;
    // Runs one step past the last character, so that a paragraph without a closing separator is
    // still counted.
    for (std::size_t k = 0; k <= text.size(); ++k) {
      const bool end = k == text.size();
      if (!end &&
          UnicodeCharacterDataResolver::GetBidiCharacterType(text[k]) != BidiCharacterType::B) {
        continue;
      }
      // A separator closes a paragraph even when nothing stands before it, while the end of the
      // text closes just a non-empty rest. Two separators alone are therefore two empty
      // paragraphs.
      if (!end || start < k) {
        // These flags must match the LogicalToVisual calls below, or kept would count a different
        // resolution.
        const TParagraph p(text.substr(start, k - start), shaping, true, false, false, mirror,
                           false, false);
        ++paragraphs;
        kept += p.BidiIndexes().size();
        // No control is forced here, so the working size comes from the paragraph alone.
        // Separators add nothing to the length expected of PerformArabicShaping.
        const TParagraph shaped(text.substr(start, k - start), true, false, true, false, false,
                                false, false);
        working += shaped.TextData().size();
      }
      if (!end) ++separators;
      start = k + 1;
    }

    // Both arrays start with an entry of their own, so the size checks fail if the call appends
    // instead of replacing.
    arrint indexes{7};
    arrint lengths{7};
    const std::u16string visual =
        NBidi::LogicalToVisual(text, indexes, lengths, shaping, true, false, false, mirror, false);
    // Separators appear in the visual text but have no entry in the two arrays.
    ASSERT_EQ(visual.size(), kept + separators);
    ASSERT_EQ(indexes.size(), kept);
    ASSERT_EQ(lengths.size(), kept);
    ASSERT_EQ(NBidi::LogicalToVisual(text, shaping, true, false, false, mirror, false), visual);
    ASSERT_EQ(NBidi::PerformArabicShaping(text).size(), working);
    ASSERT_LE(paragraphs, separators + 1);
  }
}

}  // namespace
}  // namespace velorin::testing
