// SPDX-License-Identifier: MIT
// A spelling dictionary as turning text back asks it: whether a word is spelt so. The subtitle
// layer knows no dictionary file; the faces pass one in (a hunspell dictionary on the command
// line, a fixed list in the tests).
#pragma once

#include <string_view>

namespace velorin {

class WordList {
 public:
  virtual ~WordList() = default;
  // Whether `word` (Arabic-script letters, perhaps with half-spaces U+200C inside) is a word
  // spelt exactly so.
  virtual bool Knows(std::u16string_view word) const = 0;
};

}  // namespace velorin
