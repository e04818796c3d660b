// SPDX-License-Identifier: MIT
// The Persian letter substitution: 31 single code units replaced by one code unit each
// (Arabic kaf/teh marbuta/yeh forms, Farsi-yeh and two-eyed-heh presentation forms, private
// glyph codes of vowel signs). Every other code unit maps to itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velorin {

namespace letter_substitution_detail {

// The substitution as a list of cases.
constexpr char16_t ListedSubstitution(char16_t c) noexcept {
  switch (c) {
    case 0x0629:
      return 0x0647;
    case 0x0643:
      return 0x06A9;
    case 0x0649:
    case 0x064A:
    case 0x06CC:
      return 0x064A;
    case 0x06BE:
    case 0xFBAA:
    case 0xFBAC:
      return 0xFEEB;
    case 0xFBAB:
    case 0xFBAD:
      return 0xFEEC;
    case 0xFBA6:
      return 0xFEE9;
    case 0xFBE4:
    case 0xFBFC:
      return 0xFEEF;
    case 0xFBE5:
    case 0xFBFD:
      return 0xFEF0;
    case 0xFBFE:
      return 0xFEF3;
    case 0xFBFF:
      return 0xFEF4;
    case 0xE818:
    case 0xE828:
    case 0xE82A:
      return 0xFC60;
    case 0xE820:
      return 0x064E;
    case 0xE821:
      return 0x064F;
    case 0xE822:
      return 0x0652;
    case 0xE823:
      return 0x064B;
    case 0xE824:
      return 0x064C;
    case 0xE825:
      return 0x0651;
    case 0xE826:
      return 0x0650;
    case 0xE827:
      return 0x064D;
    case 0xE829:
      return 0xFC61;
    case 0xE82B:
      return 0xFC5E;
    case 0xE82C:
      return 0xFC62;
    case 0xF004:
      return 0x002C;
    default:
      return c;
  }
}

// The substitution as a two-stage table of deltas (result minus unit, modulo 2^16): Persian
// text alternates letters, spaces, punctuation and presentation forms, so range tests and the
// switch above mispredict often; two loads and an add do not branch at all. Blocks without a
// listed unit share block 0, whose deltas are all 0.
inline constexpr unsigned kBlockShift = 7;
inline constexpr std::size_t kBlockSize = std::size_t{1} << kBlockShift;
inline constexpr std::size_t kBlockCount = 0x10000 >> kBlockShift;
inline constexpr std::size_t kMaxBlocks = 8;  // block 0 plus the five blocks with listed units

struct DeltaTable {
  std::array<std::uint8_t, kBlockCount> index{};
  std::array<std::uint16_t, kMaxBlocks * kBlockSize> deltas{};
};

inline constexpr DeltaTable kDeltaTable = [] {
  DeltaTable table{};
  std::size_t used = 1;
  // Every listed unit lies in U+0629..U+06CC or U+E818..U+FBFF; only those blocks are scanned.
  for (std::size_t block = 0; block < kBlockCount; ++block) {
    const std::size_t first = block << kBlockShift;
    const bool candidate = (first + kBlockSize > 0x0629 && first <= 0x06CC) ||
                           (first + kBlockSize > 0xE818 && first <= 0xFBFF);
    if (!candidate) continue;
    bool listed = false;
    for (std::size_t k = 0; k < kBlockSize; ++k) {
      const auto c = static_cast<char16_t>(first + k);
      const auto delta = static_cast<std::uint16_t>(ListedSubstitution(c) - c);
      // More than kMaxBlocks blocks would index past the array, which fails to compile.
      table.deltas[used * kBlockSize + k] = delta;
      listed = listed || delta != 0;
    }
    if (listed) table.index[block] = static_cast<std::uint8_t>(used++);
  }
  return table;
}();

}  // namespace letter_substitution_detail

constexpr char16_t SubstituteLetter(char16_t c) noexcept {
  using letter_substitution_detail::kBlockShift;
  using letter_substitution_detail::kDeltaTable;
  const std::size_t block = kDeltaTable.index[c >> kBlockShift];
  const std::size_t k = c & (letter_substitution_detail::kBlockSize - 1);
  return static_cast<char16_t>(c + kDeltaTable.deltas[(block << kBlockShift) | k]);
}

}  // namespace velorin
