// SPDX-License-Identifier: MIT
// The one-byte character property enumerations. Their numeric values are fixed:
// the engine compares against them and the generated tables store them.
#pragma once

#include <cstdint>

namespace velorin {

enum class BidiCharacterType : std::uint8_t {
  L = 0,
  LRE = 1,
  LRO = 2,
  R = 3,
  AL = 4,
  RLE = 5,
  RLO = 6,
  PDF = 7,
  EN = 8,
  ES = 9,
  ET = 10,
  AN = 11,
  CS = 12,
  NSM = 13,
  BN = 14,
  B = 15,
  S = 16,
  WS = 17,
  ON = 18,
};

enum class UnicodeGeneralCategory : std::uint8_t {
  Lu = 0,
  Ll,
  Lt,
  Lm,
  Lo,
  Mn,
  Mc,
  Me,
  Nd,
  Nl,
  No,
  Pc,
  Pd,
  Ps,
  Pe,
  Pi,
  Pf,
  Po,
  Sm,
  Sc,
  Sk,
  So,
  Zs,
  Zl,
  Zp,
  Cc,
  Cf,
  Cs,
  Co,
  Cn = 29,
};

// The formatting tag of a decomposition; `none` is an untagged (canonical) mapping or no mapping.
enum class UnicodeDecompositionType : std::uint8_t {
  none = 0,
  font,
  noBreak,
  initial,
  medial,
  final,
  isolated,
  circle,
  super,
  sub,
  vertical,
  wide,
  narrow,
  small,
  square,
  fraction,
  compat = 16,
};

// The Canonical_Combining_Class value itself (0 for starters, up to 240).
using UnicodeCanonicalClass = std::uint8_t;

enum class ArabicShapeJoiningType : std::uint8_t {
  RightJoining = 0,
  LeftJoining = 1,
  DualJoining = 2,
  JoinCausing = 3,
  NonJoining = 4,
  Transparent = 5,
};

enum class ArabicLetterForm : std::uint8_t { Initial = 0, Medial = 1, Final = 2, Isolated = 3 };

}  // namespace velorin
