// SPDX-License-Identifier: MIT
// Reading what a subtitle's text is made for: converted for a TV (the three modes), marked for
// players, traditional, or plain. Files mix kinds, so every right-to-left line is read on its
// own; the file's other lines settle the lines that could be either.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/unconvert_detect.h"

namespace velorin {

// What the text lines of a decoded subtitle hold.
struct KindReading {
  TextKind kind = TextKind::kPlain;  // the file's kind: that of most of its right-to-left lines
  // How sure the reading is, 0 to 1: the share of the right-to-left lines that are of `kind`
  // (1 when there are none: a file without right-to-left text is plain).
  double certainty = 1.0;
  std::array<std::size_t, kTextKindCount> lines{};  // right-to-left text lines of each kind
  std::size_t rtlLines = 0;                         // text lines with right-to-left letters
  // Lines that read both ways (starting with "...", ending with none of the marks of either
  // kind) are taken as traditional: the file's unambiguous lines are mostly traditional.
  bool leansTraditional = false;
  DetectedConversion tv;  // how its TV-converted text was converted (DetectConversion)

  std::size_t Lines(TextKind k) const noexcept { return lines[static_cast<std::size_t>(k)]; }
};

// Reads every text line of `text` (a decoded subtitle, walked as the conversion walks it).
KindReading ReadTextKind(std::u16string_view text);

// The kind of one raw text line (as the cue walk hands it) of a file read as `file`.
TextKind ReadLineKind(std::u16string_view line, const KindReading& file);

// The kind that text written for `options` is: the mode's TV kind, marked, traditional or plain.
TextKind KindWritten(const ConvertOptions& options) noexcept;

// True when text of `kind` needs no conversion for `options`.
inline bool IsRightFor(TextKind kind, const ConvertOptions& options) noexcept {
  return kind == KindWritten(options);
}

}  // namespace velorin
