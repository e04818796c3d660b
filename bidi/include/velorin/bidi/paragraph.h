// SPDX-License-Identifier: MIT
// One paragraph of logical-order text, resolved into the string that a left-to-right renderer
// without bidirectional support must draw.
//
// Construction does all the work: the text is normalised (Persian letter substitution,
// decomposition, canonical ordering of marks), shaped, given embedding levels and resolved
// classes, written out in visual order and cleared of directional controls. Results are then
// read from the properties. Every step is linear in the text length (the ordering of a run of
// m combining marks is O(m log m)), and a paragraph allocates a bounded number of buffers.
//
// A character is one UTF-16 code unit; surrogate halves are ordinary characters of class L.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/bidi/arrint.h"
#include "velorin/bidi/output_style.h"
#include "velorin/unicode_data/types.h"

namespace velorin {

// One character under resolution.
struct CharData {
  char16_t _char = 0;  // mirroring and digit conversion change it in place
  BidiCharacterType BidiCharType = BidiCharacterType::L;  // current class, rewritten by the rules
  std::uint8_t prevLevel = 0;                             // embedding level
  std::int32_t _idx = 0;                                  // the value that ends up in BidiIndexes
};

// The override in force while explicit levels are computed.
enum class DirectionalOverrideStatus : std::uint8_t {
  NoOverride = 0,
  RightToLeftOverride = 1,  // classes are forced to R
  LeftToRightOverride = 2,  // classes are forced to L
};

class TParagraph {
 public:
  static constexpr char16_t kNoSeparator = 0xFFFF;

  // Resolves `text` completely. With ForceMode the text is preceded by LRO (LTRmode, Kamel),
  // LRE (LTRmode), RLO (Kamel) or RLE (neither). `Kamel` takes part only in that choice; it is
  // not stored in the Kamel property. PAIsolated: reorder the shaped text when the paragraph
  // holds Arabic. AConvertToOneChar: keep a character whole when its decomposition has more
  // than one unit.
  TParagraph(std::u16string_view text, bool PAIsolated, bool ForceMode, bool LTRmode, bool Kamel,
             bool FixMirror, bool AWordMode, bool AConvertToOneChar);

  // --- Properties --------------------------------------------------------------------------

  // The text as last set (with the constructor's prefix control, before any change).
  const std::u16string& text() const noexcept { return _original_text; }
  // Resolves `value` from scratch with the flags as they are now.
  void SetText(std::u16string_view value);

  // The visual text, followed by the separator character when there is one.
  std::u16string BidiText() const;
  // One entry per character of the working text, less the removed directional controls.
  const arrint& BidiIndexes() const noexcept { return _bidi_indexes; }
  // The char length array: for each character of the working text (less the removed controls)
  // its place 0, 1, 2, ... within the expansion of one input character.
  const arrint& BidiIndexLengths() const noexcept { return _char_lengths; }

  // 0 or 1 after resolution; writing only stores the value.
  std::uint8_t EmbeddingLevel() const noexcept { return _embedding_level; }
  void SetEmbeddingLevel(std::uint8_t value) noexcept { _embedding_level = value; }
  // The separator that ended the paragraph, kNoSeparator (U+FFFF) when none; writing only
  // stores the value.
  char16_t ParagraphSeparator() const noexcept { return _paragraph_separator; }
  void SetParagraphSeparator(char16_t value) noexcept { _paragraph_separator = value; }

  // The option flags; they are read while the text is set, so a change takes effect at the next
  // SetText.
  bool PerformArabicIsolatedForm() const noexcept { return FPerformArabicIsolatedForm; }
  void SetPerformArabicIsolatedForm(bool value) noexcept { FPerformArabicIsolatedForm = value; }
  bool LTRmode() const noexcept { return FLTRmode; }
  void SetLTRmode(bool value) noexcept { FLTRmode = value; }
  bool Kamel() const noexcept { return FKamel; }
  void SetKamel(bool value) noexcept { FKamel = value; }
  bool FixMirror() const noexcept { return FFixMirror; }
  void SetFixMirror(bool value) noexcept { FFixMirror = value; }
  bool WordMode() const noexcept { return FWordMode; }
  void SetWordMode(bool value) noexcept { FWordMode = value; }
  bool ConvertToOneChar() const noexcept { return FConvertToOneChar; }
  void SetConvertToOneChar(bool value) noexcept { FConvertToOneChar = value; }

  // The shaped form of the normalised text, in logical order (what NBidi::PerformArabicShaping
  // returns for one paragraph).
  const std::u16string& TextIsolated() const noexcept { return _textIsolated; }
  // The characters as resolved: final classes, levels and index values, in logical order.
  const std::vector<CharData>& TextData() const noexcept { return _text_data; }

  // --- Operations --------------------------------------------------------------------------
  // The working text is what SetText (and the constructor) normalise and resolve; resolution
  // uses it up (its buffer becomes the visual text), so these steps are meant to run in the
  // order SetText runs them.

  // Resolves the current working text into the visual text and the index array: shaping,
  // explicit levels, then either the left-to-right mode's run reversal or the right-to-left
  // mode's level-run rules, mirroring, MyResolver and visual pass; final letter substitution.
  void RecalculateCharactersEmbeddingLevels();
  // The Persian rules run after the level-run rules in right-to-left mode: Arabic numbers that
  // touch Latin text become European numbers, and spaces between Latin words become L.
  void MyResolver();
  // Contextual presentation forms of `text`, in logical order, same length; ASCII digits become
  // Arabic-Indic digits. Reads no flag and changes nothing.
  std::u16string PerformArabicShaping(std::u16string_view text) const;
  // Letter substitution, expansion (with the char length array) and canonical ordering of the
  // current working text; recomputes whether it holds Arabic and marks.
  void NormalizeText();
  // The paragraph level from the first strong character of the working text: R or AL sets it
  // to 1, L leaves it as it is.
  void RecalculateParagraphEmbeddingLevel();

 private:
  // The entry points hand the results on without copying them.
  friend class NBidi;

  // For the entry points that keep only the visual text: the index array and the shaped text
  // are not kept (shaping then works in the working text's own buffer), saving their buffers
  // and walks. Everything else is resolved as by the public constructor.
  struct VisualTextOnly {};
  TParagraph(VisualTextOnly, std::u16string_view text, bool PAIsolated, bool ForceMode,
             bool LTRmode, bool Kamel, bool FixMirror, bool AWordMode, bool AConvertToOneChar,
             const OutputStyle& style);
  // The public constructor with the letters and digits written in `style` (its lam-alef
  // choice is AConvertToOneChar's business); the text property, arrays and TextIsolated are
  // kept as the public constructor keeps them.
  TParagraph(std::u16string_view text, bool PAIsolated, bool ForceMode, bool LTRmode, bool Kamel,
             bool FixMirror, bool AWordMode, bool AConvertToOneChar, const OutputStyle& style);

  // Stores the text with its prefix control and the flags.
  void SetUp(std::u16string_view text, bool PAIsolated, bool ForceMode, bool LTRmode, bool Kamel,
             bool FixMirror, bool AWordMode, bool AConvertToOneChar);
  // Normalises and resolves `prefix` followed by `text`, then removes the directional controls.
  void ResolveText(std::u16string_view prefix, std::u16string_view text);
  // NormalizeText with `prefix` followed by `input` (neither may be `_text`) as the working
  // text, read where they stand.
  void Normalize(std::u16string_view prefix, std::u16string_view input);
  // The control that ForceMode puts before the text, for the flags given.
  static char16_t PrefixControl(bool LTRmode, bool Kamel) noexcept;
  // Mirroring (when asked) followed by MyResolver, in the same walks.
  void ResolvePersianRules(bool mirror);
  void RemoveDirectionalControls();

  bool FPerformArabicIsolatedForm = false;
  bool FLTRmode = false;
  bool FKamel = false;
  bool FFixMirror = false;
  bool FWordMode = false;
  arrint _bidi_indexes;
  std::u16string _bidi_text;
  arrint _char_lengths;
  std::int32_t _char_lengthsSum = 0;
  bool _hasArabic = false;
  bool _hasNSMs = false;
  std::u16string _original_text;
  char16_t _paragraph_separator = kNoSeparator;
  bool FConvertToOneChar = false;
  std::u16string _text;
  std::u16string _textIsolated;
  std::vector<CharData> _text_data;
  std::uint8_t _embedding_level = 0;
  bool _visualTextOnly = false;
  // Letters and digits of the normalisation, shaping and visual text.
  OutputStyle _style;
};

}  // namespace velorin
