// SPDX-License-Identifier: MIT
// The walk over a subtitle's lines that renumbers cues, copies timing lines and converts text
// lines, catching a failure per cue.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velorin {

// Appends the conversion of one raw text line (not yet prepared) to `out`.
using LineConverter = std::function<void(std::u16string_view line, std::u16string& out)>;

// What a walk found.
struct CueWalkStats {
  std::size_t cues = 0;                // cues output (number and timing line written)
  std::size_t skippedTimingLines = 0;  // dropped lines holding "-->": timing lines not recognised
  std::size_t skippedTextLines = 0;    // dropped lines of text: before the first cue, after a
                                       // blank line in a cue, or the rest of a cue whose line
                                       // failed; not counted are blank lines, cue numbers (a
                                       // line of ASCII digits) and the text of a cue whose
                                       // timing line was not recognised (it is counted above)
};

// Walks the lines of `text` (see SourceLines) and appends every output line followed by CR LF
// to `out`. Each pass numbers a cue (counter from 1, a pass that finds no cue or fails still
// uses its number): lines up to the next timing line are dropped; the number and the timing
// line are output; then every following line that is not blank (blank: nothing left after
// removing code units <= U+0020 at both ends) is converted; an empty separator line ends the
// cue. A failure while converting ends the pass: the failing line gives no output and is not
// consumed, and no separator follows. Running out of memory is not caught.
CueWalkStats WalkCues(std::u16string_view text, const LineConverter& convertLine,
                      std::u16string& out);

}  // namespace velorin
