// SPDX-License-Identifier: MIT
#include "velorin/subtitle/lam_alef.h"

namespace velorin {
namespace {

// The isolated ligature of a final alef form, or 0 for anything else; the final ligature is
// the next code point.
constexpr char16_t IsolatedLigature(char16_t alef) noexcept {
  switch (alef) {
    case u'\uFE82':
      return u'\uFEF5';
    case u'\uFE84':
      return u'\uFEF7';
    case u'\uFE88':
      return u'\uFEF9';
    case u'\uFE8E':
      return u'\uFEFB';
    default:
      return 0;
  }
}

constexpr bool IsJoinedLam(char16_t c) noexcept {
  return c == u'\uFEDF' || c == u'\uFEE0';
}

}  // namespace

void JoinLamAlef(std::u16string& shaped, bool visualOrder) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < shaped.size(); ++i) {
    if (i + 1 < shaped.size()) {
      const char16_t lam = visualOrder ? shaped[i + 1] : shaped[i];
      const char16_t ligature = IsolatedLigature(visualOrder ? shaped[i] : shaped[i + 1]);
      if (ligature != 0 && IsJoinedLam(lam)) {
        shaped[out++] = lam == u'\uFEDF' ? ligature : static_cast<char16_t>(ligature + 1);
        ++i;
        continue;
      }
    }
    shaped[out++] = shaped[i];
  }
  shaped.resize(out);
}

}  // namespace velorin
