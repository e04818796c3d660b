// SPDX-License-Identifier: MIT
// The conversion options of the fuzz targets that convert: one choice byte of the input names them.
#pragma once

#include <cstdint>

#include "velorin/subtitle/convert_options.h"

namespace velorin::fuzz {

// The conversion options a fuzz input's choice byte names: the mode (bits 0-1), the letters
// (bit 2), the digits (bits 3-4) and the lam-alef (bit 5).
inline velorin::ConvertOptions OptionsOf(std::uint8_t choice) {
  velorin::ConvertOptions options;
  options.chkReverse = (choice & 3) == 0;
  options.chkJustReverse = (choice & 3) == 2;
  options.letters = (choice & 4) ? velorin::LetterStyle::kArabic : velorin::LetterStyle::kPersian;
  options.digits = static_cast<velorin::DigitStyle>((choice >> 3) % 3);
  options.lamAlef =
      (choice & 0x20) ? velorin::LamAlefStyle::kLigature : velorin::LamAlefStyle::kSeparate;
  return options;
}

}  // namespace velorin::fuzz
