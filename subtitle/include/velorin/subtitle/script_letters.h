// SPDX-License-Identifier: MIT
// Which right-to-left letters a text holds: Hebrew beside Arabic script, and, for the letter
// style `auto`, whether Arabic-script text is written in Persian.
#pragma once

#include <string_view>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

// Hebrew letters, points, cantillation marks and punctuation (U+0591..U+05F4) or their
// presentation forms (U+FB1D..U+FB4F).
constexpr bool IsHebrew(char16_t c) noexcept {
  return (c >= 0x0591 && c <= 0x05F4) || (c >= 0xFB1D && c <= 0xFB4F);
}
// A Hebrew letter (U+05D0..U+05EA, U+05F0..U+05F2, U+FB1D..U+FB4F), not a point nor a mark.
constexpr bool IsHebrewLetter(char16_t c) noexcept {
  return (c >= 0x05D0 && c <= 0x05EA) || (c >= 0x05F0 && c <= 0x05F2) ||
         (c >= 0xFB1D && c <= 0xFB4F);
}
bool HasHebrew(std::u16string_view text) noexcept;
// Arabic script (NBidi::HasArabic) or Hebrew: the text the conversion puts in visual order.
bool HasRightToLeftScript(std::u16string_view text) noexcept;

// The letters a text shows, counted over Arabic-script letters (presentation forms counted as
// the letters they stand for).
struct ShownLetters {
  std::size_t arabicScript = 0;  // every Arabic-script letter
  std::size_t persianOnly = 0;  // پ چ ژ گ, Farsi yeh ی, keheh ک: Persian has them, Arabic not
  std::size_t otherOnly = 0;    // letters of Urdu, Kurdish and others that Persian lacks
                                // (ے ۓ ہ ۃ ڵ ڕ ۆ ێ ۋ ٹ ڈ ڑ ں ...)

  ShownLetters& operator+=(const ShownLetters& more) noexcept {
    arabicScript += more.arabicScript;
    persianOnly += more.persianOnly;
    otherOnly += more.otherOnly;
    return *this;
  }
};
ShownLetters CountShownLetters(std::u16string_view text) noexcept;

// The letter style a text asks for: Persian when at least one Arabic-script letter in 200 is
// one that Persian has and Arabic lacks (پ چ ژ گ ی ک), and the letters of other languages
// (Urdu, Kurdish, ...) are fewer than a tenth of those; Arabic (letters as typed) otherwise,
// and for a text with no Arabic-script letter at all. Persian prose has several such letters in
// a hundred (گ, ی and ک alone); an Arabic text shows one only in a borrowed name.
LetterStyle LettersShownBy(std::u16string_view text) noexcept;
// The same for letters counted already (a stream's lines so far).
LetterStyle LettersShownBy(const ShownLetters& shown) noexcept;
// `options` with the style `auto` replaced by LettersShownBy(text); other styles stay.
ConvertOptions WithLettersOf(std::u16string_view text, ConvertOptions options) noexcept;

}  // namespace velorin
