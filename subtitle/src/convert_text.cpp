// SPDX-License-Identifier: MIT
#include "velorin/subtitle/convert_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "velorin/bidi/nbidi.h"
#include "velorin/subtitle/lam_alef.h"
#include "velorin/subtitle/script_letters.h"

namespace velorin {

// Converts a piece of text by one of three modes: plain reversal, full reversal with shaping, or
// shaping alone. ConvertText first settles an automatic letter style, then, unless it only shapes,
// drops directional formatting characters. Each of these steps calls ConvertText again on the
// changed input, so the mode switch sees settled options and filtered text. When both flags are
// set, plain reversal wins.
ConvertMode ModeOf(const ConvertOptions& options) noexcept {
  if (options.chkJustReverse) return ConvertMode::ReverseOnly;
  return options.chkReverse ? ConvertMode::FullReversal : ConvertMode::ShapingOnly;
}

OutputStyle StyleOf(const ConvertOptions& options) noexcept {
  OutputStyle style;
  style.substituteLetters = options.letters == LetterStyle::kPersian;
  switch (options.digits) {
    case DigitStyle::kArabicIndic:
      style.digitZero = u'\u0660';
      break;
    case DigitStyle::kPersian:
      style.digitZero = u'\u06F0';
      break;
    case DigitStyle::kKeep:
      style.digitZero = u'0';
      break;
  }
  style.lamAlefLigature = options.lamAlef == LamAlefStyle::kLigature;
  return style;
}

namespace {

// U+200E, U+200F and U+202A..U+202E, one bit each from U+200E: one comparison for nearly every
// unit, which is far from them.
constexpr bool IsMarkOrEmbedding(char16_t c) noexcept {
  // The mask needs 64 bits because U+202E lands on bit 32.
  constexpr std::uint64_t kMarks = 0b11 | (0b11111ULL << (0x202A - 0x200E));
  // Units below U+200E wrap round to huge values and fail the range test; U+202C gives 30, a set
  // bit.
  const unsigned offset = static_cast<unsigned>(c) - 0x200Eu;
  return offset <= 0x202E - 0x200E && ((kMarks >> offset) & 1) != 0;
}

}  // namespace

bool IsDirectionalFormatting(char16_t c) noexcept {
  return IsMarkOrEmbedding(c);
}

std::u16string ConvertText(std::u16string_view text, const ConvertOptions& options) {
  if (text.empty()) return {};
  // The recursion ends only if WithLettersOf returns a style other than kAuto.
  if (options.letters == LetterStyle::kAuto) return ConvertText(text, WithLettersOf(text, options));
  const ConvertMode mode = ModeOf(options);
  if (mode != ConvertMode::ShapingOnly &&
      std::any_of(text.begin(), text.end(), [](char16_t c) { return IsMarkOrEmbedding(c); })) {
    std::u16string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char16_t c) { return !IsMarkOrEmbedding(c); });
    return ConvertText(kept, options);  // no such character left: does not come back here
  }
  switch (mode) {
    case ConvertMode::ReverseOnly: {
      std::u16string result(text.rbegin(), text.rend());
      std::replace(result.begin(), result.end(), u'\u06CC', u'\u064A');  // Farsi -> Arabic yeh
      // The result is thus one unit longer than the text that was reversed.
      result.push_back(u' ');
      return result;
    }
    case ConvertMode::FullReversal: {
      // Left in its order and unshaped, though formatting characters are already gone.
      if (!HasRightToLeftScript(text)) return std::u16string(text);
      std::u16string visual = NBidi::LogicalToVisual(
          text, /*ArabicShaping=*/true, /*ForceMode=*/true, /*LTRmode=*/false, /*Kamel=*/false,
          /*FixMirror=*/true, StyleOf(options));
      // The flag must match the order of the letters, which the reordering has just turned round.
      if (options.lamAlef == LamAlefStyle::kLigature) JoinLamAlef(visual, /*visualOrder=*/true);
      return visual;
    }
    case ConvertMode::ShapingOnly: {
      std::u16string shaped = NBidi::PerformArabicShaping(text, StyleOf(options));
      if (options.lamAlef == LamAlefStyle::kLigature) JoinLamAlef(shaped, /*visualOrder=*/false);
      return shaped;
    }
  }
  return {};
}

}  // namespace velorin
