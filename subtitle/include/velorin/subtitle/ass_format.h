// SPDX-License-Identifier: MIT
// ASS/SSA files: the Text field of every Dialogue line converted, line by line between its \N
// and \n breaks, with its override blocks kept; every other byte of the file kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/subtitle/cue_line.h"

namespace velorin {

// Appends `text` with the Text field of each "Dialogue:" line of its [Events] section converted
// to `out`; returns the number of Dialogue lines. The field's place comes from the section's
// Format line (the last field; ten fields without one). A text line is what lies between the
// field's start, its \N and \n breaks and its end; in it, a block from '{' to the next '}' is
// markup and "\h" is a hard space (U+00A0, written back as "\h"). Comment lines and every other
// line are copied with their line breaks. Throws ConversionFailure (kMalformedLine, naming
// `name` and the line) for a Dialogue line with fewer fields than the Format line names.
std::size_t WalkAssText(std::u16string_view text, const CueLineConverter& convert,
                        std::string_view name, std::u16string& out);

// The events of an ASS/SSA text as SubRip text ("\n" line ends, cues numbered from 1): each
// Dialogue line with visible text a cue, in order of start time (events of the same start in
// file order), events with the same start and end merged into one cue, their lines in file
// order; \N and \n become line breaks, \h a hard space; {\i1}/{\i0}, {\b1}/{\b0} and
// {\u1}/{\u0} become <i>, <b>, <u> and their ends (tags left open are closed at the cue's
// end); an \an7, \an8 or \an9 in a line's first block becomes {\an8} at the cue's start;
// every other override is dropped. Throws as WalkAssText does.
std::u16string AssToSubRip(std::u16string_view text, std::string_view name);

}  // namespace velorin
