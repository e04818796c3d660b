// SPDX-License-Identifier: MIT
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

// The decomposition as the expansion reads it. The character data turn Arabic yeh into Farsi
// yeh and heh doachashmee (with its presentation forms) into heh; without the letter
// substitution those letters stay as typed: yeh and heh doachashmee do not decompose, and the
// presentation forms give heh doachashmee, as the standard mapping does.
std::u16string_view Decomposition(char16_t x, bool letters) noexcept {
  if (!letters) {
    static constexpr char16_t kHehDoachashmee = 0x06BE;
    if (x == 0x064A || x == kHehDoachashmee) return {};
    if (x >= 0xFBAA && x <= 0xFBAD) return {&kHehDoachashmee, 1};
  }
  return Data::GetUnicodeDecompositionMappingView(x);
}

// Appends the expansion of `x` to `out`: canonical mappings recursively, a tagged mapping once
// and reversed, and with `oneChar` no multi-unit mapping at any depth. `letters`: with the
// letter substitution (see Decomposition).
void ExpandCharacter(char16_t x, bool oneChar, bool letters, std::u16string& out) {
  const std::u16string_view d = Decomposition(x, letters);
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
      ExpandCharacter(u, oneChar, letters, out);
    }
  }
}

// Writes units in canonical order through a cursor into a buffer that the caller keeps large
// enough (no capacity check per unit). Marks inserted one by one behind the last mark of a
// class not greater than their own end up stably sorted by class within each maximal run of
// non-zero classes; sorting a run once it ends gives the same text in O(m log m), and runs that
// arrive in order (nearly all) are left alone.
class CanonicalWriter {
 public:
  explicit CanonicalWriter(std::u16string& out) : out_(out) {}

  std::size_t size() const noexcept { return pos_; }

  void Append(char16_t u) {
    const UnicodeCanonicalClass cls = Data::GetUnicodeCanonicalClass(u);
    if (cls == 0) {
      AppendStarter(u);
      return;
    }
    if (cls < lastClass_) runSorted_ = false;
    lastClass_ = cls;
    out_[pos_++] = u;
  }

  // Append for a unit known to have canonical class 0.
  void AppendStarter(char16_t u) {
    Finish();
    out_[pos_++] = u;
    runStart_ = pos_;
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
    for (std::size_t k = runStart_; k < pos_; ++k) {
      keys_.push_back((std::uint64_t{Data::GetUnicodeCanonicalClass(out_[k])} << 48) |
                      (std::uint64_t{static_cast<std::uint32_t>(k - runStart_)} << 16) |
                      std::uint64_t{out_[k]});
    }
    std::sort(keys_.begin(), keys_.end());
    for (std::size_t k = runStart_; k < pos_; ++k) {
      out_[k] = static_cast<char16_t>(keys_[k - runStart_] & 0xFFFF);
    }
  }

  std::u16string& out_;
  std::size_t pos_ = 0;
  std::size_t runStart_ = 0;
  UnicodeCanonicalClass lastClass_ = 0;
  bool runSorted_ = true;
  std::vector<std::uint64_t> keys_;  // reused across runs
};

constexpr std::uint32_t Bit(BidiCharacterType t) noexcept {
  return std::uint32_t{1} << static_cast<unsigned>(t);
}

// The letter substitution, or the unit as typed.
template <bool kLetters>
constexpr char16_t Letter(char16_t c) noexcept {
  if constexpr (kLetters) {
    return SubstituteLetter(c);
  } else {
    return c;
  }
}

// The normalised units of `prefix` followed by `input`, and with kLengths the char length
// array (same length) and its sum; `classes` collects the bidi classes met, one bit each.
// kLetters: with the letter substitution.
template <bool kLengths, bool kLetters>
void NormalizeUnits(std::u16string_view prefix, std::u16string_view input, bool oneChar,
                    std::u16string& output, arrint& lengths, std::int32_t& lengthsSum,
                    std::uint32_t& classes) {
  // Positions count from the prefix.
  const std::size_t total = prefix.size() + input.size();
  const auto unit = [prefix, input](std::size_t i) {
    return Letter<kLetters>(i < prefix.size() ? prefix[i] : input[i - prefix.size()]);
  };

  // Every character writes at least one unit, so room for one unit per character still to
  // come is kept at all times; only an expansion can need more, and it checks.
  output.assign(total + total / 4 + 8, u'\0');
  if constexpr (kLengths) lengths.assign(output.size(), 0);
  CanonicalWriter writer(output);
  std::u16string expansion;

  // A character that decomposes or combines, at position i.
  const auto expand = [&](std::size_t i, char16_t c) {
    expansion.clear();
    ExpandCharacter(c, oneChar, kLetters, expansion);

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

    const std::size_t needed = writer.size() + expansion.size() + (total - i - 1);
    if (needed > output.size()) {
      output.resize(needed + needed / 4);
      if constexpr (kLengths) lengths.resize(output.size());
    }
    for (std::size_t k = 0; k < expansion.size(); ++k) {
      if constexpr (kLengths) {
        lengths[writer.size()] = static_cast<std::int32_t>(k);
        lengthsSum += static_cast<std::int32_t>(k);
      }
      writer.Append(expansion[k]);
    }
  };

  // The common case stays in the loop; only the rare one is a call.
  const auto walk = [&](std::u16string_view part, std::size_t offset) {
    for (std::size_t i = 0; i < part.size(); ++i) {
      const char16_t c = Letter<kLetters>(part[i]);
      const CharacterRecord record = CharacterRecord::Of(c);
      classes |= Bit(record.BidiClass());
      // Nearly every character neither decomposes nor combines: it stands for itself, as a
      // starter (a separated presentation form always decomposes, so no space comes before
      // it), with char length 0 (already there).
      if (!record.Decomposes() && !record.Combining()) {
        writer.AppendStarter(c);
      } else {
        expand(offset + i, c);
      }
    }
  };
  walk(prefix, 0);
  walk(input, prefix.size());
  writer.Finish();

  output.resize(writer.size());
  if constexpr (kLengths) lengths.resize(writer.size());
}

}  // namespace

void TParagraph::NormalizeText() {
  const std::u16string input = std::move(_text);
  Normalize({}, input);
}

void TParagraph::Normalize(std::u16string_view prefix, std::u16string_view input) {
  std::u16string output;
  arrint lengths;
  std::int32_t lengthsSum = 0;
  std::uint32_t classes = 0;
  // The entry points that keep only the visual text never read the char length array.
  const bool oneChar = FConvertToOneChar;
  if (!_style.substituteLetters) {
    if (_visualTextOnly) {
      NormalizeUnits<false, false>(prefix, input, oneChar, output, lengths, lengthsSum, classes);
    } else {
      NormalizeUnits<true, false>(prefix, input, oneChar, output, lengths, lengthsSum, classes);
    }
  } else if (_visualTextOnly) {
    NormalizeUnits<false, true>(prefix, input, oneChar, output, lengths, lengthsSum, classes);
  } else {
    NormalizeUnits<true, true>(prefix, input, oneChar, output, lengths, lengthsSum, classes);
  }
  _hasArabic = (classes & (Bit(BidiCharacterType::AL) | Bit(BidiCharacterType::AN))) != 0;
  _hasNSMs = (classes & Bit(BidiCharacterType::NSM)) != 0;
  _char_lengths = std::move(lengths);
  _char_lengthsSum = lengthsSum;
  _text = std::move(output);
}

}  // namespace velorin
