// SPDX-License-Identifier: MIT
// Contextual shaping: each character becomes the presentation form of its joining position.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "resolution_steps.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/arabic_shaping_resolver.h"
#include "velorin/unicode_data/character_record.h"

namespace velorin {

namespace {

using Joining = ArabicShapeJoiningType;

constexpr unsigned Bit(Joining t) noexcept {
  return 1U << static_cast<unsigned>(t);
}

// Joining types that join the character before them, and the character after them.
constexpr unsigned kJoinsBackward =
    Bit(Joining::RightJoining) | Bit(Joining::DualJoining) | Bit(Joining::JoinCausing);
constexpr unsigned kJoinsForward =
    Bit(Joining::LeftJoining) | Bit(Joining::DualJoining) | Bit(Joining::JoinCausing);

constexpr bool In(unsigned set, Joining t) noexcept {
  return ((set >> static_cast<unsigned>(t)) & 1U) != 0;
}

// The form of a non-transparent character of joining type t, from whether it joins the one
// before it and whether the next one joins it: a final form turns medial only for a
// dual-joining letter, an isolated one initial only for a dual- or left-joining letter.
// Kept as the two forms a character may take once it is known whether it joins the one before
// it: bits 0-1 the form when the next one does not join it, bits 2-3 when it does.
constexpr std::size_t kTypes = 6;
constexpr std::array<std::array<std::uint8_t, kTypes>, 2> kPendingForms = [] {
  std::array<std::array<std::uint8_t, kTypes>, 2> forms{};
  for (std::size_t t = 0; t < kTypes; ++t) {
    const auto type = static_cast<Joining>(t);
    const bool dual = type == Joining::DualJoining;
    const bool opens = dual || type == Joining::LeftJoining;
    const auto pair = [](ArabicLetterForm alone, ArabicLetterForm joined) {
      return static_cast<std::uint8_t>(static_cast<unsigned>(alone) |
                                       (static_cast<unsigned>(joined) << 2));
    };
    forms[0][t] = pair(ArabicLetterForm::Isolated,
                       opens ? ArabicLetterForm::Initial : ArabicLetterForm::Isolated);
    forms[1][t] =
        pair(ArabicLetterForm::Final, dual ? ArabicLetterForm::Medial : ArabicLetterForm::Final);
  }
  return forms;
}();

// The four form deltas of `c`; kDigits: ASCII digits become Arabic-Indic digits (they only
// ever take the isolated form), otherwise they stay as they are.
template <bool kDigits>
const std::uint16_t* Deltas(char16_t c) noexcept {
  if constexpr (!kDigits) {
    static constexpr std::uint16_t kNone[4] = {};
    if (c >= u'0' && c <= u'9') return kNone;
  }
  return UnicodeArabicShapingResolver::LetterFormDeltas(c);
}

// `typeOf(i, c)` gives the joining type of unit c at i.
template <bool kDigits, typename TypeOf>
void Shape(const char16_t* text, char16_t* shaped, std::size_t n, TypeOf typeOf) {
  // Whether a letter joins the next one is data that no branch predictor guesses well in
  // Persian text, so no branch depends on it: the form of each non-transparent character is
  // picked once its successor is known, and written then (from its own unit, kept aside
  // because `shaped` may be `text`). Transparent marks between two letters do not break their
  // joining; they take the isolated form at once.
  if (n == 0) return;
  constexpr auto kIsolated = static_cast<std::size_t>(ArabicLetterForm::Isolated);
  // A non-joining stand-in before the text: its pending write puts the isolated form of the
  // first unit at 0, which the first unit's own writes replace or repeat.
  std::size_t lastPos = 0;
  char16_t lastChar = text[0];
  const std::uint16_t* lastDeltas = Deltas<kDigits>(lastChar);
  unsigned lastForms = kPendingForms[0][static_cast<std::size_t>(Joining::NonJoining)];
  unsigned lastJoinsForward = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    const std::uint16_t* deltas = Deltas<kDigits>(c);
    Joining t = typeOf(i, c);
    if (t == Joining::Transparent) {
      shaped[i] = static_cast<char16_t>(c + deltas[kIsolated]);
      continue;
    }
    // A joining letter without presentation forms (Kurdish ڵ ڕ ێ ە, letters of the Arabic
    // supplement, ...) stays whole, drawn alone: no neighbour may be drawn joining it.
    const bool formless = static_cast<unsigned>(t) <= static_cast<unsigned>(Joining::DualJoining) &&
                          (deltas[0] | deltas[1] | deltas[2]) == 0;
    t = formless ? Joining::NonJoining : t;
    // Bitwise on purpose: both tests are cheap, and a branch here mispredicts on real text.
    const unsigned joins = unsigned{In(kJoinsBackward, t)} & lastJoinsForward;
    shaped[lastPos] = static_cast<char16_t>(lastChar + lastDeltas[(lastForms >> (2 * joins)) & 3U]);
    lastForms = kPendingForms[joins][static_cast<std::size_t>(t)];
    lastJoinsForward = unsigned{In(kJoinsForward, t)};
    lastPos = i;
    lastChar = c;
    lastDeltas = deltas;
  }
  shaped[lastPos] = static_cast<char16_t>(lastChar + lastDeltas[lastForms & 3U]);
}

}  // namespace

namespace detail {

namespace {

Joining JoiningTypeOf(std::size_t, char16_t c) noexcept {
  return CharacterRecord::Of(c).JoiningType();
}

}  // namespace

void ShapeText(const char16_t* text, char16_t* shaped, std::size_t n) {
  Shape<true>(text, shaped, n, JoiningTypeOf);
}

void ShapeText(const char16_t* text, const ArabicShapeJoiningType* types, char16_t* shaped,
               std::size_t n) {
  Shape<true>(text, shaped, n, [types](std::size_t i, char16_t) { return types[i]; });
}

void ShapeTextKeepingDigits(const char16_t* text, char16_t* shaped, std::size_t n) {
  Shape<false>(text, shaped, n, JoiningTypeOf);
}

}  // namespace detail

std::u16string TParagraph::PerformArabicShaping(std::u16string_view text) const {
  std::u16string shaped(text.size(), u'\0');
  detail::ShapeText(text.data(), shaped.data(), text.size());
  return shaped;
}

}  // namespace velorin
