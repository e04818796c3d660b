// SPDX-License-Identifier: MIT
#include "velorin/unicode_data/arabic_shaping_resolver.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "velorin/unicode_data/character_record.h"

#include "generated/letter_form_table.h"

namespace velorin {

ArabicShapeJoiningType UnicodeArabicShapingResolver::GetArabicShapeJoiningType(
    char16_t c) noexcept {
  // The generator resolves the explicit lists and the category fallback into the record.
  return CharacterRecord::Of(c).JoiningType();
}

namespace {

// The letter forms and the digits as a two-stage table of deltas (result minus unit, modulo
// 2^16), four per unit (one per form), so that shaping does not branch on whether a unit is a
// letter, a digit or neither (which Persian text mixes unpredictably). Only the ASCII block
// and U+0600..U+06FF have non-zero deltas; every other block shares block 0, all zeros.
constexpr unsigned kFormShift = 7;
constexpr std::size_t kFormBlock = std::size_t{1} << kFormShift;
constexpr std::size_t kFormBlocks = 4;  // none, ASCII, U+0600..U+067F, U+0680..U+06FF
constexpr std::size_t kForms = 4;

struct FormDeltas {
  std::array<std::uint8_t, (0x10000 >> kFormShift)> index{};
  std::array<std::array<std::uint16_t, kForms>, kFormBlocks * kFormBlock> deltas{};
};

constexpr FormDeltas kFormDeltas = [] {
  FormDeltas table{};
  table.index[0] = 1;
  table.index[0x0600 >> kFormShift] = 2;
  table.index[0x0680 >> kFormShift] = 3;
  for (std::size_t form = 0; form < kForms; ++form) {
    for (std::size_t k = 0; k < 256; ++k) {
      const char16_t shaped = generated::kLetterForms[form * 256 + k];
      if (shaped != 0) {
        table.deltas[2 * kFormBlock + k][form] = static_cast<std::uint16_t>(shaped - (0x0600 + k));
      }
    }
  }
  // Digits are drawn as Arabic-Indic digits; they only ever take the isolated form.
  for (std::size_t d = 0; d < 10; ++d) {
    table.deltas[kFormBlock + u'0' + d][static_cast<std::size_t>(ArabicLetterForm::Isolated)] =
        0x0660 - u'0';
  }
  return table;
}();

}  // namespace

const std::uint16_t* UnicodeArabicShapingResolver::LetterFormDeltas(char16_t c) noexcept {
  const std::size_t block = kFormDeltas.index[c >> kFormShift];
  return kFormDeltas.deltas[(block << kFormShift) | (c & (kFormBlock - 1))].data();
}

char16_t UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(
    char16_t c, ArabicLetterForm form) noexcept {
  return static_cast<char16_t>(c + LetterFormDeltas(c)[static_cast<std::size_t>(form)]);
}

}  // namespace velorin
