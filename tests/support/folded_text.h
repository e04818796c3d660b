// SPDX-License-Identifier: MIT
// A line of subtitle text with what the conversion throws away folded away, for comparing an
// original with what turning its conversion back gives.
#pragma once

#include <string>
#include <string_view>

#include "velorin/subtitle/convert_text.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin::testing {

// What the conversion loses, folded away on both sides: directional marks, the half-space,
// the letter substitutions, the digit style, presentation forms typed in the original.
inline std::u16string Folded(std::u16string_view line) {
  std::u16string out;
  for (const char16_t c : line) {
    if (IsDirectionalFormatting(c)) continue;
    if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC)) {
      const auto letters = UnicodeCharacterDataResolver::GetUnicodeDecompositionMappingView(c);
      if (!letters.empty()) {
        for (const char16_t l : letters) out += Folded(std::u16string(1, l));
        continue;
      }
    }
    char16_t f = c;
    if (c == 0x200C) f = u' ';
    if (c >= 0x0660 && c <= 0x0669) f = static_cast<char16_t>(u'0' + c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9) f = static_cast<char16_t>(u'0' + c - 0x06F0);
    if (c == 0x0643) f = 0x06A9;
    if (c == 0x0649 || c == 0x064A) f = 0x06CC;
    if (c == 0x0629 || c == 0x06BE) f = 0x0647;
    out.push_back(f);
  }
  while (!out.empty() && out.back() <= u' ') out.pop_back();
  return out;
}

}  // namespace velorin::testing
