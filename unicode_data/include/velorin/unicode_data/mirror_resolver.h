// SPDX-License-Identifier: MIT
// Bidi_Mirroring_Glyph pairs of BidiMirroring.txt 6.1 (182 pairs, each mapping both ways).
#pragma once

namespace velorin {

class BidiCharacterMirrorResolver {
 public:
  BidiCharacterMirrorResolver() = delete;

  // The partner of `c`, or `c` itself when it has none.
  static char16_t GetBidiCharacterMirror(char16_t c) noexcept;
};

}  // namespace velorin
