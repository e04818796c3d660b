// SPDX-License-Identifier: MIT
// Character properties of Unicode 6.1.0 for the Basic Multilingual Plane, with the
// Persian-specific changes of the decomposition queries.
//
// Every table is constant data compiled into the program: it is valid from program start,
// every query answers correctly at any time, and nothing is built or released at run time.
// `create` and `Destroy` exist for callers written against the build/release interface;
// both are harmless no-ops and the tables stay valid after `Destroy`.
#pragma once

#include <string>
#include <string_view>

#include "velorin/unicode_data/types.h"

namespace velorin {

class UnicodeCharacterDataResolver {
 public:
  UnicodeCharacterDataResolver() = delete;

  static void create() noexcept {}
  static void Destroy() noexcept {}

  // Bidi_Class; code units without a line in UnicodeData.txt (and range interiors) are L.
  static BidiCharacterType GetBidiCharacterType(char16_t c) noexcept;
  // General_Category; Cn for code points without their own line (range interiors included).
  static UnicodeGeneralCategory GetUnicodeGeneralCategory(char16_t c) noexcept;
  // Canonical_Combining_Class; 0 for starters.
  static UnicodeCanonicalClass GetUnicodeCanonicalClass(char16_t c) noexcept;
  // Decomposition tag. U+0622..U+0626, U+0671..U+0673 and U+FE81..U+FE8C answer `isolated`.
  static UnicodeDecompositionType GetUnicodeDecompositionType(char16_t c) noexcept;
  // One level of the (Persian-adjusted) decomposition, code units <= U+0020 trimmed from both
  // ends; empty when the character does not decompose. The hamza/madda/wasla letters answer
  // themselves and their presentation forms U+FE81..U+FE8C answer the letter.
  static std::u16string GetUnicodeDecompositionMapping(char16_t c);
  // The same answer without allocating: a view into constant data.
  static std::u16string_view GetUnicodeDecompositionMappingView(char16_t c) noexcept;

  // The character whose standard decomposition is exactly `sequence` (the highest code point
  // where several share one; U+064B alone gives U+FE70); U+FFFF when there is none.
  static char16_t Compose(std::u16string_view sequence) noexcept;
  // The ligature of the first ligature-table entry whose key equals `AStr`; U+0000 when none.
  static char16_t ConvertTwhoChartoOne(std::u16string_view AStr) noexcept;
  // One character for `c`: by the ligature table on its decomposed form, by itself when it is
  // one character, by the composition map, or by the ligature table on `c` itself.
  // Throws std::runtime_error("barrasi kon") when none of these yields a character.
  static char16_t GetUnicodecompositionMapping(std::u16string_view c);
};

}  // namespace velorin
