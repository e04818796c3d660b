// SPDX-License-Identifier: MIT
// The bidirectional algorithm for one line of plain text without explicit direction controls,
// as a player draws it in a paragraph of a given direction: weak types, neutrals, implicit
// levels, reordering and mirroring. Explicit embeddings and isolates are ignored (text read as
// plain holds none), as are bracket pairs. Used to arrange traditional text and to prove the
// arrangement; the shaping of letters does not change their places and is left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// The embedding level of every code unit of `text` in a paragraph of level 1 (rightToLeft) or
// 0, after rule L1 (whitespace at the end back to the paragraph level).
std::vector<std::uint8_t> LineLevels(std::u16string_view text, bool rightToLeft);

// The characters of `text` in the order they are drawn, left to right, mirrored where their
// level is odd.
std::u16string VisualLine(std::u16string_view text, bool rightToLeft);

}  // namespace velorin
