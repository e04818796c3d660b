// SPDX-License-Identifier: MIT
// The visual-order entry points: paragraph split, per-paragraph resolution and joining.
#include "velorin/bidi/nbidi.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "common_line.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {

namespace {

// The class-B code units are U+000A, U+000D, U+001C..U+001E, U+0085 and U+2029. They are
// tested with bit operations: a range test in front of the class table is taken and not taken
// in turn by spaces and letters, and mispredicted often.
constexpr std::uint64_t kLowSeparators =
    (std::uint64_t{1} << 0x0A) | (std::uint64_t{1} << 0x0D) | (std::uint64_t{7} << 0x1C);

constexpr bool IsParagraphSeparator(char16_t c) noexcept {
  const bool low = ((kLowSeparators >> (c & 63U)) & std::uint64_t{c < 64}) != 0;
  return low | (c == 0x0085) | (c == 0x2029);
}

// The flags under which the arrays forms take the common-line shortcut (FixMirror and
// ConvertToOneChar do not matter to it: no common line holds a multi-unit decomposition).
constexpr bool CommonLineFlags(bool ArabicShaping, bool ForceMode, bool LTRmode, bool Kamel,
                               bool WordMode) noexcept {
  return ArabicShaping && ForceMode && !LTRmode && !Kamel && !WordMode;
}

// Four upper-case hexadecimal digits.
std::string HexCodeUnit(char16_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex(4, '0');
  for (int k = 3; k >= 0; --k) {
    hex[static_cast<std::size_t>(k)] = kDigits[c & 0xF];
    c = static_cast<char16_t>(c >> 4);
  }
  return hex;
}

// The position of the first paragraph separator (class B), or npos.
std::size_t FindParagraphSeparator(std::u16string_view text) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsParagraphSeparator(text[i])) return i;
  }
  return std::u16string_view::npos;
}

}  // namespace

void NBidi::CheckStyle(const OutputStyle& style) {
  if (!IsValidDigitZero(style.digitZero)) {
    throw std::invalid_argument(
        "The output style's digit zero must be U+0660, U+06F0 or '0' (it was U+" +
        HexCodeUnit(style.digitZero) + ")");
  }
}

template <typename Visit>
void NBidi::ForEachParagraph(std::u16string_view text, Visit&& visit) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!IsParagraphSeparator(c)) continue;
    // The separator is not part of the paragraph's text; it is attached once it is resolved.
    visit(text.substr(start, i - start), c);
    start = i + 1;
  }
  if (start < text.size()) visit(text.substr(start), TParagraph::kNoSeparator);
}

namespace {

// A paragraph's BidiText appended in place: its visual text, then its separator if any.
void AppendBidiText(std::u16string& out, const std::u16string& visual, char16_t separator) {
  out += visual;
  if (separator != TParagraph::kNoSeparator) out.push_back(separator);
}

}  // namespace

std::u16string NBidi::LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                      bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                      bool WordMode, arrint& BidiIndex, arrint& CharLengths,
                                      bool ConvertToOneChar) {
  if (logicalString.empty()) return {};
  const bool shortcut = CommonLineFlags(ArabicShaping, ForceMode, LTRmode, Kamel, WordMode);
  // Nearly every subtitle line is one paragraph: it is resolved where it stands, without the
  // list of paragraphs, and its results move out.
  const std::size_t separator = FindParagraphSeparator(logicalString);
  if (separator == std::u16string_view::npos || separator + 1 == logicalString.size()) {
    const std::u16string_view piece = logicalString.substr(0, separator);
    if (std::u16string result; shortcut && detail::CommonLineVisualWithArrays(
                                               piece, FixMirror, result, BidiIndex, CharLengths)) {
      if (separator != std::u16string_view::npos) result.push_back(logicalString[separator]);
      return result;
    }
    TParagraph paragraph(piece, ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, WordMode,
                         ConvertToOneChar);
    std::u16string result = std::move(paragraph._bidi_text);
    if (separator != std::u16string_view::npos) result.push_back(logicalString[separator]);
    BidiIndex = std::move(paragraph._bidi_indexes);
    CharLengths = std::move(paragraph._char_lengths);
    return result;
  }
  // Each paragraph is resolved, appended and released before the next, so a text of many
  // paragraphs holds one at a time. Each paragraph's arrays replace the previous one's, so the
  // caller gets the last one's.
  std::u16string result;
  result.reserve(logicalString.size() + 1);
  ForEachParagraph(logicalString, [&](std::u16string_view piece, char16_t separator) {
    if (shortcut &&
        detail::CommonLineVisualWithArrays(piece, FixMirror, result, BidiIndex, CharLengths)) {
      if (separator != TParagraph::kNoSeparator) result.push_back(separator);
      return;
    }
    TParagraph paragraph(piece, ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, WordMode,
                         ConvertToOneChar);
    AppendBidiText(result, paragraph._bidi_text, separator);
    BidiIndex = std::move(paragraph._bidi_indexes);
    CharLengths = std::move(paragraph._char_lengths);
  });
  return result;
}

std::u16string NBidi::LogicalToVisual(std::u16string_view logicalString, arrint& indexes,
                                      arrint& lengths, bool ArabicShaping, bool ForceMode,
                                      bool LTRmode, bool Kamel, bool FixMirror, bool WordMode) {
  std::u16string result;
  arrint allIndexes;
  arrint allLengths;
  const bool shortcut = CommonLineFlags(ArabicShaping, ForceMode, LTRmode, Kamel, WordMode);
  arrint pieceIndexes;
  arrint pieceLengths;
  ForEachParagraph(logicalString, [&](std::u16string_view piece, char16_t separator) {
    if (shortcut &&
        detail::CommonLineVisualWithArrays(piece, FixMirror, result, pieceIndexes, pieceLengths)) {
      if (separator != TParagraph::kNoSeparator) result.push_back(separator);
      allIndexes.insert(allIndexes.end(), pieceIndexes.begin(), pieceIndexes.end());
      allLengths.insert(allLengths.end(), pieceLengths.begin(), pieceLengths.end());
      return;
    }
    const TParagraph paragraph(piece, ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, WordMode,
                               false);
    AppendBidiText(result, paragraph._bidi_text, separator);
    // Values stay as each paragraph gives them, not shifted by its place in the text.
    allIndexes.insert(allIndexes.end(), paragraph._bidi_indexes.begin(),
                      paragraph._bidi_indexes.end());
    allLengths.insert(allLengths.end(), paragraph._char_lengths.begin(),
                      paragraph._char_lengths.end());
  });
  indexes = std::move(allIndexes);
  lengths = std::move(allLengths);
  return result;
}

std::u16string NBidi::LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                      bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                      bool ConvertToOneChar) {
  OutputStyle style;
  style.lamAlefLigature = ConvertToOneChar;
  return LogicalToVisual(logicalString, ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, style);
}

std::u16string NBidi::LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                      bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                      const OutputStyle& style) {
  CheckStyle(style);
  if (logicalString.empty()) return {};
  const bool oneChar = style.lamAlefLigature;
  // The conversion's flags and style: a common line is written by the shortcut (lam-alef
  // ligatures never reach it, so that choice does not matter).
  const bool shortcut = ArabicShaping && ForceMode && !LTRmode && !Kamel &&
                        style.substituteLetters && style.digitZero == OutputStyle{}.digitZero;
  // A common line holds no paragraph separator, so it needs no search for one.
  if (std::u16string result;
      shortcut && detail::AppendCommonLineVisual(logicalString, FixMirror, result)) {
    return result;
  }
  // One paragraph (the usual case) is resolved without the arrays that are thrown away here.
  const std::size_t separator = FindParagraphSeparator(logicalString);
  if (separator == std::u16string_view::npos || separator + 1 == logicalString.size()) {
    const std::u16string_view piece = logicalString.substr(0, separator);
    if (std::u16string result; shortcut && separator != std::u16string_view::npos &&
                               detail::AppendCommonLineVisual(piece, FixMirror, result)) {
      result.push_back(logicalString[separator]);
      return result;
    }
    TParagraph paragraph(TParagraph::VisualTextOnly{}, piece, ArabicShaping, ForceMode, LTRmode,
                         Kamel, FixMirror, false, oneChar, style);
    std::u16string result = std::move(paragraph._bidi_text);
    if (separator != std::u16string_view::npos) result.push_back(logicalString[separator]);
    return result;
  }
  std::u16string result;
  result.reserve(logicalString.size() + 1);
  ForEachParagraph(logicalString, [&](std::u16string_view piece, char16_t separator) {
    if (shortcut && detail::AppendCommonLineVisual(piece, FixMirror, result)) {
      if (separator != TParagraph::kNoSeparator) result.push_back(separator);
      return;
    }
    const TParagraph paragraph(TParagraph::VisualTextOnly{}, piece, ArabicShaping, ForceMode,
                               LTRmode, Kamel, FixMirror, false, oneChar, style);
    AppendBidiText(result, paragraph._bidi_text, separator);
  });
  return result;
}

std::u16string NBidi::PerformArabicShaping(std::u16string_view str) {
  return PerformArabicShaping(str, OutputStyle{});
}

std::u16string NBidi::PerformArabicShaping(std::u16string_view str, const OutputStyle& style) {
  CheckStyle(style);
  if (str.empty()) return {};
  const bool oneChar = style.lamAlefLigature;
  const std::size_t separator = FindParagraphSeparator(str);
  if (separator == std::u16string_view::npos || separator + 1 == str.size()) {
    const std::u16string_view piece = str.substr(0, separator);
    if (std::u16string result; detail::AppendCommonLineShaped(piece, style, result)) return result;
    TParagraph paragraph(piece, true, false, true, false, false, false, oneChar, style);
    return std::move(paragraph._textIsolated);
  }
  std::u16string result;
  result.reserve(str.size());
  // Separators are not part of any paragraph's shaped text, so the lines join with nothing
  // between them.
  ForEachParagraph(str, [&](std::u16string_view piece, char16_t) {
    if (detail::AppendCommonLineShaped(piece, style, result)) return;
    const TParagraph paragraph(piece, true, false, true, false, false, false, oneChar, style);
    result += paragraph._textIsolated;
  });
  return result;
}

bool NBidi::HasArabic(std::u16string_view str) noexcept {
  UnicodeCharacterDataResolver::create();
  for (const char16_t c : str) {
    const bool arabicRange = (c >= 0x05F3 && c <= 0x076D) || (c >= 0xFB50 && c <= 0xFEFC);
    const bool digit = (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
    if (arabicRange && !digit) return true;
  }
  return false;
}

}  // namespace velorin
