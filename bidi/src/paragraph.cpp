// SPDX-License-Identifier: MIT
// Construction of a paragraph, the text setter and the removal of directional controls.
#include "velorin/bidi/paragraph.h"

#include <algorithm>
#include <cstddef>

#include "resolution_steps.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {

TParagraph::TParagraph(std::u16string_view text, bool PAIsolated, bool ForceMode, bool LTRmode,
                       bool Kamel, bool FixMirror, bool AWordMode, bool AConvertToOneChar)
    : TParagraph(text, PAIsolated, ForceMode, LTRmode, Kamel, FixMirror, AWordMode,
                 AConvertToOneChar, OutputStyle{}) {}

TParagraph::TParagraph(std::u16string_view text, bool PAIsolated, bool ForceMode, bool LTRmode,
                       bool Kamel, bool FixMirror, bool AWordMode, bool AConvertToOneChar,
                       const OutputStyle& style)
    : _style(style) {
  SetUp(text, PAIsolated, ForceMode, LTRmode, Kamel, FixMirror, AWordMode, AConvertToOneChar);
  ResolveText({}, _original_text);
}

TParagraph::TParagraph(VisualTextOnly, std::u16string_view text, bool PAIsolated, bool ForceMode,
                       bool LTRmode, bool Kamel, bool FixMirror, bool AWordMode,
                       bool AConvertToOneChar, const OutputStyle& style)
    : _visualTextOnly(true), _style(style) {
  SetUp(text, PAIsolated, ForceMode, LTRmode, Kamel, FixMirror, AWordMode, AConvertToOneChar);
  // The text property is never read here, so the text is resolved where it stands, without
  // the prefixed copy.
  const char16_t prefix = PrefixControl(LTRmode, Kamel);
  ResolveText(ForceMode ? std::u16string_view(&prefix, 1) : std::u16string_view(), text);
}

char16_t TParagraph::PrefixControl(bool LTRmode, bool Kamel) noexcept {
  if (LTRmode) return Kamel ? detail::kLRO : detail::kLRE;
  return Kamel ? detail::kRLO : detail::kRLE;
}

void TParagraph::SetUp(std::u16string_view text, bool PAIsolated, bool ForceMode, bool LTRmode,
                       bool Kamel, bool FixMirror, bool AWordMode, bool AConvertToOneChar) {
  FConvertToOneChar = AConvertToOneChar;
  if (!_visualTextOnly) {
    // The prefixed text is built where the text property keeps it, saving a copy.
    _original_text.reserve(text.size() + 1);
    if (ForceMode) _original_text.push_back(PrefixControl(LTRmode, Kamel));
    _original_text.append(text);
  }
  FLTRmode = LTRmode;
  FWordMode = AWordMode;
  FFixMirror = FixMirror;
  FPerformArabicIsolatedForm = PAIsolated;
  _hasArabic = false;
  _embedding_level = 0;
  UnicodeCharacterDataResolver::create();
  _paragraph_separator = kNoSeparator;
}

void TParagraph::SetText(std::u16string_view value) {
  _original_text.assign(value);
  ResolveText({}, _original_text);
}

void TParagraph::ResolveText(std::u16string_view prefix, std::u16string_view text) {
  // Normalisation reads the text where it stands rather than a copy of it.
  Normalize(prefix, text);
  RecalculateParagraphEmbeddingLevel();
  RecalculateCharactersEmbeddingLevels();
  RemoveDirectionalControls();
}

std::u16string TParagraph::BidiText() const {
  std::u16string result;
  result.reserve(_bidi_text.size() + 1);
  result.append(_bidi_text);
  if (_paragraph_separator != kNoSeparator) result.push_back(_paragraph_separator);
  return result;
}

void TParagraph::RecalculateParagraphEmbeddingLevel() {
  for (char16_t c : _text) {
    const BidiCharacterType type = UnicodeCharacterDataResolver::GetBidiCharacterType(c);
    if (type == BidiCharacterType::L) return;
    if (type == BidiCharacterType::R || type == BidiCharacterType::AL) {
      _embedding_level = 1;
      return;
    }
  }
}

// A control at position q of the visual text takes with it the entries at position q of both
// arrays. Removing them one by one from the shrinking text is the same as dropping the entries
// at the controls' original positions, which one compaction pass does.
void TParagraph::RemoveDirectionalControls() {
  const std::size_t size = _bidi_text.size();
  if (_visualTextOnly) {
    // Only the text is kept. A lambda rather than the function itself, so that the test is
    // inlined instead of called through a pointer for every unit.
    const auto control = [](char16_t c) { return detail::IsDirectionalControl(c); };
    _bidi_text.erase(std::remove_if(_bidi_text.begin(), _bidi_text.end(), control),
                     _bidi_text.end());
    return;
  }
  // Nothing moves before the first control.
  std::size_t q = 0;
  while (q < size && !detail::IsDirectionalControl(_bidi_text[q])) ++q;
  if (q == size) return;

  std::size_t kept = q;
  if (_bidi_indexes.size() == size && _char_lengths.size() == size) {
    // The usual case: one array entry for every character, so no position needs a check.
    for (; q < size; ++q) {
      const char16_t c = _bidi_text[q];
      if (detail::IsDirectionalControl(c)) continue;
      _bidi_text[kept] = c;
      _bidi_indexes[kept] = _bidi_indexes[q];
      _char_lengths[kept] = _char_lengths[q];
      ++kept;
    }
  } else {
    for (; q < size; ++q) {
      const char16_t c = _bidi_text[q];
      if (detail::IsDirectionalControl(c)) continue;
      _bidi_text[kept] = c;
      if (q < _bidi_indexes.size() && kept < _bidi_indexes.size()) {
        _bidi_indexes[kept] = _bidi_indexes[q];
      }
      if (q < _char_lengths.size() && kept < _char_lengths.size()) {
        _char_lengths[kept] = _char_lengths[q];
      }
      ++kept;
    }
  }
  const std::size_t removed = size - kept;
  _bidi_text.resize(kept);
  _bidi_indexes.resize(_bidi_indexes.size() > removed ? _bidi_indexes.size() - removed : 0);
  _char_lengths.resize(_char_lengths.size() > removed ? _char_lengths.size() - removed : 0);
}

}  // namespace velorin
