// The engine's front door: logical-order text in, shaped and/or visual-order text out.
// Text is UTF-16 code units; each code unit is one character for every rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

using arrint = std::vector<std::int32_t>;

class NBidi {
 public:
  NBidi() = delete;

  // --- Visual-order entry points --------------------------------------------------------

  // Splits at paragraph separators (class B) and joins each paragraph's visual text followed
  // by its separator. `BidiIndex`/`CharLengths` receive the last paragraph's arrays; an empty
  // text returns at once and leaves them as they are.
  static std::u16string LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                        bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                        bool WordMode, arrint& BidiIndex, arrint& CharLengths,
                                        bool ConvertToOneChar);
  // As above with ConvertToOneChar false; `indexes`/`lengths` receive every paragraph's arrays
  // concatenated, unshifted (both empty for an empty text).
  static std::u16string LogicalToVisual(std::u16string_view logicalString, arrint& indexes,
                                        arrint& lengths, bool ArabicShaping, bool ForceMode,
                                        bool LTRmode, bool Kamel, bool FixMirror, bool WordMode);
  // The ten-argument form with WordMode false and the arrays thrown away.
  static std::u16string LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                        bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                        bool ConvertToOneChar);
  // Shaped text in logical order, paragraphs joined with nothing between them.
  static std::u16string PerformArabicShaping(std::u16string_view str);
  // True at the first code unit in U+05F3..U+076D or U+FB50..U+FEFC that is not a digit
  // U+0660..U+0669 / U+06F0..U+06F9.
  static bool HasArabic(std::u16string_view str) noexcept;

  // --- Persian glyph helpers ------------------------------------------------------------
  // (declared by the engine; see bidi/README or the definitions for details)
};

}  // namespace velorin
