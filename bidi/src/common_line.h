// SPDX-License-Identifier: MIT
// A shortcut for the common subtitle line: the complete-reversal conversion's visual text
// (shaping, ForceMode, right-to-left, no Kamel, the default output style) of a paragraph made
// only of Arabic-script letters and marks (in canonical order), spaces, digits and
// punctuation, without Latin letters, separators or controls other than RLE and RLM.
//
// For such a paragraph the rules reduce to this: after normalisation and shaping every
// character keeps its place, numbers (digits, marks after them, and a common separator between
// two numbers) are
// written in logical order as blocks, everything else is written in reverse, mirrored when
// asked, through the letter substitution, without its directional controls. The result is the
// general path's, byte for byte; the fuzz target common_line_fuzzer checks exactly that.
#pragma once

#include <string>
#include <string_view>

namespace velorin::detail {

// Appends the visual text of `paragraph` (no paragraph separator in it) to `out` and returns
// true; or returns false, with `out` unchanged, when the paragraph is not a common line (the
// general path then resolves it). Reserves room for one unit more (a separator).
bool AppendCommonLineVisual(std::u16string_view paragraph, bool fixMirror, std::u16string& out);

}  // namespace velorin::detail
