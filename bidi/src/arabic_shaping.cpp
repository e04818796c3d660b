// Contextual shaping: each character becomes the presentation form of its joining position.
#include <cstddef>
#include <string>

#include "resolution_steps.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/arabic_shaping_resolver.h"
#include "velorin/unicode_data/character_record.h"

namespace velorin {

namespace {

using Joining = ArabicShapeJoiningType;

constexpr bool JoinsBackward(Joining t) noexcept {
  return t == Joining::RightJoining || t == Joining::DualJoining || t == Joining::JoinCausing;
}

constexpr bool JoinsForward(Joining t) noexcept {
  return t == Joining::LeftJoining || t == Joining::DualJoining || t == Joining::JoinCausing;
}

char16_t Form(char16_t c, ArabicLetterForm form) noexcept {
  return UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(c, form);
}

}  // namespace

namespace detail {

void ShapeText(const char16_t* text, char16_t* shaped, std::size_t n) {
  // Forms are written out as they are chosen; joining a later letter changes only the form of
  // the last non-transparent character, which is then written again (from its own unit, kept
  // aside because `shaped` may be `text`). Transparent marks between two letters do not break
  // their joining.
  Joining lastType = Joining::NonJoining;
  ArabicLetterForm lastForm = ArabicLetterForm::Isolated;
  std::size_t lastPos = 0;
  char16_t lastChar = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    const Joining t = CharacterRecord::Of(c).JoiningType();
    if (JoinsBackward(t) && JoinsForward(lastType)) {
      if (lastForm == ArabicLetterForm::Isolated &&
          (lastType == Joining::DualJoining || lastType == Joining::LeftJoining)) {
        shaped[lastPos] = Form(lastChar, ArabicLetterForm::Initial);
      } else if (lastForm == ArabicLetterForm::Final && lastType == Joining::DualJoining) {
        shaped[lastPos] = Form(lastChar, ArabicLetterForm::Medial);
      }
      shaped[i] = Form(c, ArabicLetterForm::Final);
      lastForm = ArabicLetterForm::Final;
      lastType = t;
      lastPos = i;
      lastChar = c;
    } else {
      shaped[i] = Form(c, ArabicLetterForm::Isolated);
      if (t != Joining::Transparent) {
        lastForm = ArabicLetterForm::Isolated;
        lastType = t;
        lastPos = i;
        lastChar = c;
      }
    }
  }
}

}  // namespace detail

std::u16string TParagraph::PerformArabicShaping(std::u16string_view text) const {
  std::u16string shaped(text.size(), u'\0');
  detail::ShapeText(text.data(), shaped.data(), text.size());
  return shaped;
}

}  // namespace velorin
