// SPDX-License-Identifier: MIT
// Conversion of one run of subtitle text (the text between two tags) in the mode the options
// select.
#pragma once

#include <string>
#include <string_view>

#include "velorin/bidi/output_style.h"
#include "velorin/subtitle/convert_options.h"

namespace velorin {

enum class ConvertMode { FullReversal, ShapingOnly, ReverseOnly };

// chkJustReverse wins over chkReverse; both clear means shaping only.
ConvertMode ModeOf(const ConvertOptions& options) noexcept;

// The engine's output style for the letters, digits and lam-alef of `options`.
OutputStyle StyleOf(const ConvertOptions& options) noexcept;

// The directional formatting characters: U+200E, U+200F and U+202A..U+202E.
bool IsDirectionalFormatting(char16_t c) noexcept;

// Empty text gives empty text in every mode. The letter style `auto` is decided for `text`
// itself (LettersShownBy); files and lines decide it once for all their pieces. Full reversal and
// reverse only first remove every directional formatting character (the devices they write for
// would draw each as a box, and Windows-1256 lacks most); a piece left empty gives empty text.
// Then:
//   ReverseOnly:  U+06CC becomes U+064A, the code units are reversed (surrogate pairs are not
//                 kept together) and one U+0020 is appended.
//   FullReversal: when the text holds Arabic script or Hebrew (HasRightToLeftScript), the
//                 engine's visual order with shaping (ForceMode, FixMirror, right-to-left) in
//                 StyleOf(options); otherwise the text unchanged.
//   ShapingOnly:  NBidi::PerformArabicShaping in StyleOf(options) (shaped, logical order).
// With the lam-alef ligature, the shaped lam-alef pairs of those two modes are joined
// (JoinLamAlef); the engine keeps typed ligature characters whole.
// Engine failures propagate to the caller.
std::u16string ConvertText(std::u16string_view text, const ConvertOptions& options);

}  // namespace velorin
