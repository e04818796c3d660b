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

// Letters only Persian writes: peh, tcheh, jeh, gaf, Farsi yeh, and the forms of the first four
// (not those of Farsi yeh, which the Persian letter substitution writes for every yeh when it
// only shapes, nor keheh, which it makes of every kaf).
constexpr bool IsPersianLetter(char16_t c) noexcept {
  return c == 0x067E || c == 0x0686 || c == 0x0698 || c == 0x06AF || c == 0x06CC ||
         InRange(c, 0xFB56, 0xFB59) || InRange(c, 0xFB7A, 0xFB7D) || InRange(c, 0xFB8A, 0xFB8B) ||
         InRange(c, 0xFB92, 0xFB95);
}

// Forms that the Persian letter substitution never writes, in either mode: kaf (it writes
// keheh), teh marbuta (heh), and the isolated and final Arabic yeh (alef maksura in visual
// order, Farsi yeh when it only shapes).
constexpr bool IsUnsubstitutedForm(char16_t c) noexcept {
  return InRange(c, 0xFED9, 0xFEDC) || InRange(c, 0xFE93, 0xFE94) || InRange(c, 0xFEF1, 0xFEF2);
}

// The yeh forms the substitution writes in one mode and never in the other.
constexpr bool IsFarsiYehForm(char16_t c) noexcept {
  return InRange(c, 0xFBFC, 0xFBFF);
}
constexpr bool IsArabicYehOrMaksuraForm(char16_t c) noexcept {
  return InRange(c, 0xFEEF, 0xFEF4);
}

constexpr bool IsWordLetter(char16_t c) noexcept {
  return InRange(c, 0x0621, 0x064A) || InRange(c, 0x066E, 0x06D3);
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
  std::size_t logicalJoins = 0, visualJoins = 0, arabicOnly = 0, ligatures = 0, arabicIndic = 0,
              persianDigits = 0, asciiDigits = 0, reverseLike = 0, farsiYehForms = 0,
              arabicYehForms = 0, finalYeh = 0, finalMaksura = 0;
  UnicodeDecompositionType previous = UnicodeDecompositionType::none;
  for (const char16_t c : text) {
    if (c < 0x0600) {  // timing lines, digits, Latin text: none of what is counted here
      previous = UnicodeDecompositionType::none;
      continue;
    }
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
    found.persian = found.persian || IsPersianLetter(c);
    arabicOnly += IsUnsubstitutedForm(c);
    farsiYehForms += IsFarsiYehForm(c);
    arabicYehForms += IsArabicYehOrMaksuraForm(c);
    ligatures += IsLamAlefLigature(c);
    arabicIndic += InRange(c, 0x0660, 0x0669);
    persianDigits += InRange(c, 0x06F0, 0x06F9);
  }
  for (SourceLines lines(text); !lines.AtEnd(); lines.Consume()) {
    const std::u16string_view line = lines.Head();
    bool arabic = false, forms = false, farsiYeh = false;
    std::size_t digits = 0;
    for (const char16_t c : line) {
      if (c < 0x0600) {
        digits += c >= u'0' && c <= u'9';
        continue;
      }
      arabic = arabic || IsArabicLetter(c);
      forms = forms || IsPresentationForm(c);
      farsiYeh = farsiYeh || c == u'\u06CC';
    }
    if (!arabic || IsTimeLine(line)) continue;
    ++found.arabicLines;
    found.convertedLines += forms;
    // ASCII digits in converted text: the conversion kept its digits.
    asciiDigits += digits;
    // Reverse only writes base letters, no Farsi yeh, and a space after the last piece.
    const std::u16string_view end = LastPieceEnd(line);
    reverseLike += !forms && !farsiYeh && !end.empty() && end.back() == u' ';
    // How the text writes a word-final yeh where it shows it: in lines of base letters.
    for (std::size_t end = 2; !forms && end <= line.size(); ++end) {
      const bool wordEnd = end == line.size() || !IsWordLetter(line[end]);
      if (!wordEnd || !IsWordLetter(line[end - 2])) continue;
      finalYeh += line[end - 1] == u'\u064A';
      finalMaksura += line[end - 1] == u'\u0649';
    }
  }

  ConvertOptions& options = found.options;
  if (IsConvertedText(text)) {
    found.converted = true;
    options.chkJustReverse = false;
    options.chkReverse = visualJoins >= logicalJoins;
  } else if (found.arabicLines > 0 && reverseLike * 5 >= found.arabicLines * 4) {
    found.converted = true;
    options.chkJustReverse = true;
  }
  // Visual order writes every yeh in Arabic yeh and alef maksura forms, logical order every
  // yeh in Farsi yeh forms: the other kind shows letters as typed.
  const std::size_t otherYeh = options.chkReverse ? farsiYehForms : arabicYehForms;
  options.letters = arabicOnly > 0 || (found.converted && !options.chkJustReverse && otherYeh > 0)
                        ? LetterStyle::kArabic
                        : LetterStyle::kPersian;
  found.finalMaksura = finalMaksura > finalYeh;
  // Digits typed as Persian or Arabic-Indic digits stay so whatever the option; ASCII digits in
  // the text show that the conversion kept the digits, unless they are fewer than the others.
  const bool kept = asciiDigits > 0 && asciiDigits >= persianDigits + arabicIndic;
  options.digits = kept                          ? DigitStyle::kKeep
                   : persianDigits > arabicIndic ? DigitStyle::kPersian
                   : arabicIndic > 0             ? DigitStyle::kArabicIndic
                                                 : DigitStyle::kKeep;
  found.mixedDigits = arabicIndic > 0 && persianDigits > 0;
  options.lamAlef = ligatures > 0 ? LamAlefStyle::kLigature : LamAlefStyle::kSeparate;
  return found;
}

}  // namespace velorin
