#include "velorin/app/convert_text.h"

#include <algorithm>

#include "velorin/bidi/nbidi.h"

namespace velorin {

ConvertMode ModeOf(const ConvertOptions& options) noexcept {
  if (options.chkJustReverse) return ConvertMode::ReverseOnly;
  return options.chkReverse ? ConvertMode::FullReversal : ConvertMode::ShapingOnly;
}

std::u16string ConvertText(std::u16string_view text, const ConvertOptions& options) {
  if (text.empty()) return {};
  switch (ModeOf(options)) {
    case ConvertMode::ReverseOnly: {
      std::u16string result(text.rbegin(), text.rend());
      std::replace(result.begin(), result.end(), u'\u06CC', u'\u064A');  // Farsi -> Arabic yeh
      result.push_back(u' ');
      return result;
    }
    case ConvertMode::FullReversal:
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
