// SPDX-License-Identifier: MIT
// Contextual forms chosen by joining type, in logical order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/arabic_shaping_resolver.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {
namespace {

struct ShapingCase {
  std::u16string input;
  std::u16string shaped;
};

TEST(ArabicShaping, FormsByJoiningContext) {
  const std::vector<ShapingCase> cases = {
      {u"", u""},
      {u"\u0628", u"\uFE8F"},
      {u"\u0628\u0628\u0628", u"\uFE91\uFE92\uFE90"},
      {u"\u0644\u0627", u"\uFEDF\uFE8E"},  // no ligature: two characters
      {u"\u0627\u0628", u"\uFE8D\uFE8F"},  // alef does not join forward
      {u"\u0628\u0627\u0628", u"\uFE91\uFE8E\uFE8F"},
      {u"\u0628\u064E\u0628", u"\uFE91\u064E\uFE90"},  // transparent mark between letters
      {u"\u0628\u064E\u064F\u0628\u0628", u"\uFE91\u064E\u064F\uFE92\uFE90"},
      {u"\u0628 \u0628", u"\uFE8F \uFE8F"},
      {u"\u0628\u200C\u0628", u"\uFE8F\u200C\uFE8F"},
      {u"\u0628\u200D\u0628", u"\uFE91\u200D\uFE90"},
      {u"\u0640\u0628", u"\u0640\uFE90"},  // tatweel keeps its own character
      {u"\u0628\u0640\u0628", u"\uFE91\u0640\uFE90"},
      {u"\u0628a\u0628", u"\uFE8Fa\uFE8F"},
      {u"123", u"\u0661\u0662\u0663"},
      {u"\u06F1\u0661", u"\u06F1\u0661"},
      {u"\u06CC", u"\uFBFC"},
      {u"\u06CC\u06CC", u"\uFBFE\uFBFD"},
      {u"\u06CC\u06CC\u06CC", u"\uFBFE\uFBFF\uFBFD"},
      {u"\uFE91\uFE90", u"\uFE91\uFE90"},  // presentation forms come back unchanged
      {u"\u0698\u0698", u"\uFB8A\uFB8A"},
      {u"\u202B\u0628\u0628", u"\u202B\uFE91\uFE90"},
  };
  const TParagraph paragraph(u"", false, false, false, false, false, false, false);
  for (const ShapingCase& c : cases) {
    EXPECT_EQ(paragraph.PerformArabicShaping(c.input), c.shaped) << "case " << &c - cases.data();
  }
}

// The entry point shapes the normalised text of each paragraph and joins the paragraphs with
// nothing between them.
TEST(ArabicShaping, EntryPointShapesNormalisedParagraphs) {
  EXPECT_EQ(NBidi::PerformArabicShaping(u""), u"");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0628\u0628\n\u0628\u0628"),
            u"\uFE91\uFE90\uFE91\uFE90");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0628\u064A"), u"\uFE91\uFBFD");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\u0643\u0627 12"), u"\uFB90\uFE8E \u0661\u0662");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\uFEFB"), u"\uFE8D\uFEDD");
  EXPECT_EQ(NBidi::PerformArabicShaping(u"\n"), u"");
}

// The common-line shortcut reads the classes before shaping: shaping may change only letters
// (AL), into letters, and ASCII digits (EN), into Arabic-Indic digits (AN).
TEST(ArabicShaping, FormsKeepTheClassesTheRulesSee) {
  using Data = UnicodeCharacterDataResolver;
  for (unsigned u = 0; u <= 0xFFFF; ++u) {
    const auto c = static_cast<char16_t>(u);
    for (unsigned f = 0; f < 4; ++f) {
      const char16_t form =
          UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(c, ArabicLetterForm(f));
      if (form == c) continue;
      const BidiCharacterType from = Data::GetBidiCharacterType(c);
      const BidiCharacterType to = Data::GetBidiCharacterType(form);
      const bool letter = from == BidiCharacterType::AL && to == BidiCharacterType::AL;
      const bool digit = from == BidiCharacterType::EN && to == BidiCharacterType::AN;
      EXPECT_TRUE(letter || digit) << std::hex << u << " form " << f;
    }
  }
}

}  // namespace
}  // namespace velorin
