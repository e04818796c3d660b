// SPDX-License-Identifier: MIT
// The engine's front door: logical-order text in, shaped and/or visual-order text out.
// Text is UTF-16 code units; each code unit is one character for every rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velorin/bidi/arrint.h"
#include "velorin/bidi/output_style.h"
#include "velorin/bidi/paragraph.h"

namespace velorin {

// The paragraphs of one text, in text order.
using arTparagraph = std::vector<TParagraph>;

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
  // The seven-argument form with the style instead of ConvertToOneChar (its lamAlefLigature
  // stands for it). Throws std::invalid_argument for a digit zero the style does not offer.
  static std::u16string LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                        bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                        const OutputStyle& style);
  // Shaped text in logical order, paragraphs joined with nothing between them.
  static std::u16string PerformArabicShaping(std::u16string_view str);
  // Shaped text in logical order, in the given style (lamAlefLigature keeps a ligature
  // character whole, as ConvertToOneChar does). Throws std::invalid_argument as above.
  static std::u16string PerformArabicShaping(std::u16string_view str, const OutputStyle& style);
  // True at the first code unit in U+05F3..U+076D or U+FB50..U+FEFC that is not a digit
  // U+0660..U+0669 / U+06F0..U+06F9.
  static bool HasArabic(std::u16string_view str) noexcept;

 private:
  // Calls `visit(piece, separator)` for each piece between class-B characters, in text order;
  // `separator` is the class-B character that ended the piece, or TParagraph::kNoSeparator. A
  // trailing separator makes no empty piece after it. The callers resolve one paragraph per
  // call and release it before the next, so a text of many paragraphs holds one at a time.
  template <typename Visit>
  static void ForEachParagraph(std::u16string_view text, Visit&& visit);
  // Throws std::invalid_argument for a style the engine cannot write.
  static void CheckStyle(const OutputStyle& style);

 public:
  // --- Persian glyph helpers ------------------------------------------------------------
  // Not used by the conversion itself; offered to programs that handle Persian glyphs.

  // The ASCII digits of `ANumber` as Arabic-Indic digits; every other character is dropped.
  static std::u16string ConvertNumberToPersianNumber(std::u16string_view ANumber);
  // Every character replaced by its mirror glyph, whatever its direction.
  static std::u16string FixMirror(std::u16string_view AStr);
  // Folds fullwidth forms back: every code unit >= U+FF01 moves down by 0xFEE0 (mod 65536).
  static void FixEnglishUnicode(std::u16string& str) noexcept;
  // The Persian letter substitution of one character.
  static char16_t FixFarsiChars(char16_t AChar) noexcept;
  // The substituted character, or the visual-order key when it is a ligature of the table.
  static std::u16string FixNonTahomaChar(char16_t AChar);
  static std::u16string FixNonTahomaChar(std::u16string_view AStr);
  // The ligature whose visual- or logical-order key equals `AStr` (first match); U+0000 if none.
  static char16_t ConvertTwhoChartoOne(std::u16string_view AStr) noexcept;
  // The isolated presentation form of 26 Persian base letters; others unchanged.
  static char16_t ConvertToIsolated(char16_t ch) noexcept;
  // The letters behind a presentation form (its decomposition), or the character itself.
  static std::u16string GetUnicodeFromIsolated(char16_t AChar);

  // Digits: ASCII, Arabic-Indic and Extended Arabic-Indic.
  static bool IsCharAlpha(char16_t ch) noexcept;
  // ASCII digits, U+05F3..U+076D, U+FB50..U+FEFC.
  static bool IsPersian(char16_t ch) noexcept;
  // Vowel signs U+064B..U+0652 and the private/ligature codes of vowel signs.
  static bool IsArab(char16_t ch) noexcept;
  // ASCII letters and U+FF00..U+FFFF except U+FF32.
  static bool IsPureEnglish(char16_t ch) noexcept;
  // U+0622..U+064A, U+066E..U+076D, U+FB50..U+FEFC.
  static bool IsPurePersian(char16_t ch) noexcept;
  // A presentation form that joins to the following character (tag initial or medial).
  static bool IsVasat(char16_t ch) noexcept;
  // A copy of `str`, composed one character at a time.
  static std::u16string VisualToLogicalSimple(std::u16string_view str);
};

}  // namespace velorin
