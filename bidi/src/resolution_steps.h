// The steps of a paragraph's resolution that work on its character records alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "velorin/bidi/arrint.h"
#include "velorin/bidi/paragraph.h"

namespace velorin::detail {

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
  // The walk made for the run [s, e); runs come in order.
  void Walk(std::vector<CharData>& data, std::size_t s, std::size_t e, bool hasArabic);

 private:
  std::size_t previousRunStart_ = 0;
  std::vector<std::int32_t> pending_;
  std::vector<std::int32_t> nextPending_;
};

// Weak rules after the preparation (marks, numbers after Arabic letters, AL to R, separators,
// terminators, leftovers to ON, numbers after L) on the run [s, e).
void ApplyWeakRules(std::vector<CharData>& data, std::size_t s, std::size_t e, bool hasArabic,
                    bool hasNSMs);
// The first entry of each neutral run takes the class that surrounds the run (numbers count as
// R), or R when the two sides differ; then the implicit levels of the run, which no longer
// influence the visual order.
void ApplyNeutralRuleAndImplicitLevels(std::vector<CharData>& data, std::size_t s, std::size_t e);

// Both builders append the visual text through the letter substitution.
//
// Left-to-right mode: entries reclassified as L or R, then the text built from L runs in
// logical order and R runs reversed. `_idx` stays as the explicit pass set it.
void BuildLeftToRightText(std::vector<CharData>& data, std::u16string& out);
// Right-to-left mode: the text built from the last entry backwards, left-to-right and number
// runs as blocks in logical order; the entries' `_idx` receive the index values.
void BuildRightToLeftText(std::vector<CharData>& data, const arrint& charLengths, bool wordMode,
                          std::u16string& out);

}  // namespace velorin::detail
