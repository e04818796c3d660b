// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "velorin/unicode_data/arabic_shaping_resolver.h"

namespace velorin {
namespace {

using S = UnicodeArabicShapingResolver;
using F = ArabicLetterForm;
using J = ArabicShapeJoiningType;

// Sweeps the whole 16-bit range, so a stray or lost table entry changes the total even where no
// case below names the letter. The total counts pairs of unit and form, not letters: the ten ASCII
// digits change in the isolated form only and give 10, and units of U+0600..U+06FF give the other
// 242.
TEST(ArabicShaping, LetterFormMapHas252EntriesAndNoLeftJoiningCharacter) {
  int entries = 0;
  // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would not
  // end.
  for (int c = 0; c <= 0xFFFF; ++c) {
    // F(f) relies on the enumeration values 0 to 3 being the four forms.
    for (int f = 0; f < 4; ++f)
      entries += S::GetArabicCharacterByLetterForm(char16_t(c), F(f)) != char16_t(c);
    // The enumeration has LeftJoining, but no code unit may answer it.
    EXPECT_NE(S::GetArabicShapeJoiningType(char16_t(c)), J::LeftJoining) << std::hex << c;
  }
  EXPECT_EQ(entries, 252);
}

// A form that does not exist must come back as the base unit itself, so a repeated base value in a
// row means "no such form". Alef U+0627 has only a final and an isolated form.
TEST(ArabicShaping, LetterForms) {
  struct Case {
    char16_t base;
    char16_t initial, medial, final, isolated;
  };
  // The table stores differences modulo 2^16. U+0628 in the initial form adds 0xF869 and gives
  // U+FE91; the digit U+0035 in the isolated form adds 0x0630 and gives U+0665.
  const std::vector<Case> cases{
      {0x0628, 0xFE91, 0xFE92, 0xFE90, 0xFE8F}, {0x0644, 0xFEDF, 0xFEE0, 0xFEDE, 0xFEDD},
      {0x0647, 0xFEEB, 0xFEEC, 0xFEEA, 0xFEE9}, {0x0649, 0xFBE8, 0xFBE9, 0xFEF0, 0xFEEF},
      {0x064A, 0xFEF3, 0xFEF4, 0xFEF2, 0xFEF1}, {0x067E, 0xFB58, 0xFB59, 0xFB57, 0xFB56},
      {0x0686, 0xFB7C, 0xFB7D, 0xFB7B, 0xFB7A}, {0x06A9, 0xFB90, 0xFB91, 0xFB8F, 0xFB8E},
      {0x06AF, 0xFB94, 0xFB95, 0xFB93, 0xFB92}, {0x06CC, 0xFBFE, 0xFBFF, 0xFBFD, 0xFBFC},
      {0x0627, 0x0627, 0x0627, 0xFE8E, 0xFE8D}, {0x0698, 0x0698, 0x0698, 0xFB8B, 0xFB8A},
      {0x0671, 0x0671, 0x0671, 0xFB51, 0xFB50}, {0x06BA, 0x06BA, 0x06BA, 0xFB9F, 0xFB9E},
      {0x0677, 0x0677, 0x0677, 0x0677, 0xFBDD}, {0x0621, 0x0621, 0x0621, 0x0621, 0xFE80},
      {0x0035, 0x0035, 0x0035, 0x0035, 0x0665}, {0x0640, 0x0640, 0x0640, 0x0640, 0x0640},
      {0x0620, 0x0620, 0x0620, 0x0620, 0x0620}, {0x066E, 0x066E, 0x066E, 0x066E, 0x066E},
      {0xFEDF, 0xFEDF, 0xFEDF, 0xFEDF, 0xFEDF},  // presentation forms are not keys
  };
  for (const auto& c : cases) {
    EXPECT_EQ(S::GetArabicCharacterByLetterForm(c.base, F::Initial), c.initial)
        << std::hex << int(c.base);
    EXPECT_EQ(S::GetArabicCharacterByLetterForm(c.base, F::Medial), c.medial)
        << std::hex << int(c.base);
    EXPECT_EQ(S::GetArabicCharacterByLetterForm(c.base, F::Final), c.final)
        << std::hex << int(c.base);
    EXPECT_EQ(S::GetArabicCharacterByLetterForm(c.base, F::Isolated), c.isolated)
        << std::hex << int(c.base);
  }
}

// Joining type and letter forms are separate data. U+06BA and U+0620 are DualJoining here,
// although the test above finds no initial or medial form for either.
TEST(ArabicShaping, JoiningTypes) {
  // Explicit types win over the category fallback: U+200C and U+0600 are format characters yet
  // NonJoining, while U+200D falls back to Transparent.
  const std::vector<std::pair<char16_t, J>> cases{
      {0x0627, J::RightJoining}, {0x0628, J::DualJoining},  {0x06BA, J::DualJoining},
      {0x0620, J::DualJoining},  {0x0640, J::JoinCausing},  {0x07FA, J::JoinCausing},
      {0x0621, J::NonJoining},   {0x0600, J::NonJoining},   {0x06DD, J::NonJoining},
      {0x200C, J::NonJoining},   {0x200D, J::Transparent},  {0x064E, J::Transparent},
      {0x0670, J::Transparent},  {0x200B, J::Transparent},  {0x202B, J::Transparent},
      {0xFEFF, J::Transparent},  {0x06D4, J::NonJoining},   {0x0020, J::NonJoining},
      {0x0035, J::NonJoining},   {0x08A1, J::NonJoining},   {0x08AD, J::NonJoining},
      {0x08AA, J::RightJoining}, {0x0673, J::RightJoining}, {0x0710, J::RightJoining},
      {0x0041, J::NonJoining},   {0x0300, J::Transparent},  {0x20DD, J::Transparent},
  };
  for (auto [c, j] : cases) EXPECT_EQ(S::GetArabicShapeJoiningType(c), j) << std::hex << int(c);
}

}  // namespace
}  // namespace velorin
