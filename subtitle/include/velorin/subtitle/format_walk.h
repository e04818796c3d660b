// SPDX-License-Identifier: MIT
// The walks every conversion (to any target, and back from TV text) takes over an ASS or WebVTT
// text: the file with each text line through a converter, and the lines as the conversion sees
// them, in SubRip form, for reading what kind of text the file holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/subtitle/cue_line.h"
#include "velorin/subtitle/subtitle_format.h"

namespace velorin {

// Appends `text`, an ASS (kAss) or WebVTT (kWebVtt) text, to `out` with each of its text lines
// through `convert` (WalkAssText, WalkWebVttText); returns the number of cues. Throws as they do.
std::size_t WalkFormatText(SubtitleFormat format, std::u16string_view text,
                           const CueLineConverter& convert, std::string_view name,
                           std::u16string& out);

// The text lines of an ASS or WebVTT text as the conversion sees them (AppendSeenLine), each as
// a SubRip cue of its own: what the kind of its text is read from (ReadTextKind,
// DetectConversion), line by line as in a SubRip file.
std::u16string SeenLinesAsSubRip(SubtitleFormat format, std::u16string_view text,
                                 std::string_view name);

// The text a subtitle's kind is read from (ReadTextKind, DetectConversion): a SubRip text as it
// is, an ASS or WebVTT text (DetectSubtitleFormat, `name` the hint) as SeenLinesAsSubRip.
std::u16string TextForReading(std::u16string_view text, std::string_view name);

}  // namespace velorin
