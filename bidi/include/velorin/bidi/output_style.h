// SPDX-License-Identifier: MIT
// How the engine writes letters, digits and lam-alef. The default value is the engine's own
// output, byte for byte; the other values change code points only, never the order of the text.
#pragma once

namespace velorin {

struct OutputStyle {
  // The Persian letter substitution (the letter substitution table: yeh, kaf, ...), in the
  // normalisation and at output. False: letters stay as typed (ي ى ك ة ھ) and are shaped as
  // such.
  bool substituteLetters = true;
  // What the engine writes for the ASCII digits it would turn into Arabic-Indic digits:
  // U+0660 (default), U+06F0 (Persian) or u'0' (stay ASCII); digit d is written as
  // digitZero + d. Only the code points change: such a digit is resolved as the Arabic-Indic
  // digit it stands for, so the order of everything stays what the default gives. Digits typed
  // as Arabic-Indic or Persian stay as typed. Other values are refused (std::invalid_argument).
  char16_t digitZero = u'\u0660';
  // Lam-alef written as one ligature character (what ConvertToOneChar does): a character
  // whose decomposition has more than one unit, such as U+FEFB, is kept whole instead of being
  // expanded into its letters. Separately typed lam and alef stay two characters.
  bool lamAlefLigature = false;
};

// Whether `zero` is one of the digit zeros an OutputStyle may name.
constexpr bool IsValidDigitZero(char16_t zero) noexcept {
  return zero == u'\u0660' || zero == u'\u06F0' || zero == u'0';
}

}  // namespace velorin
