// Normalisation of the working text: letter substitution, expansion of each character through
// its decomposition (with the char length array), a space before a separated presentation
// form, and the canonical ordering of combining marks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/bidi/letter_substitution.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/character_record.h"

namespace velorin {

namespace {

using Data = UnicodeCharacterDataResolver;

// Vowel signs and their private glyph codes: skipped when looking for the character that a
// separated presentation form follows.
constexpr bool IsVowelMark(char16_t c) noexcept {
  return (c >= 0x064B && c <= 0x0652) || c == 0xE811 || c == 0xE818 ||
         (c >= 0xE820 && c <= 0xE82C) || c == 0xF004 || c == 0xFC5E || (c >= 0xFC60 && c <= 0xFC62);
}

// Letters whose separated presentation forms are drawn detached from the word before them.
constexpr bool IsSeparableLetter(char16_t c) noexcept {
  return (c >= 0x0628 && c <= 0x062E) || (c >= 0x0633 && c <= 0x063A) || c == 0x0641 ||
         c == 0x0642 || (c >= 0x0644 && c <= 0x0647) || c == 0x064A || c == 0x067E || c == 0x0686 ||
         c == 0x06A9 || c == 0x06AF || c == 0x06CC;
}

// Appends the expansion of `x` to `out`: canonical mappings recursively, a tagged mapping once
// and reversed, and with `oneChar` no multi-unit mapping at any depth.
void ExpandCharacter(char16_t x, bool oneChar, std::u16string& out) {
  const std::u16string_view d = Data::GetUnicodeDecompositionMappingView(x);
  if ((oneChar && d.size() > 1) || d.empty()) {
    out.push_back(x);
    return;
  }
  if (Data::GetUnicodeDecompositionType(x) != UnicodeDecompositionType::none) {
    out.append(d.rbegin(), d.rend());
    return;
  }
  for (char16_t u : d) {
    // A canonical mapping onto the character itself would never end; it stays as it is.
    if (u == x && d.size() == 1) {
      out.push_back(x);
    } else {
      ExpandCharacter(u, oneChar, out);
    }
  }
}

// Appends units in canonical order. Marks inserted one by one behind the last mark of a class
// not greater than their own end up stably sorted by class within each maximal run of
// non-zero classes; sorting a run once it ends gives the same text in O(m log m), and runs that
// arrive in order (nearly all) are left alone.
class CanonicalWriter {
 public:
  explicit CanonicalWriter(std::u16string& out) : out_(out) {}

  void Append(char16_t u) {
    const UnicodeCanonicalClass cls = Data::GetUnicodeCanonicalClass(u);
    if (cls == 0) {
      AppendStarter(u);
      return;
    }
    if (cls < lastClass_) runSorted_ = false;
    lastClass_ = cls;
    out_.push_back(u);
  }

  // Append for a unit known to have canonical class 0.
  void AppendStarter(char16_t u) {
    Finish();
    out_.push_back(u);
    runStart_ = out_.size();
  }

  // Sorts the open run of marks, if it needs it.
  void Finish() {
    if (!runSorted_) SortRun();
    runSorted_ = true;
    lastClass_ = 0;
  }

 private:
  void SortRun() {
    // Key: class, then position (keeps equal classes in order), then the unit itself.
    keys_.clear();
    for (std::size_t k = runStart_; k < out_.size(); ++k) {
      keys_.push_back((std::uint64_t{Data::GetUnicodeCanonicalClass(out_[k])} << 48) |
                      (std::uint64_t{static_cast<std::uint32_t>(k - runStart_)} << 16) |
                      std::uint64_t{out_[k]});
    }
    std::sort(keys_.begin(), keys_.end());
    for (std::size_t k = runStart_; k < out_.size(); ++k) {
      out_[k] = static_cast<char16_t>(keys_[k - runStart_] & 0xFFFF);
    }
  }

  std::u16string& out_;
  std::size_t runStart_ = 0;
  UnicodeCanonicalClass lastClass_ = 0;
  bool runSorted_ = true;
  std::vector<std::uint64_t> keys_;  // reused across runs
};

}  // namespace

void TParagraph::NormalizeText() {
  const std::u16string input = std::move(_text);
  Normalize(input);
}

void TParagraph::Normalize(std::u16string_view input) {
  _hasArabic = false;
  _hasNSMs = false;

  // The letter substitution is applied to each unit as it is read.
  const auto unit = [input](std::size_t i) { return SubstituteLetter(input[i]); };

  std::u16string output;
  output.reserve(input.size() + input.size() / 4 + 8);
  arrint lengths;
  lengths.reserve(output.capacity());
  CanonicalWriter writer(output);
  std::u16string expansion;
  std::int32_t lengthsSum = 0;

  for (std::size_t i = 0; i < input.size(); ++i) {
    const char16_t c = unit(i);
    const CharacterRecord record = CharacterRecord::Of(c);
    const BidiCharacterType type = record.BidiClass();
    if (type == BidiCharacterType::AL || type == BidiCharacterType::AN) _hasArabic = true;
    if (type == BidiCharacterType::NSM) _hasNSMs = true;

    // Nearly every character neither decomposes nor combines: it stands for itself, as a
    // starter (a separated presentation form always decomposes, so no space comes before it).
    if (!record.Decomposes() && !record.Combining()) {
      lengths.push_back(0);
      writer.AppendStarter(c);
      continue;
    }

    expansion.clear();
    ExpandCharacter(c, FConvertToOneChar, expansion);

    // The first character has nothing before it and never gets the space.
    if (c >= 0xFB50 && i > 0) {
      std::size_t p = i - 1;  // the previous character, counted from 0
      if (p > 0 && IsVowelMark(unit(p))) --p;
      const UnicodeDecompositionType tag = Data::GetUnicodeDecompositionType(c);
      if ((tag == UnicodeDecompositionType::final || tag == UnicodeDecompositionType::isolated) &&
          !IsVowelMark(unit(p)) && unit(p) != u' ' && !expansion.empty() &&
          IsSeparableLetter(expansion.front())) {
        expansion.insert(expansion.begin(), u' ');
      }
    }

    for (std::size_t k = 0; k < expansion.size(); ++k) {
      lengths.push_back(static_cast<std::int32_t>(k));
      lengthsSum += static_cast<std::int32_t>(k);
      writer.Append(expansion[k]);
    }
  }
  writer.Finish();

  _char_lengths = std::move(lengths);
  _char_lengthsSum = lengthsSum;
  _text = std::move(output);
}

}  // namespace velorin
