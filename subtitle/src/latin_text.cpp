// SPDX-License-Identifier: MIT
#include "velorin/subtitle/latin_text.h"

#include <cstddef>

namespace velorin {
namespace {

// A letter of Windows-1252: ASCII letters, Š Œ Ž š œ ž Ÿ, and 0xC0..0xFF but × and ÷.
constexpr bool IsLetter(unsigned char b) noexcept {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == 0x8A || b == 0x8C || b == 0x8E ||
         b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F || (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

// Windows-1252 assigns no character to these bytes, so a single one makes ReadsAsLatinText refuse
// the text.
constexpr bool IsUndefined(unsigned char b) noexcept {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

}  // namespace

// Needs at least one accented word, and fewer than half of the words accented: 1 of 3 passes (2 <
// 3), 1 of 2 does not (2 < 2).
bool ReadsAsLatinText(std::string_view bytes) noexcept {
  std::size_t words = 0, accented = 0;
  bool inWord = false, high = false;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r') || b == 0x7F ||
        IsUndefined(b)) {
      return false;
    }
    if (IsLetter(b)) {
      // `high` keeps the last word's value until a new word starts.
      if (!inWord) high = false;
      inWord = true;
      high = high || b >= 0x80;
      continue;
    }
    if (inWord) {
      ++words;
      // Adds one per word, however many accented letters it has.
      accented += high;
    }
    inWord = false;
  }
  // Counts a word that runs to the end of the bytes.
  if (inWord) {
    ++words;
    accented += high;
  }
  return accented > 0 && 2 * accented < words;
}

}  // namespace velorin
