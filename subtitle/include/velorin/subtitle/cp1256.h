// SPDX-License-Identifier: MIT
// Windows-1256 (the Arabic ANSI code page) in both directions, through the C library's iconv.
#pragma once

#include <string>
#include <string_view>

namespace velorin {

// Decodes every byte as Windows-1256; exactly one code unit per byte, never fails.
std::u16string AnsiTo1256(std::string_view bytes);

// Encodes as Windows-1256 for the reverse-only output: exactly one byte per code unit.
// Arabic-Indic (U+0660..U+0669) and Persian (U+06F0..U+06F9) digits become the ASCII digit of
// the same value; every other code unit the code page lacks (lone or paired surrogates
// included) becomes '?'.
std::string UnicodeTo1256(std::u16string_view text);

}  // namespace velorin
