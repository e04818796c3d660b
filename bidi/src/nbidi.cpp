// The visual-order entry points: paragraph split, per-paragraph resolution and joining.
#include "velorin/bidi/nbidi.h"

#include <cstddef>
#include <utility>

#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {

namespace {

// The position of the first paragraph separator (class B), or npos.
std::size_t FindParagraphSeparator(std::u16string_view text) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every class-B code unit is U+0085 or below, or U+2029: the table is read for those only.
    const char16_t c = text[i];
    if ((c <= 0x0085 || c == 0x2029) &&
        UnicodeCharacterDataResolver::GetBidiCharacterType(c) == BidiCharacterType::B) {
      return i;
    }
  }
  return std::u16string_view::npos;
}

}  // namespace

arTparagraph NBidi::SplitParagraphs(std::u16string_view text, bool ArabicShaping, bool ForceMode,
                                    bool LTRmode, bool Kamel, bool FixMirror, bool WordMode,
                                    bool ConvertToOneChar) {
  arTparagraph paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (UnicodeCharacterDataResolver::GetBidiCharacterType(c) != BidiCharacterType::B) continue;
    paragraphs.emplace_back(text.substr(start, i - start), ArabicShaping, ForceMode, LTRmode, Kamel,
                            FixMirror, WordMode, ConvertToOneChar);
    // The separator is not part of the paragraph's text; it is attached once it is resolved.
    paragraphs.back().SetParagraphSeparator(c);
    start = i + 1;
  }
  if (start < text.size()) {
    paragraphs.emplace_back(text.substr(start), ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror,
                            WordMode, ConvertToOneChar);
  }
  return paragraphs;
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
  // Nearly every subtitle line is one paragraph: it is resolved where it stands, without the
  // list of paragraphs, and its results move out.
  const std::size_t separator = FindParagraphSeparator(logicalString);
  if (separator == std::u16string_view::npos || separator + 1 == logicalString.size()) {
    TParagraph paragraph(logicalString.substr(0, separator), ArabicShaping, ForceMode, LTRmode,
                         Kamel, FixMirror, WordMode, ConvertToOneChar);
    std::u16string result = std::move(paragraph._bidi_text);
    if (separator != std::u16string_view::npos) result.push_back(logicalString[separator]);
    BidiIndex = std::move(paragraph._bidi_indexes);
    CharLengths = std::move(paragraph._char_lengths);
    return result;
  }
  arTparagraph paragraphs = SplitParagraphs(logicalString, ArabicShaping, ForceMode, LTRmode, Kamel,
                                            FixMirror, WordMode, ConvertToOneChar);
  std::u16string result;
  if (paragraphs.size() == 1) {
    // The only paragraph's visual text becomes the result without a copy.
    result = std::move(paragraphs.front()._bidi_text);
    if (paragraphs.front()._paragraph_separator != TParagraph::kNoSeparator) {
      result.push_back(paragraphs.front()._paragraph_separator);
    }
  } else {
    result.reserve(logicalString.size() + paragraphs.size());
    for (const TParagraph& paragraph : paragraphs) {
      AppendBidiText(result, paragraph._bidi_text, paragraph._paragraph_separator);
    }
  }
  // Each paragraph's arrays replace the previous one's, so the caller gets the last one's;
  // the paragraphs are released here, so the arrays move out.
  BidiIndex = std::move(paragraphs.back()._bidi_indexes);
  CharLengths = std::move(paragraphs.back()._char_lengths);
  return result;
}

std::u16string NBidi::LogicalToVisual(std::u16string_view logicalString, arrint& indexes,
                                      arrint& lengths, bool ArabicShaping, bool ForceMode,
                                      bool LTRmode, bool Kamel, bool FixMirror, bool WordMode) {
  const arTparagraph paragraphs = SplitParagraphs(logicalString, ArabicShaping, ForceMode, LTRmode,
                                                  Kamel, FixMirror, WordMode, false);
  std::u16string result;
  arrint allIndexes;
  arrint allLengths;
  for (const TParagraph& paragraph : paragraphs) {
    AppendBidiText(result, paragraph._bidi_text, paragraph._paragraph_separator);
    // Values stay as each paragraph gives them, not shifted by its place in the text.
    allIndexes.insert(allIndexes.end(), paragraph._bidi_indexes.begin(),
                      paragraph._bidi_indexes.end());
    allLengths.insert(allLengths.end(), paragraph._char_lengths.begin(),
                      paragraph._char_lengths.end());
  }
  indexes = std::move(allIndexes);
  lengths = std::move(allLengths);
  return result;
}

std::u16string NBidi::LogicalToVisual(std::u16string_view logicalString, bool ArabicShaping,
                                      bool ForceMode, bool LTRmode, bool Kamel, bool FixMirror,
                                      bool ConvertToOneChar) {
  if (logicalString.empty()) return {};
  // One paragraph (the usual case) is resolved without the arrays that are thrown away here.
  const std::size_t separator = FindParagraphSeparator(logicalString);
  if (separator == std::u16string_view::npos || separator + 1 == logicalString.size()) {
    TParagraph paragraph(TParagraph::VisualTextOnly{}, logicalString.substr(0, separator),
                         ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, false,
                         ConvertToOneChar);
    std::u16string result = std::move(paragraph._bidi_text);
    if (separator != std::u16string_view::npos) result.push_back(logicalString[separator]);
    return result;
  }
  arrint indexes;
  arrint lengths;
  return LogicalToVisual(logicalString, ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, false,
                         indexes, lengths, ConvertToOneChar);
}

std::u16string NBidi::PerformArabicShaping(std::u16string_view str) {
  if (str.empty()) return {};
  const std::size_t separator = FindParagraphSeparator(str);
  if (separator == std::u16string_view::npos || separator + 1 == str.size()) {
    TParagraph paragraph(str.substr(0, separator), true, false, true, false, false, false, false);
    return std::move(paragraph._textIsolated);
  }
  arTparagraph paragraphs = SplitParagraphs(str, true, false, true, false, false, false, false);
  if (paragraphs.size() == 1) return std::move(paragraphs.front()._textIsolated);
  std::u16string result;
  result.reserve(str.size());
  // Separators are not part of any paragraph's shaped text, so the lines join with nothing
  // between them.
  for (const TParagraph& paragraph : paragraphs) result += paragraph._textIsolated;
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
