// SPDX-License-Identifier: MIT
// Shortcuts for the common subtitle line, byte for byte what the general path gives for it.
//
// A common line is a paragraph of at most 256 units whose normalisation is simple: every unit,
// after the letter substitution, either stands for itself, decomposes into one starter, or is
// a mark; runs of marks may come in any order (they are put in canonical order here). For the
// complete reversal (shaping, ForceMode, right-to-left, no Kamel, no word mode, the default
// output style) it must also hold an Arabic letter or number and no embedding control but
// RLE: Persian and Arabic words, harakat, Latin words, numbers with separators, brackets, tags
// and spaces.
//
// For such a paragraph every number is an Arabic number once the preparation ran, no mark is
// left for the visual pass, and the level runs (cut only by RLEs) differ in one rule alone:
// the weak, neutral and Persian rules are walked over a byte of class per unit in buffers on
// the stack, and the visual text is written in one walk from the end. The fuzz target
// common_line_fuzzer checks each shortcut against the general path.
#pragma once

#include <string>
#include <string_view>

#include "velorin/bidi/arrint.h"
#include "velorin/bidi/output_style.h"

namespace velorin::detail {

// Appends the visual text of `paragraph` (no paragraph separator in it) to `out` and returns
// true; or returns false, with `out` unchanged, when the paragraph is not a common line (the
// general path then resolves it). Reserves room for one unit more (a separator).
bool AppendCommonLineVisual(std::u16string_view paragraph, bool fixMirror, std::u16string& out);

// The same with the paragraph's index and char length arrays, as the paragraph object gives
// them (BidiIndexes, BidiIndexLengths): `visual` is appended to, the arrays are replaced. All
// three are unchanged when it returns false.
bool CommonLineVisualWithArrays(std::u16string_view paragraph, bool fixMirror,
                                std::u16string& visual, arrint& indexes, arrint& lengths);

// Appends the shaped text of `paragraph` in logical order, in `style` (what the paragraph
// object's TextIsolated holds), and returns true; or returns false, with `out` unchanged, when
// its normalisation is not simple or the style keeps the letters as typed. Any length.
bool AppendCommonLineShaped(std::u16string_view paragraph, const OutputStyle& style,
                            std::u16string& out);

}  // namespace velorin::detail
