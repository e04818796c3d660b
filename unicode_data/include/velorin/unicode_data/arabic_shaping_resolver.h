// SPDX-License-Identifier: MIT
// Arabic joining types (ArabicShaping.txt 6.1 for U+0600..U+08FF and U+200C, otherwise by
// general category) and the positional presentation forms of the base letters.
#pragma once

#include <cstdint>

#include "velorin/unicode_data/types.h"

namespace velorin {

class UnicodeArabicShapingResolver {
 public:
  UnicodeArabicShapingResolver() = delete;

  // Mn, Me and Cf are Transparent, everything else without an explicit type is NonJoining.
  static ArabicShapeJoiningType GetArabicShapeJoiningType(char16_t c) noexcept;
  // The presentation form of base letter `c` in `form`, or `c` itself when there is none.
  // ASCII digits in the isolated form give the Arabic-Indic digits.
  static char16_t GetArabicCharacterByLetterForm(char16_t c, ArabicLetterForm form) noexcept;
  // The same answers for all four forms at once, as differences: the form f of `c` is
  // c + LetterFormDeltas(c)[f] (modulo 2^16), f indexed by ArabicLetterForm. Shaping looks a
  // unit up once and picks the form when its neighbour is known, without branching.
  static const std::uint16_t* LetterFormDeltas(char16_t c) noexcept;
};

}  // namespace velorin
