// SPDX-License-Identifier: MIT
#include "velorin/subtitle/unconvert_detect.h"

#include <algorithm>

#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/source_lines.h"
#include "velorin/subtitle/time_line.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {
namespace {

using Data = UnicodeCharacterDataResolver;

constexpr bool InRange(char16_t c, char16_t low, char16_t high) noexcept {
  return c >= low && c <= high;
}

constexpr bool IsPresentationForm(char16_t c) noexcept {
  return InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFC);
}

constexpr bool IsArabicLetter(char16_t c) noexcept {
  return InRange(c, 0x0621, 0x064A) || InRange(c, 0x0671, 0x06D3) || IsPresentationForm(c);
}

// Letters only Persian writes: peh, tcheh, jeh, gaf, Farsi yeh, and their forms (not keheh,
// which the Persian letter substitution makes of every kaf).
constexpr bool IsPersianLetter(char16_t c) noexcept {
  return c == 0x067E || c == 0x0686 || c == 0x0698 || c == 0x06AF || c == 0x06CC ||
         InRange(c, 0xFB56, 0xFB59) || InRange(c, 0xFB7A, 0xFB7D) || InRange(c, 0xFB8A, 0xFB8B) ||
         InRange(c, 0xFB92, 0xFB95) || InRange(c, 0xFBFC, 0xFBFF);
}

// Forms that the Persian letter substitution never writes: Farsi yeh (it writes Arabic yeh),
// kaf (keheh) and teh marbuta (heh).
constexpr bool IsUnsubstitutedForm(char16_t c) noexcept {
  return InRange(c, 0xFBFC, 0xFBFF) || InRange(c, 0xFED9, 0xFEDC) || InRange(c, 0xFE93, 0xFE94);
}

constexpr bool IsLamAlefLigature(char16_t c) noexcept {
  return InRange(c, 0xFEF5, 0xFEFC);
}

// The line without override blocks and tags at its end, and without the line's end blanks.
std::u16string_view LastPieceEnd(std::u16string_view line) noexcept {
  while (!line.empty()) {
    const char16_t last = line.back();
    if (last == u'\r' || last == u'\n') {
      line.remove_suffix(1);
    } else if (last == u'>' && line.find(u'<') != std::u16string_view::npos) {
      line.remove_suffix(line.size() - line.rfind(u'<'));
    } else if (last == u'}' && line.find(u"{\\") != std::u16string_view::npos) {
      line.remove_suffix(line.size() - line.rfind(u"{\\"));
    } else {
      break;
    }
  }
  return line;
}

UnicodeDecompositionType FormOf(char16_t c) noexcept {
  return IsPresentationForm(c) ? Data::GetUnicodeDecompositionType(c)
                               : UnicodeDecompositionType::none;
}

}  // namespace

DetectedConversion DetectConversion(std::u16string_view text) {
  DetectedConversion found;
  std::size_t logicalJoins = 0, visualJoins = 0, yehFarsi = 0, arabicOnly = 0, ligatures = 0,
              arabicIndic = 0, persianDigits = 0, endSpaces = 0;
  bool anyPresentation = false;
  UnicodeDecompositionType previous = UnicodeDecompositionType::none;
  for (const char16_t c : text) {
    const UnicodeDecompositionType form = FormOf(c);
    using T = UnicodeDecompositionType;
    if ((previous == T::initial && (form == T::medial || form == T::final)) ||
        (previous == T::medial && form == T::final)) {
      ++logicalJoins;
    } else if ((previous == T::final && (form == T::medial || form == T::initial)) ||
               (previous == T::medial && form == T::initial)) {
      ++visualJoins;
    }
    previous = form;
    anyPresentation = anyPresentation || IsPresentationForm(c);
    found.persian = found.persian || IsPersianLetter(c);
    yehFarsi += c == 0x06CC;
    arabicOnly += IsUnsubstitutedForm(c);
    ligatures += IsLamAlefLigature(c);
    arabicIndic += InRange(c, 0x0660, 0x0669);
    persianDigits += InRange(c, 0x06F0, 0x06F9);
  }
  for (SourceLines lines(text); !lines.AtEnd(); lines.Consume()) {
    const std::u16string_view line = lines.Head();
    if (IsTimeLine(line) || std::none_of(line.begin(), line.end(), IsArabicLetter)) continue;
    ++found.arabicLines;
    found.convertedLines += std::any_of(line.begin(), line.end(), IsPresentationForm);
    const std::u16string_view end = LastPieceEnd(line);
    endSpaces += !end.empty() && end.back() == u' ';
  }

  ConvertOptions& options = found.options;
  if (IsConvertedText(text)) {
    found.converted = true;
    options.chkJustReverse = false;
    options.chkReverse = visualJoins >= logicalJoins;
  } else if (!anyPresentation && yehFarsi == 0 && found.arabicLines > 0 &&
             endSpaces * 5 >= found.arabicLines * 4) {
    found.converted = true;
    options.chkJustReverse = true;
  }
  options.letters = arabicOnly > 0 ? LetterStyle::kArabic : LetterStyle::kPersian;
  options.digits = persianDigits > arabicIndic ? DigitStyle::kPersian
                   : arabicIndic > 0           ? DigitStyle::kArabicIndic
                                               : DigitStyle::kKeep;
  found.mixedDigits = arabicIndic > 0 && persianDigits > 0;
  options.lamAlef = ligatures > 0 ? LamAlefStyle::kLigature : LamAlefStyle::kSeparate;
  return found;
}

}  // namespace velorin
