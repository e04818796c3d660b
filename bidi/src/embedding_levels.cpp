// SPDX-License-Identifier: MIT
// Resolution of a paragraph's working text: shaping, explicit levels, the mode's class
// resolution and visual text, final letter substitution and the index array.
#include <array>
#include <cstddef>
#include <cstdint>

#include "resolution_steps.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {

namespace {

using T = BidiCharacterType;

// Embeddings stop at level 61: a right-to-left control is honoured below 60, a left-to-right
// one below 59.
constexpr std::uint8_t kRightToLeftLimit = 60;
constexpr std::uint8_t kLeftToRightLimit = 59;
constexpr std::size_t kStackDepth = 64;

// Levels and override statuses from the embedding and override controls. Every honoured
// control raises the level, so the stack never holds more than 61 entries.
// kShapedAsciiDigits: `text` was shaped with its ASCII digits kept, each standing for the
// Arabic-Indic digit that shaping makes of it: it is resolved as that digit (class AN) and
// written as `digitZero` plus its value.
template <bool kShapedAsciiDigits>
void AssignExplicitLevels(std::vector<CharData>& data, const std::u16string& text,
                          const arrint& charLengths, std::uint8_t paragraphLevel,
                          [[maybe_unused]] char16_t digitZero) {
  std::array<std::uint8_t, kStackDepth> levelStack{};
  std::array<DirectionalOverrideStatus, kStackDepth> statusStack{};
  std::size_t depth = 0;
  std::uint8_t level = paragraphLevel;
  DirectionalOverrideStatus status = DirectionalOverrideStatus::NoOverride;
  std::int32_t sum = 0;

  const std::size_t lengths = charLengths.size();
  for (std::size_t j = 0; j < text.size(); ++j) {
    const char16_t c = text[j];
    CharData& entry = data[j];
    entry._char = c;
    entry.BidiCharType = UnicodeCharacterDataResolver::GetBidiCharacterType(c);
    if constexpr (kShapedAsciiDigits) {
      if (c >= u'0' && c <= u'9') {
        entry._char = static_cast<char16_t>(digitZero + (c - u'0'));
        entry.BidiCharType = T::AN;
      }
    }
    entry._idx = sum;
    if (j < lengths) sum += charLengths[j];

    // One range test keeps ordinary characters away from the control cases.
    if ((c < 0x202A || c > 0x202E) && status == DirectionalOverrideStatus::NoOverride) {
      entry.prevLevel = level;
      continue;
    }
    if (c == 0x202B || c == 0x202E) {  // RLE, RLO
      if (level < kRightToLeftLimit) {
        levelStack[depth] = level;
        statusStack[depth] = status;
        ++depth;
        level = static_cast<std::uint8_t>((level + 1) | 1);
        status = c == 0x202B ? DirectionalOverrideStatus::NoOverride
                             : DirectionalOverrideStatus::RightToLeftOverride;
      }
    } else if (c == 0x202A || c == 0x202D) {  // LRE, LRO
      if (level < kLeftToRightLimit) {
        levelStack[depth] = level;
        statusStack[depth] = status;
        ++depth;
        level = static_cast<std::uint8_t>((level | 1) + 1);
        status = c == 0x202A ? DirectionalOverrideStatus::NoOverride
                             : DirectionalOverrideStatus::LeftToRightOverride;
      }
    } else if (c == 0x202C) {  // PDF
      if (depth > 0) {
        --depth;
        level = levelStack[depth];
        status = statusStack[depth];
      }
    } else if (status == DirectionalOverrideStatus::RightToLeftOverride) {
      entry.BidiCharType = T::R;
    } else if (status == DirectionalOverrideStatus::LeftToRightOverride) {
      entry.BidiCharType = T::L;
    }
    entry.prevLevel = level;
  }
}

}  // namespace

void TParagraph::RecalculateCharactersEmbeddingLevels() {
  const bool useShaped = FPerformArabicIsolatedForm && _hasArabic;
  // Digits in another style: shaping keeps ASCII digits, and they are resolved as the
  // Arabic-Indic digits shaping would have made (see AssignExplicitLevels).
  const bool styledDigits = _style.digitZero != u'\u0660';
  if (!_visualTextOnly) {
    if (!styledDigits) {
      _textIsolated = PerformArabicShaping(_text);
    } else {
      _textIsolated.assign(_text.size(), u'\0');
      detail::ShapeTextKeepingDigits(_text.data(), _textIsolated.data(), _text.size());
    }
  } else if (useShaped) {
    // Nothing else reads the unshaped text.
    if (!styledDigits) {
      detail::ShapeText(_text.data(), _text.data(), _text.size());
    } else {
      detail::ShapeTextKeepingDigits(_text.data(), _text.data(), _text.size());
    }
  }
  // The shaped text replaces the working text only as the source of the entries, which are
  // built from it directly.
  const std::u16string& source = useShaped && !_visualTextOnly ? _textIsolated : _text;

  const std::size_t n = source.size();
  _text_data.assign(n, CharData{});
  if (styledDigits && useShaped) {
    AssignExplicitLevels<true>(_text_data, source, _char_lengths, _embedding_level,
                               _style.digitZero);
  } else {
    AssignExplicitLevels<false>(_text_data, source, _char_lengths, _embedding_level, u'\0');
  }
  if (styledDigits && !_visualTextOnly) {
    // The shaped text as shaping writes digits, in the style.
    for (char16_t& c : _textIsolated) {
      if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(_style.digitZero + (c - u'0'));
    }
  }

  // The working text is not read again: its buffer takes the visual text, and the working
  // text is left empty. One more unit of room for the separator the entry points append.
  _bidi_text.swap(_text);
  _text.clear();
  _bidi_text.clear();
  _bidi_text.reserve(n + 1);
  if (FLTRmode) {
    detail::BuildLeftToRightText(_text_data, _style.substituteLetters, _bidi_text);
  } else {
    // Level runs, first to last; sor, eor and the embedding direction are always R.
    detail::PreparationWalks walks(n);
    std::size_t s = 0;
    while (s < n) {
      std::size_t e = s + 1;
      while (e < n && _text_data[e].prevLevel == _text_data[s].prevLevel) ++e;
      walks.WalkEarlierRuns(_text_data, s, _hasArabic);
      detail::ApplyWeakRules(_text_data, s, e, _hasArabic, _hasNSMs);
      detail::ApplyNeutralRuleAndImplicitLevels(_text_data, s, e);
      s = e;
    }
    // Mirroring comes between the level runs and MyResolver; MyResolver's first walk does it
    // as it goes.
    ResolvePersianRules(FFixMirror);
    detail::BuildRightToLeftText(_text_data, _char_lengths, FWordMode, !_visualTextOnly, _style,
                                 _bidi_text);
  }

  if (_visualTextOnly) return;
  _bidi_indexes.resize(n);
  for (std::size_t k = 0; k < n; ++k) _bidi_indexes[k] = _text_data[k]._idx;
}

}  // namespace velorin
