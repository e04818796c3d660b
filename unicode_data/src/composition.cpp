// SPDX-License-Identifier: MIT
#include <algorithm>
#include <stdexcept>
#include <string>

#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/ligature_table.h"

#include "generated/composition_table.h"

namespace velorin {

// Turns a sequence of code units into one character, through the generated composition table or
// the ligature table. Compose reports a miss as U+FFFF, LookupLigature as 0, and
// GetUnicodecompositionMapping tries both in a fixed order before it throws.
char16_t UnicodeCharacterDataResolver::Compose(std::u16string_view sequence) noexcept {
  using generated::kCompositionEntries;
  using generated::kCompositionPool;
  auto key = [](const generated::CompositionEntry& e) {
    return std::u16string_view(&kCompositionPool[e.offset], e.length);
  };
  const auto* end = std::end(kCompositionEntries);
  // The binary search needs the entries sorted by key in code unit order.
  const auto* it =
      std::lower_bound(std::begin(kCompositionEntries), end, sequence,
                       [&](const auto& e, std::u16string_view s) { return key(e) < s; });
  return (it != end && key(*it) == sequence) ? it->composed : char16_t{0xFFFF};
}

char16_t UnicodeCharacterDataResolver::ConvertTwhoChartoOne(std::u16string_view AStr) noexcept {
  return LookupLigature(AStr);
}

char16_t UnicodeCharacterDataResolver::GetUnicodecompositionMapping(std::u16string_view c) {
  if (c.size() >= 2) {
    // Presentation forms in logical order meet the base-letter keys once decomposed.
    std::u16string built;
    for (char16_t ch : c) {
      const auto d = GetUnicodeDecompositionMappingView(ch);
      if (d.empty())
        built += ch;
      else
        built += d;
    }
    // Lam and meem as U+FEDF U+FEE2 become U+0644 U+0645 here and give U+FC42.
    if (const char16_t lig = LookupLigature(built)) return lig;
  }
  if (c.size() == 1) return c.front();
  if (const char16_t composed = Compose(c); composed != 0xFFFF) return composed;
  if (c.empty()) throw std::runtime_error("barrasi kon");
  // The undecomposed text is tried last because visual-order keys hold presentation forms, which
  // `built` has already replaced: U+FEE2 U+FEDF matches only here.
  if (const char16_t lig = LookupLigature(c)) return lig;
  throw std::runtime_error("barrasi kon");
}

}  // namespace velorin
