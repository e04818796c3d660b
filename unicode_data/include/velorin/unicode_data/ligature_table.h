// SPDX-License-Identifier: MIT
// The Persian ligature glyphs: 52 rows, each a ligature character with the presentation forms
// that draw it in visual order (leftmost glyph first) and its base letters in logical order.
// Seen as a lookup list, all visual-order keys come first (by row), then all logical-order keys.
#pragma once

#include <span>
#include <string_view>

namespace velorin {

struct LigatureRow {
  char16_t ligature;
  std::u16string_view visualKey;
  std::u16string_view logicalKey;
};

// The 52 rows in table order.
std::span<const LigatureRow> LigatureRows() noexcept;

// The ligature of the first key equal to `key` in list order; U+0000 when no key equals it.
char16_t LookupLigature(std::u16string_view key) noexcept;

// The row whose ligature is `c`, or nullptr.
const LigatureRow* FindLigatureRow(char16_t c) noexcept;

}  // namespace velorin
