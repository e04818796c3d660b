// SPDX-License-Identifier: MIT
#include "velorin/unicode_data/mirror_resolver.h"

#include "generated/mirror_table.h"

namespace velorin {

// Mirrors a character by adding the offset stored for it in a two-stage table; an offset of 0
// returns the character unchanged.
char16_t BidiCharacterMirrorResolver::GetBidiCharacterMirror(char16_t c) noexcept {
  using namespace generated;
  const int delta = kMirrorBlocks[(kMirrorIndex[c >> kMirrorBlockShift] << kMirrorBlockShift) |
                                  (c & kMirrorBlockMask)];
  return static_cast<char16_t>(c + delta);
}

}  // namespace velorin
