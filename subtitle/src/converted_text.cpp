// SPDX-License-Identifier: MIT
#include "velorin/subtitle/converted_text.h"

#include "velorin/subtitle/hebrew_order.h"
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

// The same, one bit per unit of U+0600..U+06FF, read once per unit.
struct ArabicBlockLetters {
  unsigned long long bits[4] = {};
  constexpr ArabicBlockLetters() {
    for (char16_t c = 0x0600; c <= 0x06FF; ++c) {
      if (IsBaseLetter(c)) bits[(c - 0x0600) / 64] |= 1ULL << ((c - 0x0600) % 64);
    }
  }
  constexpr bool operator()(char16_t c) const noexcept {
    return ((bits[(c - 0x0600) / 64] >> ((c - 0x0600) % 64)) & 1) != 0;
  }
};
constexpr ArabicBlockLetters kArabicBlockLetters;

// What an ASCII unit is to the count: 1 a letter, 2 the '<' that may open a tag, 3 a line feed
// (where the count may stop early), 0 none of these.
struct AsciiKinds {
  unsigned char kind[0x80] = {};
  constexpr AsciiKinds() {
    for (char16_t c = u'A'; c <= u'Z'; ++c) kind[c] = kind[c | 0x20] = 1;
    kind[u'<'] = 2;
    kind[u'\n'] = 3;
  }
};
constexpr AsciiKinds kAsciiKinds;

constexpr bool IsPresentationForm(char16_t c) noexcept {
  return InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFC);
}

bool IsLetter(char16_t c) noexcept {
  return UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(c) <= UnicodeGeneralCategory::Lo;
}

constexpr bool IsLineBreak(char16_t c) noexcept {
  return c == u'\r' || c == u'\n';
}

// Counts the letters of `text`; at every line feed, goes on only while goOn(count so far,
// units after the line feed) holds.
template <typename GoOn>
LetterCount CountLettersWhile(std::u16string_view text, GoOn goOn) noexcept {
  LetterCount count;
  const std::size_t n = text.size();
  // The end of the line that is known to hold no '>' from here on: a '<' before it opens no
  // tag, and is not searched again, so that the count stays linear.
  std::size_t noTagUntil = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    // Most units are ASCII (timing lines, digits, spaces) or of the Arabic block: those are told
    // without the character tables.
    if (c < 0x80) {
      const unsigned char kind = kAsciiKinds.kind[c];
      if (kind < 2) {
        count.other += kind;
        continue;
      }
      if (kind == 3) {
        if (!goOn(count, n - i - 1)) break;
        continue;
      }
      if (i >= noTagUntil) {
        std::size_t j = i + 1;
        while (j < n && text[j] != u'>' && !IsLineBreak(text[j])) ++j;
        if (j < n && text[j] == u'>') {
          i = j;  // a tag: its words are no text
          continue;
        }
        noTagUntil = j;
      }
    } else if (InRange(c, 0x0600, 0x06FF) && kArabicBlockLetters(c)) {
      ++count.base;
    } else if (IsPresentationForm(c)) {
      ++count.presentation;
    } else if (IsLetter(c)) {
      ++count.other;
    }
  }
  return count;
}

}  // namespace

LetterCount CountLetters(std::u16string_view text) noexcept {
  return CountLettersWhile(text, [](const LetterCount&, std::size_t) { return true; });
}

bool IsConvertedText(std::u16string_view text) noexcept {
  // Converted text needs twice as many presentation forms as other letters. Each unit adds at
  // most one form, so the count stops once even a rest of nothing but forms could not make that
  // up: an original is mostly told after about half of it.
  const LetterCount count = CountLettersWhile(text, [](const LetterCount& so, std::size_t rest) {
    return so.presentation + rest >= 2 * (so.base + so.other);
  });
  return (count.Letters() >= kConvertedMinimumLetters &&
          3 * count.presentation >= 2 * count.Letters()) ||
         IsVisualHebrew(text);
}

}  // namespace velorin
