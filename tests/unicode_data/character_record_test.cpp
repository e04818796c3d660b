// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "velorin/unicode_data/arabic_shaping_resolver.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/character_record.h"

namespace velorin {
namespace {

// The engine trusts the combined record in place of the separate queries, so every code unit
// must give the same answers both ways.
TEST(CharacterRecord, AgreesWithTheSeparateResolversForEveryCodeUnit) {
  using R = UnicodeCharacterDataResolver;
  int decomposing = 0;
  for (int i = 0; i <= 0xFFFF; ++i) {
    const auto c = static_cast<char16_t>(i);
    const CharacterRecord record = CharacterRecord::Of(c);
    ASSERT_EQ(record.BidiClass(), R::GetBidiCharacterType(c)) << std::hex << i;
    ASSERT_EQ(record.JoiningType(), UnicodeArabicShapingResolver::GetArabicShapeJoiningType(c))
        << std::hex << i;
    ASSERT_EQ(record.Decomposes(), !R::GetUnicodeDecompositionMappingView(c).empty())
        << std::hex << i;
    ASSERT_EQ(record.Combining(), R::GetUnicodeCanonicalClass(c) != 0) << std::hex << i;
    decomposing += record.Decomposes() ? 1 : 0;
  }
  // Not a vacuous agreement: thousands of units decompose.
  EXPECT_GT(decomposing, 3000);
}

}  // namespace
}  // namespace velorin
