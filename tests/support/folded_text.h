// SPDX-License-Identifier: MIT
// A line of subtitle text with what the conversion throws away folded away, for comparing an
// original with what turning its conversion back gives; and the lines of a converted text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velorin/subtitle/convert_text.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin::testing {

// What the conversion loses, folded away on both sides: directional marks, the digit style,
// presentation forms typed in the original, the blanks at the end, and, unless `keepSpellings`,
// the half-space and the letter substitutions (what a dictionary may put back).
inline std::u16string Folded(std::u16string_view line, bool keepSpellings = false) {
  constexpr char16_t kHalfSpace = 0x200C;
  std::u16string out;
  for (const char16_t c : line) {
    if (IsDirectionalFormatting(c)) continue;
    if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC)) {
      const auto letters = UnicodeCharacterDataResolver::GetUnicodeDecompositionMappingView(c);
      if (!letters.empty()) {
        out += Folded(letters, keepSpellings);
        continue;
      }
    }
    char16_t f = c;
    if (c >= 0x0660 && c <= 0x0669) f = static_cast<char16_t>(u'0' + c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9) f = static_cast<char16_t>(u'0' + c - 0x06F0);
    if (!keepSpellings) {
      if (c == kHalfSpace) f = u' ';
      if (c == 0x0643) f = 0x06A9;
      if (c == 0x0649 || c == 0x064A) f = 0x06CC;
      if (c == 0x0629 || c == 0x06BE) f = 0x0647;
    }
    out.push_back(f);
  }
  while (!out.empty() && (out.back() <= u' ' || out.back() == kHalfSpace)) out.pop_back();
  return out;
}

// The lines of a text each ended by CR LF, as the conversion writes them.
inline std::vector<std::u16string> CrLfLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string_view::npos;
       start = end + 2) {
    lines.emplace_back(text.substr(start, end - start));
  }
  return lines;
}

}  // namespace velorin::testing
