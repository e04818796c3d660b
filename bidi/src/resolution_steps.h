// SPDX-License-Identifier: MIT
// The steps of a paragraph's resolution that work on its character records alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "velorin/bidi/arrint.h"
#include "velorin/bidi/paragraph.h"

namespace velorin::detail {

inline constexpr char16_t kLRE = 0x202A;
inline constexpr char16_t kRLE = 0x202B;
inline constexpr char16_t kPDF = 0x202C;
inline constexpr char16_t kLRO = 0x202D;
inline constexpr char16_t kRLO = 0x202E;
inline constexpr char16_t kLRM = 0x200E;
inline constexpr char16_t kRLM = 0x200F;

// The directional controls, which the visual text leaves out.
constexpr bool IsDirectionalControl(char16_t c) noexcept {
  // One range test first, one comparison without a branch between its ends: all seven lie in
  // U+200E..U+202E, where little else is written.
  if (static_cast<unsigned>(c - kLRM) > static_cast<unsigned>(kRLO - kLRM)) return false;
  return c == kRLM || c == kRLE || c == kRLO || c == kLRM || c == kLRE || c == kLRO || c == kPDF;
}

// The preparation of the weak rules, run once for every level run [s, e), visits every entry
// from the start of the paragraph up to e - 1: an EN becomes AN (when the paragraph holds
// Arabic), and a WS before an R or AL becomes R. Because earlier runs are visited again, a run
// of spaces before an R loses one more space to R at every later walk, and European numbers
// that a run's own rules created turn into Arabic numbers at the next walk.
//
// This object gives exactly that result without rewalking: entries before the previous run can
// no longer be changed by the run rules, so the only spaces there that a later walk converts
// are those already known to stand before an R or AL; they are kept as pending positions. Each
// walk rereads only the previous run (its rules ran since) and the new run, so all walks
// together cost O(n) plus one step per converted space.
class PreparationWalks {
 public:
  explicit PreparationWalks(std::size_t n);
  // The part before s of the walk made for the run [s, e); runs come in order, and
  // ApplyWeakRules walks the run itself.
  void WalkEarlierRuns(std::vector<CharData>& data, std::size_t s, bool hasArabic);

 private:
  // Records a space for the next walk.
  void Defer(std::int32_t k);

  // A pending space stands before an R or AL, so no two pending positions are adjacent.
  std::size_t capacity_;
  std::size_t previousRunStart_ = 0;
  std::vector<std::int32_t> pending_;
  std::vector<std::int32_t> nextPending_;
};

// One step of a preparation walk that ends at e: an EN becomes AN (when the paragraph holds
// Arabic), a WS before an R or AL becomes R. Entry k + 1 is read as it was before the walk.
inline void PrepareEntry(std::vector<CharData>& data, std::size_t k, std::size_t e,
                         bool hasArabic) {
  CharData& entry = data[k];
  if (entry.BidiCharType == BidiCharacterType::EN) {
    if (hasArabic) entry.BidiCharType = BidiCharacterType::AN;
  } else if (entry.BidiCharType == BidiCharacterType::WS && k + 2 <= e &&
             (data[k + 1].BidiCharType == BidiCharacterType::R ||
              data[k + 1].BidiCharType == BidiCharacterType::AL)) {
    entry.BidiCharType = BidiCharacterType::R;
  }
}

// The preparation walk over the run [s, e) itself, then the weak rules (marks, numbers after
// Arabic letters, AL to R, separators, terminators) on it.
void ApplyWeakRules(std::vector<CharData>& data, std::size_t s, std::size_t e, bool hasArabic,
                    bool hasNSMs);
// The last weak rule (leftover separators and terminators to ON, numbers after L), then the
// neutral rule: the first entry of each neutral run takes the class that surrounds the run
// (numbers count as R), or R when the two sides differ; then the implicit levels of the run,
// which no longer influence the visual order.
void ApplyNeutralRuleAndImplicitLevels(std::vector<CharData>& data, std::size_t s, std::size_t e);

// Contextual presentation forms of the n units at `text` into `shaped`, which may be `text`.
void ShapeText(const char16_t* text, char16_t* shaped, std::size_t n);
// The same with the joining types of the units given (types[i] that of text[i]).
void ShapeText(const char16_t* text, const ArabicShapeJoiningType* types, char16_t* shaped,
               std::size_t n);
// The same with ASCII digits left as they are (every other unit as ShapeText writes it).
void ShapeTextKeepingDigits(const char16_t* text, char16_t* shaped, std::size_t n);

// Both builders append the visual text, through the letter substitution when it is asked for.
//
// Left-to-right mode: entries reclassified as L or R, then the text built from L runs in
// logical order and R runs reversed. `_idx` stays as the explicit pass set it.
void BuildLeftToRightText(std::vector<CharData>& data, bool substituteLetters, std::u16string& out);
// Right-to-left mode: the text built from the last entry backwards, left-to-right and number
// runs as blocks in logical order, the ASCII digits that become Arabic-Indic digits written
// from `style.digitZero`; with `withIndexes` the entries' `_idx` receive the index values
// (from `charLengths`), without it neither is touched nor read.
void BuildRightToLeftText(std::vector<CharData>& data, const arrint& charLengths, bool wordMode,
                          bool withIndexes, const OutputStyle& style, std::u16string& out);

}  // namespace velorin::detail
