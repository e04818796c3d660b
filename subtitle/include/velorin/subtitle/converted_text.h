// SPDX-License-Identifier: MIT
// Recognising text that already is the output of a conversion, so that a second conversion,
// which would garble it, is asked about or skipped.
#pragma once

#include <cstddef>
#include <string_view>

namespace velorin {

// Arabic-script letters of a text: base letters (U+0600..U+06FF, letters only) and
// presentation forms (U+FB50..U+FDFF, U+FE70..U+FEFC).
struct ArabicLetterCount {
  std::size_t base = 0;
  std::size_t presentation = 0;
};
ArabicLetterCount CountArabicLetters(std::u16string_view text) noexcept;

// The least number of presentation forms that marks a text as converted.
inline constexpr std::size_t kConvertedMinimum = 10;

// True when decoded subtitle text already is the output of the full-reversal or shaping-only
// conversion: at least kConvertedMinimum presentation forms, and at least two of them for every
// base letter. Originals hold no presentation form at all; converted text hardly anything
// else. Output of the reverse-only conversion keeps base letters and is not recognised.
bool IsConvertedText(std::u16string_view text) noexcept;

}  // namespace velorin
