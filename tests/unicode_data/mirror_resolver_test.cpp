// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {
namespace {

using M = BidiCharacterMirrorResolver;

// The 182 pairs map both ways, hence 364 changed units.
TEST(Mirror, Exactly364CharactersChangeAndMirroringIsItsOwnInverse) {
  int changed = 0;
  for (int c = 0; c <= 0xFFFF; ++c) {
    const char16_t m = M::GetBidiCharacterMirror(char16_t(c));
    changed += m != c;
    // Mirroring twice must restore the unit; this catches a pair entered in one direction only,
    // and two units sharing one partner.
    EXPECT_EQ(M::GetBidiCharacterMirror(m), char16_t(c)) << std::hex << c;
  }
  EXPECT_EQ(changed, 364);
}

// Partners need not be neighbours: U+2215 pairs with U+29F5. Units without a partner, such as
// U+2211 or the ornate parentheses U+FD3E and U+FD3F, return themselves.
TEST(Mirror, Cases) {
  const std::vector<std::pair<char16_t, char16_t>> cases{
      {0x0028, 0x0029}, {0x0029, 0x0028}, {0x003C, 0x003E}, {0x00AB, 0x00BB}, {0x2243, 0x22CD},
      {0x22CD, 0x2243}, {0x2215, 0x29F5}, {0x298D, 0x2990}, {0x27CB, 0x27CD}, {0xFF62, 0xFF63},
      {0x226C, 0x226C}, {0x226D, 0x226D}, {0x2201, 0x2201}, {0x2211, 0x2211}, {0xFD3E, 0xFD3E},
      {0xFD3F, 0xFD3F}, {0x002F, 0x002F}, {0x0041, 0x0041}, {0x0627, 0x0627}, {0xD800, 0xD800},
  };
  for (auto [c, m] : cases) EXPECT_EQ(M::GetBidiCharacterMirror(c), m) << std::hex << int(c);
}

}  // namespace
}  // namespace velorin
