// SPDX-License-Identifier: MIT
// The Persian rules that follow the level-run rules in right-to-left mode.
#include <cstddef>

#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {

namespace {

using T = BidiCharacterType;

}  // namespace

void TParagraph::MyResolver() {
  ResolvePersianRules(false);
}

void TParagraph::ResolvePersianRules(bool mirror) {
  std::vector<CharData>& data = _text_data;
  const std::size_t n = data.size();
  // Mirroring precedes these rules: it reads each class before the first walk changes it.
  const auto mirrorEntry = [mirror](CharData& entry) {
    if (mirror && entry.BidiCharType != T::EN) {
      entry._char = BidiCharacterMirrorResolver::GetBidiCharacterMirror(entry._char);
    }
  };

  // No rule below creates an L after the position it looks from, so whether an L follows a
  // position is known from the last L before the walk. It is looked for only when a space
  // after an L asks (text without Latin never does).
  std::size_t lastL = n;  // n: none
  bool lastLKnown = false;
  const auto latinFollows = [&](std::size_t i) {
    if (!lastLKnown) {
      for (std::size_t k = n; k-- > 0;) {
        if (data[k].BidiCharType == T::L) {
          lastL = k;
          break;
        }
      }
      lastLKnown = true;
    }
    return lastL != n && lastL > i;
  };
  bool anyArabicNumber = false;

  // An Arabic-number run followed directly by a Latin letter joins it as European numbers; a
  // space after a Latin letter with more Latin text later becomes L.
  for (std::size_t i = 0; i < n;) {
    const T t = data[i].BidiCharType;
    if (t == T::AN) {
      // Every AN inside this AN/AL run ends at the same entry, so the run is decided at once.
      anyArabicNumber = true;
      mirrorEntry(data[i]);
      std::size_t j = i + 1;
      while (j < n && (data[j].BidiCharType == T::AN || data[j].BidiCharType == T::AL)) {
        mirrorEntry(data[j]);
        ++j;
      }
      if (j < n && data[j].BidiCharType == T::L) {
        for (std::size_t q = i; q < j; ++q) data[q].BidiCharType = T::EN;
      }
      i = j;
      continue;
    }
    mirrorEntry(data[i]);
    if (t == T::WS && i > 0 && i + 1 < n && data[i - 1].BidiCharType == T::L && latinFollows(i)) {
      data[i].BidiCharType = T::L;
    }
    ++i;
  }

  // The rule below changes Arabic numbers only, and the walk above made none.
  if (!anyArabicNumber) return;

  // An Arabic number in a space-delimited word that holds Latin text or a European number is a
  // European number. The word of position j runs from the last space at or before j to the
  // first space after it, both included; consecutive words share their delimiting space. Each
  // word is examined once, when its first AN is met, and kept up to date after that.
  std::size_t wordStart = 0;  // last space at or before the current position, or 0
  std::size_t wordEnd = 0;    // first space after the current position, or n - 1
  std::size_t nextSpace = 0;  // search cursor for wordEnd
  bool wordKnown = false;
  bool wordHasLatinOrNumber = false;
  for (std::size_t j = 0; j < n; ++j) {
    if (data[j]._char == u' ' && j != wordStart) {
      wordStart = j;
      wordKnown = false;
    }
    if (data[j].BidiCharType != T::AN) continue;
    if (!wordKnown) {
      if (nextSpace <= j) nextSpace = j + 1;
      while (nextSpace < n && data[nextSpace]._char != u' ') ++nextSpace;
      wordEnd = nextSpace < n ? nextSpace : n - 1;
      wordHasLatinOrNumber = false;
      for (std::size_t q = wordStart; q <= wordEnd && !wordHasLatinOrNumber; ++q) {
        const T c = data[q].BidiCharType;
        wordHasLatinOrNumber = c == T::L || c == T::EN;
      }
      wordKnown = true;
    }
    if (wordHasLatinOrNumber) data[j].BidiCharType = T::EN;
  }
}

}  // namespace velorin
