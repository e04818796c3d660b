// SPDX-License-Identifier: MIT
// Recognising text that already is the output of a conversion, so that a second conversion,
// which would garble it, is asked about or skipped.
#pragma once

#include <cstddef>
#include <string_view>

namespace velorin {

// The letters of a text outside its markup tags ("<...>" within a line): Arabic-script base
// letters (U+0600..U+06FF, letters only), Arabic presentation forms (U+FB50..U+FDFF,
// U+FE70..U+FEFC), and the letters of every other script (general category L*).
struct LetterCount {
  std::size_t base = 0;
  std::size_t presentation = 0;
  std::size_t other = 0;

  std::size_t Letters() const noexcept { return base + presentation + other; }
};
LetterCount CountLetters(std::u16string_view text) noexcept;

// The least number of letters a text needs before it is judged at all: one short word.
inline constexpr std::size_t kConvertedMinimumLetters = 4;

// True when decoded subtitle text already is the output of the full-reversal or shaping-only
// conversion: at least kConvertedMinimumLetters letters, and at least two thirds of all its
// letters presentation forms. Originals hold no presentation form at all; converted text
// hardly anything else, and a few Latin names or credits do not change that, while one credit
// line in presentation forms does not make a subtitle in another language converted. Output
// of the reverse-only conversion keeps base letters and is not recognised. Hebrew in visual
// order (IsVisualHebrew), which the full reversal writes, is converted text too.
bool IsConvertedText(std::u16string_view text) noexcept;

}  // namespace velorin
