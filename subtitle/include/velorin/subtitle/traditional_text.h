// SPDX-License-Identifier: MIT
// Traditional text: logical text with no direction marks, arranged so that a player starting
// the line left to right draws it as a right-to-left renderer draws the plain line.
//
// Under a left-to-right paragraph the neutral characters a right-to-left line starts or ends
// with (the full stop, "...", "?!", the dialogue dash and its space, quotes) take the
// paragraph's direction and stand at the wrong end. The simple move writes the characters
// after the line's last letter or digit before its first one, and those before its first
// letter or digit after its last, each group in reverse order and mirrored (".من" for "من.";
// "سلام -" for "- سلام"). It is its own inverse: reading a traditional line back is the same
// move. A Latin word or a number inside the line can need more: the units of the line (its
// right-to-left runs and its left-to-right runs) then go in reverse order, each right-to-left
// run with its own ends moved. Every arrangement is proven with LineLevels before it is taken;
// a line no arrangement draws right without marks gets the simple move and is counted.
#pragma once

#include <string>
#include <string_view>

namespace velorin {

// A plain prepared line arranged for players that start it left to right. `exact` (when given)
// tells whether the arrangement is proven to draw as the plain line does right to left.
std::u16string TraditionalLine(std::u16string_view line, bool* exact = nullptr);

// The plain line behind a traditional one (the simple move, applied back).
std::u16string LineFromTraditional(std::u16string_view line);

// How a line's ends look, for telling plain text from traditional.
enum class LineLook {
  kNeither,      // no right-to-left letter, or nothing moved at either end
  kPlain,        // ends as plain text does: final punctuation after the last letter, or a
                 // dialogue dash before the first
  kTraditional,  // ends as traditional text does: final punctuation before the first letter
                 // ("." "!" "?" "," ":" ";"), or a dash after the last
  kEither,       // starts with "..." and nothing else tells
};
LineLook LookOf(std::u16string_view line) noexcept;

}  // namespace velorin
