// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/ligature_table.h"

#include "generated/composition_table.h"

namespace velorin {
namespace {

using R = UnicodeCharacterDataResolver;

// Counts the rows of the generated table itself, so a lost key shows even if no case below uses
// it.
TEST(Composition, MapHas3097Keys) {
  EXPECT_EQ(std::size(generated::kCompositionEntries), 3097u);
}

// The whole sequence must match, spaces included, and the highest code point wins: a lone space
// gives U+3000 rather than U+00A0, and U+0647 gives U+FEEC.
TEST(Composition, Compose) {
  const std::vector<std::pair<std::u16string, char16_t>> cases{
      {u"\u0041\u0300", 0x00C0},
      {u" ", 0x3000},
      {u"\u0627\u0653", 0x0622},
      {u"\u064B", 0xFE70},
      {u" \u064B", 0xFFFF},
      {u"\u0647", 0xFEEC},
      {u"\u06BE", 0xFBAD},
      {u"\u0627\u0644\u0644\u0647", 0xFDF2},
      {u"\u0644\u0644\u0647", 0xFFFF},
      {u"", 0xFFFF},
      {u" \u0308", 0x00A8},
  };
  for (const auto& [s, c] : cases) EXPECT_EQ(R::Compose(s), c) << std::hex << int(c);
}

// Visual keys are searched before logical ones. A miss answers U+0000 here, but U+FFFF in Compose.
TEST(Composition, LigatureTableOrder) {
  EXPECT_EQ(LigatureRows().size(), 52u);
  const std::vector<std::pair<std::u16string, char16_t>> cases{
      {u"\u0644\u06CC", 0xFC43},  // row 10 shares its keys with row 9 and never answers
      {u"\uFEF0\uFEDF", 0xFC43},
      {u"\u0628\u0645", 0xFC08},  // logical key shared with the initial ligature
      {u"\uFEE4\uFE91", 0xFC9F},  // visual key of the initial ligature
      {u"\u0644\u064A", 0x0000},  // logical keys use Farsi yeh
      {u"", 0x0000},
      {u"\u0644\u06CC\u0020", 0x0000},  // one extra character
      {u"\uFEA4\uFEE4\uFEDF", 0xFD88},
  };
  for (const auto& [s, c] : cases) EXPECT_EQ(R::ConvertTwhoChartoOne(s), c) << std::hex << int(c);
}

// Decomposing first is what lets U+0644 U+064A succeed: U+064A becomes U+06CC, and that pair is a
// logical key. The same input fails in the direct lookup above.
TEST(Composition, GetUnicodecompositionMapping) {
  const std::vector<std::pair<std::u16string, char16_t>> cases{
      {u"\u03A9", 0x03A9},  // one character answers itself
      {u"\u0644\u0645\u062C", 0xE811},
      {u"\uFEDF\uFEE4\uFE9E", 0xE811},
      {u"\uFE9E\uFEE4\uFEDF", 0xE811},
      {u"\u0644\u064A", 0xFC43},
      {u"\u0041\u0300", 0x00C0},
      {u"\u0627\u0653", 0x0622},
  };
  for (const auto& [s, c] : cases)
    EXPECT_EQ(R::GetUnicodecompositionMapping(s), c) << std::hex << int(c);
  // Neither input yields a character: one is empty, the other has two letters with no composition.
  for (const std::u16string s : {u"", u"ab"}) {
    try {
      R::GetUnicodecompositionMapping(s);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "expected a failure";
    } catch (const std::runtime_error& e) {
      // Callers may rely on the exact text, so the message is checked along with the type.
      EXPECT_STREQ(e.what(), "barrasi kon");
    }
  }
}

}  // namespace
}  // namespace velorin
