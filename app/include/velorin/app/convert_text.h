// Conversion of one run of subtitle text (the text between two tags) in the mode the options
// select.
#pragma once

#include <string>
#include <string_view>

#include "velorin/app/convert_subtitle.h"

namespace velorin {

enum class ConvertMode { FullReversal, ShapingOnly, ReverseOnly };

// chkJustReverse wins over chkReverse; both clear means shaping only.
ConvertMode ModeOf(const ConvertOptions& options) noexcept;

// Empty text gives empty text in every mode. Otherwise:
//   ReverseOnly:  U+06CC becomes U+064A, the code units are reversed (surrogate pairs are not
//                 kept together) and one U+0020 is appended.
//   FullReversal: when NBidi::HasArabic finds Arabic script, the engine's visual order with
//                 shaping (ForceMode, FixMirror, right-to-left); otherwise the text unchanged.
//   ShapingOnly:  NBidi::PerformArabicShaping (shaped, logical order).
// Engine failures propagate to the caller.
std::u16string ConvertText(std::u16string_view text, const ConvertOptions& options);

}  // namespace velorin
