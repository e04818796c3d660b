// SPDX-License-Identifier: MIT
// Finding how a subtitle was converted, from its decoded text alone, so that it can be turned
// back with the same options.
#pragma once

#include <cstddef>
#include <string_view>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

struct DetectedConversion {
  bool converted = false;
  // The mode and the device options found (letters, digits, lam-alef); only meaningful when
  // converted.
  ConvertOptions options;
  // The text is Persian (Persian letters found): a reverse-only yeh U+064A stands for U+06CC.
  bool persian = false;
  // Both Arabic-Indic and Persian digits are found: one kind was typed so, and which kind the
  // conversion wrote cannot be told; the digits are best kept as they are.
  bool mixedDigits = false;
  std::size_t arabicLines = 0;     // text lines holding Arabic-script letters
  std::size_t convertedLines = 0;  // of those, lines that hold a presentation form
};

// How `text` (a decoded subtitle) was converted:
//   full or shape: the file holds converted text (IsConvertedText); in text order a joining form
//     (initial, medial) is followed by one that joins back (medial, final) when the text is in
//     logical order (shape), and the other way round in visual order (full);
//   reverse: no presentation form and no U+06CC, Arabic-script letters, and most of their lines
//     (four in five at least) end their last piece with the space that mode appends.
// Letters: Arabic when a form of Farsi yeh, kaf or teh marbuta is found (the Persian letter
// substitution writes none of them); digits:
// Persian or Arabic-Indic by the digits found, ASCII kept when there are none of either;
// lam-alef: ligature when a lam-alef ligature is found.
DetectedConversion DetectConversion(std::u16string_view text);

}  // namespace velorin
