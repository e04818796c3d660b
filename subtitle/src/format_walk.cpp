// SPDX-License-Identifier: MIT
#include "velorin/subtitle/format_walk.h"

#include "velorin/subtitle/ass_format.h"
#include "velorin/subtitle/webvtt_format.h"

namespace velorin {

// Any format other than kAss reaches the WebVTT walk, SubRip included, so TextForReading returns
// SubRip text before it gets here.
std::size_t WalkFormatText(SubtitleFormat format, std::u16string_view text,
                           const CueLineConverter& convert, std::string_view name,
                           std::u16string& out) {
  return format == SubtitleFormat::kAss ? WalkAssText(text, convert, name, out)
                                        : WalkWebVttText(text, convert, name, out);
}

std::u16string SeenLinesAsSubRip(SubtitleFormat format, std::u16string_view text,
                                 std::string_view name) {
  // The walk writes its own output to `copy`, which is dropped; the result is what the lambda
  // gathers in `lines`.
  std::u16string lines, copy;
  lines.reserve(text.size() + text.size() / 2);
  copy.reserve(text.size() + text.size() / 4);
  WalkFormatText(
      format, text,
      [&lines](std::span<const LinePart> parts, LineSink&) {
        // Each line handed over becomes a cue with the same number and times, so the result
        // carries text but no real timing.
        lines += u"0\n00:00:00,000 --> 00:00:01,000\n";
        AppendSeenLine(parts, lines);
        // The first newline ends the text line, the second leaves the blank line that closes a
        // SubRip cue.
        lines += u"\n\n";
      },
      name, copy);
  return lines;
}

std::u16string TextForReading(std::u16string_view text, std::string_view name) {
  const SubtitleFormat format = DetectSubtitleFormat(text, name);
  if (format == SubtitleFormat::kSubRip) return std::u16string(text);
  return SeenLinesAsSubRip(format, text, name);
}

}  // namespace velorin
