// Contextual shaping: each character becomes the presentation form of its joining position.
#include <cstddef>
#include <string>

#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/arabic_shaping_resolver.h"

namespace velorin {

namespace {

using Joining = ArabicShapeJoiningType;

constexpr bool JoinsBackward(Joining t) noexcept {
  return t == Joining::RightJoining || t == Joining::DualJoining || t == Joining::JoinCausing;
}

constexpr bool JoinsForward(Joining t) noexcept {
  return t == Joining::LeftJoining || t == Joining::DualJoining || t == Joining::JoinCausing;
}

}  // namespace

std::u16string TParagraph::PerformArabicShaping(std::u16string_view text) const {
  const std::size_t n = text.size();
  std::u16string shaped(n, u'\0');
  // Forms are written out as they are chosen; joining a later letter changes only the form of
  // the last non-transparent character, which is then written again.
  const auto emit = [&](std::size_t i, ArabicLetterForm form) {
    shaped[i] = UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(text[i], form);
  };

  // The last character that is not transparent: transparent marks between two letters do not
  // break their joining.
  Joining lastType = Joining::NonJoining;
  ArabicLetterForm lastForm = ArabicLetterForm::Isolated;
  std::size_t lastPos = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Joining t = UnicodeArabicShapingResolver::GetArabicShapeJoiningType(text[i]);
    if (JoinsBackward(t) && JoinsForward(lastType)) {
      if (lastForm == ArabicLetterForm::Isolated &&
          (lastType == Joining::DualJoining || lastType == Joining::LeftJoining)) {
        emit(lastPos, ArabicLetterForm::Initial);
      } else if (lastForm == ArabicLetterForm::Final && lastType == Joining::DualJoining) {
        emit(lastPos, ArabicLetterForm::Medial);
      }
      emit(i, ArabicLetterForm::Final);
      lastForm = ArabicLetterForm::Final;
      lastType = t;
      lastPos = i;
    } else {
      emit(i, ArabicLetterForm::Isolated);
      if (t != Joining::Transparent) {
        lastForm = ArabicLetterForm::Isolated;
        lastType = t;
        lastPos = i;
      }
    }
  }
  return shaped;
}

}  // namespace velorin
