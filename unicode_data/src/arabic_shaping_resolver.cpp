#include "velorin/unicode_data/arabic_shaping_resolver.h"

#include "velorin/unicode_data/character_record.h"

#include "generated/letter_form_table.h"

namespace velorin {

ArabicShapeJoiningType UnicodeArabicShapingResolver::GetArabicShapeJoiningType(
    char16_t c) noexcept {
  // The generator resolves the explicit lists and the category fallback into the record.
  return CharacterRecord::Of(c).JoiningType();
}

char16_t UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(
    char16_t c, ArabicLetterForm form) noexcept {
  if (c >= 0x0600 && c <= 0x06FF) {
    const char16_t shaped = generated::kLetterForms[static_cast<int>(form) * 256 + (c - 0x0600)];
    return shaped != 0 ? shaped : c;
  }
  // Digits are drawn as Arabic-Indic digits; they only ever take the isolated form.
  if (c >= u'0' && c <= u'9' && form == ArabicLetterForm::Isolated)
    return static_cast<char16_t>(0x0660 + (c - u'0'));
  return c;
}

}  // namespace velorin
