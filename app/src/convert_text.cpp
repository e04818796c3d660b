/*
 * Picks the conversion mode from two flags and applies it to one run of text. Both reordering
 * modes first drop directional formatting characters; shaping alone receives the text with them,
 * as its result stays in logical order.
 */
#include "velorin/app/convert_text.h"

#include <algorithm>
#include <iterator>

#include "velorin/bidi/nbidi.h"

namespace velorin {

ConvertMode ModeOf(const ConvertOptions& options) noexcept {
  if (options.chkJustReverse) return ConvertMode::ReverseOnly;
  return options.chkReverse ? ConvertMode::FullReversal : ConvertMode::ShapingOnly;
}

bool IsDirectionalFormatting(char16_t c) noexcept {
  return c == u'\u200E' || c == u'\u200F' || (c >= u'\u202A' && c <= u'\u202E');
}

std::u16string ConvertText(std::u16string_view text, const ConvertOptions& options) {
  if (text.empty()) return {};
  const ConvertMode mode = ModeOf(options);
  if (mode != ConvertMode::ShapingOnly &&
      std::any_of(text.begin(), text.end(), IsDirectionalFormatting)) {
    std::u16string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char16_t c) { return !IsDirectionalFormatting(c); });
    // Text made up of nothing but such characters is empty by now and returns empty, without the
    // space that ReverseOnly appends.
    return ConvertText(kept, options);  // no such character left: does not come back here
  }
  switch (mode) {
    case ConvertMode::ReverseOnly: {
      // Reverses by code unit: "abc" ends up as "cba ", including the space added below.
      std::u16string result(text.rbegin(), text.rend());
      std::replace(result.begin(), result.end(), u'\u06CC', u'\u064A');  // Farsi -> Arabic yeh
      result.push_back(u' ');
      return result;
    }
    case ConvertMode::FullReversal:
      // Text without Arabic script skips the engine, so a purely Latin run keeps its order.
      if (!NBidi::HasArabic(text)) return std::u16string(text);
      return NBidi::LogicalToVisual(text, /*ArabicShaping=*/true, /*ForceMode=*/true,
                                    /*LTRmode=*/false, /*Kamel=*/false, /*FixMirror=*/true,
                                    /*ConvertToOneChar=*/false);
    case ConvertMode::ShapingOnly:
      return NBidi::PerformArabicShaping(text);
  }
  return {};
}

}  // namespace velorin
