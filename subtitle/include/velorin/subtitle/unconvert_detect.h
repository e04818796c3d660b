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
  // Lines of base letters write a word-final yeh as alef maksura (U+0649) more often than as
  // Arabic yeh (U+064A).
  bool finalMaksura = false;
  std::size_t arabicLines = 0;     // text lines holding Arabic-script letters
  std::size_t convertedLines = 0;  // of those, lines that hold a presentation form
};

// How `text` (a decoded subtitle) was converted:
//   full or shape: the file holds converted text (IsConvertedText); in text order a joining form
//     (initial, medial) is followed by one that joins back (medial, final) when the text is in
//     logical order (shape), and the other way round in visual order (full);
//   reverse: four in five at least of the lines holding Arabic-script letters have no
//     presentation form and no U+06CC and end their last piece with the space that mode appends
//     (a line the conversion left as it was does not make the file ordinary text).
// Letters: Arabic when a form the Persian letter substitution never writes is found (kaf, teh
// marbuta, an isolated or final Arabic yeh; in visual order a Farsi yeh, in logical order any
// Arabic yeh or alef maksura); digits: ASCII kept when the text lines hold at least as many
// ASCII digits as others (a few typed Persian digits among them), else Persian or Arabic-Indic
// by the digits found, ASCII kept when there are none of either; lam-alef: ligature when a
// lam-alef ligature is found.
DetectedConversion DetectConversion(std::u16string_view text);

}  // namespace velorin
