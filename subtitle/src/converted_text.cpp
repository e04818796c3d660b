// SPDX-License-Identifier: MIT
#include "velorin/subtitle/converted_text.h"

#include "velorin/unicode_data/character_data_resolver.h"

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

bool IsLetter(char16_t c) noexcept {
  if (c < 0x80) return InRange(c, u'A', u'Z') || InRange(c, u'a', u'z');
  return UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(c) <= UnicodeGeneralCategory::Lo;
}

constexpr bool IsLineBreak(char16_t c) noexcept {
  return c == u'\r' || c == u'\n';
}

}  // namespace

LetterCount CountLetters(std::u16string_view text) noexcept {
  LetterCount count;
  // The end of the line that is known to hold no '>' from here on: a '<' before it opens no
  // tag, and is not searched again, so that the count stays linear.
  std::size_t noTagUntil = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'<' && i >= noTagUntil) {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != u'>' && !IsLineBreak(text[j])) ++j;
      if (j < text.size() && text[j] == u'>') {
        i = j;  // a tag: its words are no text
        continue;
      }
      noTagUntil = j;
    }
    if (IsBaseLetter(c)) {
      ++count.base;
    } else if (IsPresentationForm(c)) {
      ++count.presentation;
    } else if (IsLetter(c)) {
      ++count.other;
    }
  }
  return count;
}

bool IsConvertedText(std::u16string_view text) noexcept {
  const LetterCount count = CountLetters(text);
  return count.Letters() >= kConvertedMinimumLetters &&
         3 * count.presentation >= 2 * count.Letters();
}

}  // namespace velorin
