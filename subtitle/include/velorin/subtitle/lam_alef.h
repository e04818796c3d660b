// SPDX-License-Identifier: MIT
// The lam-alef ligature of the device options: a shaped lam and the alef it joins become one
// ligature character, as devices that draw one glyph per character show them best.
#pragma once

#include <string>

namespace velorin {

// Replaces every joined lam (initial U+FEDF or medial U+FEE0) directly next to a final alef
// (with madda U+FE82, hamza above U+FE84, hamza below U+FE88, plain U+FE8E) by the lam-alef
// ligature: isolated (U+FEF5, U+FEF7, U+FEF9, U+FEFB) after an initial lam, final (U+FEF6,
// U+FEF8, U+FEFA, U+FEFC) after a medial one. `visualOrder` says where the lam stands: before
// the alef in logical order (shaping only), after it in visual order (full reversal). A joined
// lam has the alef as its next letter, so no other pair can match. The text gets shorter by one
// unit per ligature.
void JoinLamAlef(std::u16string& shaped, bool visualOrder);

}  // namespace velorin
