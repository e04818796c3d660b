// SPDX-License-Identifier: MIT
#include "velorin/subtitle/hebrew_order.h"

#include "velorin/subtitle/script_letters.h"

namespace velorin {
namespace {

// Hebrew writes these forms at the end of a word, so one at the start of a stored word hints at
// reversed letters.
constexpr bool IsFinalForm(char16_t c) noexcept {
  return c == u'ך' || c == u'ם' || c == u'ן' || c == u'ף' || c == u'ץ';
}

// Points and cantillation stay inside a word.
constexpr bool IsHebrewMark(char16_t c) noexcept {
  // The code points left out are punctuation such as maqaf and geresh, not marks within a word.
  return IsHebrew(c) && !IsHebrewLetter(c) && c != 0x05BE && c != 0x05C0 && c != 0x05C3 &&
         c != 0x05C6 && c != 0x05F3 && c != 0x05F4;
}

}  // namespace

// שלום stored in reading order ends in ם and adds to `logical`; stored reversed it starts with ם
// and adds to `visual`.
HebrewOrderEvidence CountHebrewOrder(std::u16string_view text) noexcept {
  HebrewOrderEvidence evidence;
  std::size_t letters = 0;
  char16_t first = 0, last = 0;
  const auto endWord = [&] {
    // In a one-letter word `first` and `last` are the same letter, which would count for both
    // orders.
    if (letters >= 2) {
      evidence.logical += IsFinalForm(last);
      evidence.visual += IsFinalForm(first);
    }
    letters = 0;
  };
  for (const char16_t c : text) {
    if (IsHebrewLetter(c)) {
      if (letters == 0) first = c;
      last = c;
      ++letters;
    } else if (!IsHebrewMark(c)) {
      endWord();
    }
  }
  // Text that ends in a letter has no separator to close its last word.
  endWord();
  return evidence;
}

bool IsVisualHebrew(std::u16string_view text) noexcept {
  const HebrewOrderEvidence evidence = CountHebrewOrder(text);
  return evidence.visual >= kVisualHebrewMinimumWords &&
         evidence.visual >= kVisualHebrewRatio * evidence.logical;
}

}  // namespace velorin
