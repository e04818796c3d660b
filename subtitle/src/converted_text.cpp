// SPDX-License-Identifier: MIT
#include "velorin/subtitle/converted_text.h"

namespace velorin {
namespace {

constexpr bool InRange(char16_t c, char16_t low, char16_t high) noexcept {
  return c >= low && c <= high;
}

// Letters of the Arabic block: not its digits, punctuation, signs or marks.
constexpr bool IsBaseLetter(char16_t c) noexcept {
  return InRange(c, 0x0621, 0x064A) || InRange(c, 0x066E, 0x066F) || InRange(c, 0x0671, 0x06D3) ||
         c == 0x06D5 || InRange(c, 0x06EE, 0x06EF) || InRange(c, 0x06FA, 0x06FC) || c == 0x06FF;
}

constexpr bool IsPresentationForm(char16_t c) noexcept {
  return InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFC);
}

}  // namespace

ArabicLetterCount CountArabicLetters(std::u16string_view text) noexcept {
  ArabicLetterCount count;
  for (const char16_t c : text) {
    count.base += IsBaseLetter(c);
    count.presentation += IsPresentationForm(c);
  }
  return count;
}

bool IsConvertedText(std::u16string_view text) noexcept {
  const ArabicLetterCount count = CountArabicLetters(text);
  return count.presentation >= kConvertedMinimum && count.presentation >= 2 * count.base;
}

}  // namespace velorin
