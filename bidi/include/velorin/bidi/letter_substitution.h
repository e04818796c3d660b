// The Persian letter substitution: 31 single code units replaced by one code unit each
// (Arabic kaf/teh marbuta/yeh forms, Farsi-yeh and two-eyed-heh presentation forms, private
// glyph codes of vowel signs). Every other code unit maps to itself.
#pragma once

#include <array>
#include <cstddef>

namespace velorin {

namespace letter_substitution_detail {

// The substitution as a list of cases.
constexpr char16_t ListedSubstitution(char16_t c) noexcept {
  switch (c) {
    case 0x0629: return 0x0647;
    case 0x0643: return 0x06A9;
    case 0x0649: case 0x064A: case 0x06CC: return 0x064A;
    case 0x06BE: case 0xFBAA: case 0xFBAC: return 0xFEEB;
    case 0xFBAB: case 0xFBAD: return 0xFEEC;
    case 0xFBA6: return 0xFEE9;
    case 0xFBE4: case 0xFBFC: return 0xFEEF;
    case 0xFBE5: case 0xFBFD: return 0xFEF0;
    case 0xFBFE: return 0xFEF3;
    case 0xFBFF: return 0xFEF4;
    case 0xE818: case 0xE828: case 0xE82A: return 0xFC60;
    case 0xE820: return 0x064E;
    case 0xE821: return 0x064F;
    case 0xE822: return 0x0652;
    case 0xE823: return 0x064B;
    case 0xE824: return 0x064C;
    case 0xE825: return 0x0651;
    case 0xE826: return 0x0650;
    case 0xE827: return 0x064D;
    case 0xE829: return 0xFC61;
    case 0xE82B: return 0xFC5E;
    case 0xE82C: return 0xFC62;
    case 0xF004: return 0x002C;
    default: return c;
  }
}

// The cases of U+0629..U+06CC as a table: Persian text is mostly made of these letters.
inline constexpr std::array<char16_t, 0x06CC - 0x0629 + 1> kArabicLetters = [] {
  std::array<char16_t, 0x06CC - 0x0629 + 1> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = ListedSubstitution(static_cast<char16_t>(0x0629 + i));
  }
  return table;
}();

}  // namespace letter_substitution_detail

constexpr char16_t SubstituteLetter(char16_t c) noexcept {
  // Every listed unit lies in U+0629..U+06CC or U+E818..U+FBFF.
  if (c < 0x0629) return c;
  if (c <= 0x06CC) return letter_substitution_detail::kArabicLetters[c - 0x0629];
  if (c < 0xE818 || c > 0xFBFF) return c;
  return letter_substitution_detail::ListedSubstitution(c);
}

}  // namespace velorin
