// SPDX-License-Identifier: MIT
// WebVTT files: the text lines of every cue converted between their tags, character references
// read as their characters and written back as the source spelled them; the header, cue
// identifiers, timing lines with their settings, NOTE, STYLE and REGION blocks kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/subtitle/cue_line.h"

namespace velorin {

// Appends `text` with the payload of each cue converted to `out`; returns the number of cues.
// The first block is the header; a block is a cue when its first or second line holds "-->";
// other blocks (NOTE, STYLE, REGION, anything else) are copied. In a cue's text line, '<' up to
// the next '>' is a tag (markup); "&amp;", "&lt;", "&gt;", "&nbsp;", "&lrm;", "&rlm;" and
// numeric references are read as their characters. Converted text writes '&' and '<' as
// "&amp;" and "&lt;", and every other character the line spelled as a reference (such as
// "&rlm;" or "&#x202B;") as that reference; a direction mark the line did not spell (one the
// conversion added) is written as a reference ("&rlm;", "&lrm;", "&#x202B;") when the file
// spells any direction mark as a reference, else as the character. Throws ConversionFailure
// (kMalformedLine, naming `name` and the line) for a missing "WEBVTT" header or a timing line whose
// times cannot be read.
std::size_t WalkWebVttText(std::u16string_view text, const CueLineConverter& convert,
                           std::string_view name, std::u16string& out);

// The cues of a WebVTT text as SubRip text ("\n" line ends, numbered from 1, in file order):
// times written as SubRip writes them; a "line:" setting in the upper half of the screen
// (a line number >= 0 below 8, or a percentage below 50) gives {\an8} at the start; <i>, <b>
// and <u> (with any classes) kept as plain tags, every other tag dropped; references read.
std::u16string WebVttToSubRip(std::u16string_view text, std::string_view name);

// SubRip text (as the cue walk writes it: numbered cues, CR LF) as WebVTT: "WEBVTT", then each
// cue with its times written as WebVTT writes them, {\an7}..{\an9} as "line:0", <i>, <b> and <u>
// kept, other tags and override blocks dropped, '&' and '<' of the text written as references.
std::u16string SubRipToWebVtt(std::u16string_view subRip);

}  // namespace velorin
