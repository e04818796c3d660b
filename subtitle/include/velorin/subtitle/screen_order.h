// SPDX-License-Identifier: MIT
// The order in which the pieces of a line converted for a screen without right-to-left support
// stand. Each piece between tags is put into visual order on its own; the pieces themselves must
// then be drawn as a right-to-left paragraph draws them, the first piece of a right-to-left line
// at its right end, each with its own tags around it (`<b>!תוריהז</b>` stays one unit).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

// One part of a line: a piece of text, or a tag or override block copied as it is.
struct LinePiece {
  std::u16string text;
  bool markup = false;
};

// Puts the parts of a converted line in the order a screen that draws left to right must show
// them, and says whether it moved anything. The parts are grouped into units: a piece of text
// with the tags that open just before it and the tags ("</…>") that close just after it; blocks
// that only turn styles on ({\i1}) or off ({\i0}, {\r}) count as such tags, and other override
// blocks in front of the first piece ({\an8}) stay in front. Only a line whose pieces hold
// right-to-left script and whose every unit is closed (as many tags open as close in it, none
// opening after its text or closing before it, no other block) is reordered; any other line
// keeps its text order, so no tag ends up closing before it opens and no block restyles words
// it did not. A unit with right-to-left
// letters is right to left, one with left-to-right letters or digits and none of those left to
// right, one with neither takes the direction of both neighbours when they agree, else right to
// left. The units are then reversed, each run of left-to-right units keeping its own order (the
// last step of the bidirectional algorithm, on units). Applied to its own result it gives back
// the order it was given: the same function turns a screen's order back into the text's.
bool PutPiecesInScreenOrder(std::vector<LinePiece>& parts);

// The line converted as AppendConvertedTextLine converts it, but with its pieces in text order:
// how lines with tags between their pieces were converted for screens before they were drawn in
// screen order, kept so that files written then can be read back.
std::u16string ConvertTextLineInTextOrder(std::u16string_view line, const ConvertOptions& options);

}  // namespace velorin
