// SPDX-License-Identifier: MIT
// One subtitle text line from any kind to any target: first to plain logical text (the proven
// inverse of the TV modes; marks removed; the moved punctuation put back), then written for the
// target. A line is a function of its text and the options alone; what the file's other lines
// say comes in through its kind (text_kind.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/text_kind.h"
#include "velorin/subtitle/unconvert_text.h"

namespace velorin {

// True for the characters of bidi class R or AL (right-to-left letters of any script).
bool IsRightToLeftLetter(char32_t c) noexcept;

// True when `line` holds a right-to-left letter outside its tags and override blocks.
bool HasRightToLeftLetters(std::u16string_view line) noexcept;

// The plain logical text of one prepared text line of `kind`, tags and override blocks where
// they stand. `tv` are the options that turn a TV kind back (UnconvertOptionsFor); nullopt when
// a TV line has no proven pre-image.
std::optional<std::u16string> PlainTextLine(std::u16string_view line, TextKind kind,
                                            const UnconvertOptions& tv);

// Appends to `out` one plain logical text line (raw or prepared) written for options.target:
//   tv:          the conversion of the mode (AppendConvertedTextLine);
//   player:      the line's text in the marks that make it right to left (MarkedForPlayers);
//   traditional: the line arranged for a player that starts it left to right
//                (TraditionalLine);
//   plain:       the prepared line.
// Lines without right-to-left letters are written prepared and unchanged for every target but
// tv. `exact` (when given) is cleared for a traditional line that only the simple move could
// arrange (TraditionalLine).
void AppendTargetTextLine(std::u16string_view plainLine, const ConvertOptions& options,
                          std::u16string& out, bool* exact = nullptr);

// What writing lines for a target did.
struct RetargetCounts {
  std::size_t changed = 0;   // lines written other than they were read (prepared)
  std::size_t kept = 0;      // TV-converted lines with no proven pre-image, kept as read
  std::size_t unmarked = 0;  // traditional lines that only the simple move could arrange
};

// One raw text line of a file read as `file`, from its kind (options.from, or ReadLineKind) to
// options.target, appended to `out`: what the subtitle conversion does with every line. `tv`
// turns TV-converted lines back (UnconvertOptionsFor(file.tv, ...)).
void AppendRetargetedLine(std::u16string_view line, const ConvertOptions& options,
                          const KindReading& file, const UnconvertOptions& tv, std::u16string& out,
                          RetargetCounts& counts);

}  // namespace velorin
