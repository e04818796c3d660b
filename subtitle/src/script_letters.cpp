// SPDX-License-Identifier: MIT
#include "velorin/subtitle/script_letters.h"

#include <algorithm>

#include "velorin/bidi/nbidi.h"

namespace velorin {
namespace {

enum class LetterKind : unsigned char { kNone, kCommon, kPersian, kOther };

// The presentation forms of the letters Persian has and Arabic lacks: peh, tcheh, jeh, keheh,
// gaf (U+FB56..U+FB59, U+FB7A..U+FB7D, U+FB8A..U+FB95) and Farsi yeh (U+FBFC..U+FBFF).
constexpr bool IsPersianForm(char16_t c) noexcept {
  return (c >= 0xFB56 && c <= 0xFB59) || (c >= 0xFB7A && c <= 0xFB7D) ||
         (c >= 0xFB8A && c <= 0xFB95) || (c >= 0xFBFC && c <= 0xFBFF);
}

constexpr LetterKind KindOf(char16_t c) noexcept {
  switch (c) {
    case 0x067E:  // peh
    case 0x0686:  // tcheh
    case 0x0698:  // jeh
    case 0x06A9:  // keheh
    case 0x06AF:  // gaf
    case 0x06CC:  // Farsi yeh
      return LetterKind::kPersian;
    case 0x0679:  // tteh
    case 0x0688:  // ddal
    case 0x0691:  // rreh
    case 0x0695:  // reh with small v below
    case 0x06B5:  // lam with small v
    case 0x06BA:  // noon ghunna
    case 0x06C1:  // heh goal
    case 0x06C3:  // teh marbuta goal
    case 0x06C6:  // oe
    case 0x06C7:  // u
    case 0x06C8:  // yu
    case 0x06CB:  // ve
    case 0x06CE:  // yeh with small v
    case 0x06D0:  // e
    case 0x06D2:  // yeh barree
    case 0x06D3:  // yeh barree with hamza above
      return LetterKind::kOther;
    default:
      break;
  }
  if ((c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || c == 0x06D5 ||
      (c >= 0x06FA && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F)) {
    return LetterKind::kCommon;
  }
  if (c >= 0xFB50 && c <= 0xFEFC) {
    return IsPersianForm(c) ? LetterKind::kPersian : LetterKind::kCommon;
  }
  return LetterKind::kNone;
}

}  // namespace

bool HasHebrew(std::u16string_view text) noexcept {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return IsHebrew(c); });
}

bool HasRightToLeftScript(std::u16string_view text) noexcept {
  return NBidi::HasArabic(text) || HasHebrew(text);
}

ShownLetters CountShownLetters(std::u16string_view text) noexcept {
  ShownLetters shown;
  for (const char16_t c : text) {
    const LetterKind kind = KindOf(c);
    if (kind == LetterKind::kNone) continue;
    ++shown.arabicScript;
    shown.persianOnly += kind == LetterKind::kPersian;
    shown.otherOnly += kind == LetterKind::kOther;
  }
  return shown;
}

LetterStyle LettersShownBy(std::u16string_view text) noexcept {
  return LettersShownBy(CountShownLetters(text));
}

LetterStyle LettersShownBy(const ShownLetters& shown) noexcept {
  const bool persian = shown.persianOnly > 0 && 200 * shown.persianOnly >= shown.arabicScript &&
                       10 * shown.otherOnly < shown.persianOnly;
  return persian ? LetterStyle::kPersian : LetterStyle::kArabic;
}

ConvertOptions WithLettersOf(std::u16string_view text, ConvertOptions options) noexcept {
  if (options.letters == LetterStyle::kAuto) options.letters = LettersShownBy(text);
  return options;
}

}  // namespace velorin
