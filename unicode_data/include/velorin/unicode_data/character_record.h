// SPDX-License-Identifier: MIT
// The properties the engine reads for every character, fetched together with one table lookup.
// It is the one store of the bidi class and the joining type (the resolvers answer from it),
// and it carries whether the decomposition and canonical-class queries have anything to say.
#pragma once

#include <cstdint>

#include "velorin/unicode_data/types.h"

namespace velorin {

class CharacterRecord {
 public:
  // The record of code unit `c`.
  static CharacterRecord Of(char16_t c) noexcept;
  // The record whose bits (the layout of the generated record table) are `bits`: for tables
  // that carry records among other data.
  static constexpr CharacterRecord FromBits(std::uint16_t bits) noexcept {
    return CharacterRecord(bits);
  }

  // UnicodeCharacterDataResolver::GetBidiCharacterType.
  constexpr BidiCharacterType BidiClass() const noexcept {
    return static_cast<BidiCharacterType>(bits_ & 0x1F);
  }
  // UnicodeArabicShapingResolver::GetArabicShapeJoiningType.
  constexpr ArabicShapeJoiningType JoiningType() const noexcept {
    return static_cast<ArabicShapeJoiningType>((bits_ >> 5) & 0x7);
  }
  // UnicodeCharacterDataResolver::GetUnicodeDecompositionMappingView is not empty.
  constexpr bool Decomposes() const noexcept { return (bits_ & 0x100) != 0; }
  // UnicodeCharacterDataResolver::GetUnicodeCanonicalClass is not 0.
  constexpr bool Combining() const noexcept { return (bits_ & 0x200) != 0; }

 private:
  explicit constexpr CharacterRecord(std::uint16_t bits) noexcept : bits_(bits) {}

  std::uint16_t bits_;
};

}  // namespace velorin
