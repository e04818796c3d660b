// SPDX-License-Identifier: MIT
// The Persian glyph helpers of NBidi: digit conversion, string mirroring, fullwidth folding,
// letter substitution, ligature glyphs, isolated forms and character predicates.
#include <string>

#include "velorin/bidi/letter_substitution.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/ligature_table.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {
namespace {

// Works on single UTF-16 units and keeps no state between calls, so the helpers below can be
// called in any order. The string helpers walk their input from front to back and never reorder
// it. Both FixNonTahomaChar overloads go through FixFarsiChars before they search the ligature
// table. The predicates are mostly unions of closed ranges, tested with InRange, while
// decompositions, mirrors and ligatures come from the Unicode data tables.
constexpr bool InRange(char16_t c, char16_t lo, char16_t hi) {
  return c >= lo && c <= hi;
}

}  // namespace

// Keeps only the ASCII digits and drops every other unit, so "a1-2" gives U+0661 U+0662, and input
// without such digits gives an empty string.
std::u16string NBidi::ConvertNumberToPersianNumber(std::u16string_view ANumber) {
  std::u16string result;
  for (char16_t c : ANumber)
    if (InRange(c, u'0', u'9')) result += static_cast<char16_t>(0x0660 + (c - u'0'));
  return result;
}

std::u16string NBidi::FixMirror(std::u16string_view AStr) {
  std::u16string result(AStr);
  for (char16_t& c : result) c = BidiCharacterMirrorResolver::GetBidiCharacterMirror(c);
  return result;
}

// Changes the string in place by a fixed offset: U+FF21 minus 0xFEE0 is U+0041, the letter A.
// Units below U+FF01 stay as they are.
void NBidi::FixEnglishUnicode(std::u16string& str) noexcept {
  for (char16_t& c : str)
    if (c >= 0xFF01) c = static_cast<char16_t>(c - 0xFEE0);
}

char16_t NBidi::FixFarsiChars(char16_t AChar) noexcept {
  return SubstituteLetter(AChar);
}

std::u16string NBidi::FixNonTahomaChar(char16_t AChar) {
  // The table is searched with the substituted letter, not the typed one, so the substitution has
  // to come first.
  const char16_t c = FixFarsiChars(AChar);
  if (const LigatureRow* row = FindLigatureRow(c)) return std::u16string(row->visualKey);
  return std::u16string(1, c);
}

std::u16string NBidi::FixNonTahomaChar(std::u16string_view AStr) {
  std::u16string result;
  result.reserve(AStr.size());
  for (char16_t c : AStr) {
    const char16_t s = FixFarsiChars(c);
    if (const LigatureRow* row = FindLigatureRow(s))
      result += row->visualKey;
    else
      result += s;
  }
  return result;
}

char16_t NBidi::ConvertTwhoChartoOne(std::u16string_view AStr) noexcept {
  return LookupLigature(AStr);
}

char16_t NBidi::ConvertToIsolated(char16_t ch) noexcept {
  switch (ch) {
    case 0x0628:
      return 0xFE8F;
    case 0x062A:
      return 0xFE95;
    case 0x062B:
      return 0xFE99;
    case 0x062C:
      return 0xFE9D;
    case 0x062D:
      return 0xFEA1;
    case 0x062E:
      return 0xFEA5;
    case 0x0633:
      return 0xFEB1;
    case 0x0634:
      return 0xFEB5;
    case 0x0635:
      return 0xFEB9;
    case 0x0636:
      return 0xFEBD;
    case 0x0637:
      return 0xFEC1;
    case 0x0638:
      return 0xFEC5;
    case 0x0639:
      return 0xFEC9;
    case 0x063A:
      return 0xFECD;
    case 0x0641:
      return 0xFED1;
    case 0x0642:
      return 0xFED5;
    case 0x0644:
      return 0xFEDD;
    case 0x0645:
      return 0xFEE1;
    case 0x0646:
      return 0xFEE5;
    case 0x0647:
      return 0xFEE9;
    // Both yehs draw as the isolated alef maksura, keheh as the isolated Arabic kaf.
    case 0x064A:
    case 0x06CC:
      return 0xFEEF;
    case 0x067E:
      return 0xFB56;
    case 0x0686:
      return 0xFB7A;
    case 0x06A9:
      return 0xFED9;
    case 0x06AF:
      return 0xFB92;
    // Letters without a case, such as alef U+0627, come back unchanged, as does a unit that is
    // already a presentation form.
    default:
      return ch;
  }
}

std::u16string NBidi::GetUnicodeFromIsolated(char16_t AChar) {
  const auto mapping = UnicodeCharacterDataResolver::GetUnicodeDecompositionMappingView(AChar);
  // An empty mapping means the unit has no decomposition; it then stands for itself, so the result
  // is never empty.
  return mapping.empty() ? std::u16string(1, AChar) : std::u16string(mapping);
}

// True for digits only: ASCII, Arabic-Indic and extended Arabic-Indic. Letters give false.
bool NBidi::IsCharAlpha(char16_t ch) noexcept {
  return InRange(ch, 0x0030, 0x0039) || InRange(ch, 0x0660, 0x0669) || InRange(ch, 0x06F0, 0x06F9);
}

bool NBidi::IsPersian(char16_t ch) noexcept {
  return InRange(ch, 0x0030, 0x0039) || InRange(ch, 0x05F3, 0x076D) || InRange(ch, 0xFB50, 0xFEFC);
}

bool NBidi::IsArab(char16_t ch) noexcept {
  return InRange(ch, 0x064B, 0x0652) || ch == 0xE811 || ch == 0xE818 ||
         InRange(ch, 0xE820, 0xE82C) || ch == 0xF004 || ch == 0xFC5E || InRange(ch, 0xFC60, 0xFC62);
}

bool NBidi::IsPureEnglish(char16_t ch) noexcept {
  return InRange(ch, 0x0041, 0x005A) || InRange(ch, 0x0061, 0x007A) ||
         (ch >= 0xFF00 && ch != 0xFF32);
}

// Narrower than IsPersian: ASCII digits, the marks U+064B to U+0652 and the digits U+0660 to
// U+0669 fall outside its ranges, but U+06F0 to U+06F9 lie inside the second one.
bool NBidi::IsPurePersian(char16_t ch) noexcept {
  return InRange(ch, 0x0622, 0x064A) || InRange(ch, 0x066E, 0x076D) || InRange(ch, 0xFB50, 0xFEFC);
}

// True for a form that joins to the letter after it: initial beh U+FE91 passes, isolated U+FE8F
// and final U+FE90 do not.
bool NBidi::IsVasat(char16_t ch) noexcept {
  const auto type = UnicodeCharacterDataResolver::GetUnicodeDecompositionType(ch);
  return type == UnicodeDecompositionType::initial || type == UnicodeDecompositionType::medial;
}

// Maps each unit on its own and appends the results in input order; despite the name, nothing is
// reversed here.
std::u16string NBidi::VisualToLogicalSimple(std::u16string_view str) {
  std::u16string result;
  result.reserve(str.size());
  for (char16_t c : str)
    result +=
        UnicodeCharacterDataResolver::GetUnicodecompositionMapping(std::u16string_view(&c, 1));
  return result;
}

}  // namespace velorin
