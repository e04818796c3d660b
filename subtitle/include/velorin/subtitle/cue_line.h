// SPDX-License-Identifier: MIT
// One text line of a cue as every subtitle format hands it to a conversion: its parts in order,
// markup (a tag, an override block) or text, and a sink that writes the converted line back in
// the format's own spelling. A target plugs in as a CueLineConverter; each format's reader and
// writer (subtitle_format.h) call it for every text line of every cue.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

// A part of a text line. `text` is what the part means (character references and hard spaces
// already read as their characters); `source` is how the file spells it. For markup both are
// the same bytes.
struct LinePart {
  std::u16string_view text;
  std::u16string_view source;
  bool markup = false;
};

// Where a converted line goes. Markup is copied as it is; Text is written in the format's
// spelling (a WebVTT '<' as "&lt;", a hard space as the source spelled it); Keep copies a part
// exactly as the source spelled it.
class LineSink {
 public:
  virtual void Markup(std::u16string_view markup) = 0;
  virtual void Text(std::u16string_view text) = 0;
  void Keep(const LinePart& part) {
    if (part.markup) {
      Markup(part.source);
    } else {
      Source(part.source);
    }
  }

 protected:
  ~LineSink() = default;
  virtual void Source(std::u16string_view spelled) = 0;
};

// Converts one text line, given as its parts in order, into `out`. It may throw: the format
// then handles the failure as it handles a failing line.
using CueLineConverter = std::function<void(std::span<const LinePart> parts, LineSink& out)>;

// Splits a SubRip text line into its parts as WalkOverrideBlocks walks it: override blocks
// ("{\" up to '}') and tags ('<' up to '>') are markup, everything else text.
void ForEachSubRipPart(std::u16string_view line, const std::function<void(const LinePart&)>& part);

// The converter of the engine's own target: each text part through ConvertText in the mode of
// `options`, markup copied; the line is first prepared as PrepareTextLine prepares it (blanks
// cut at both ends, U+200C read as a space). Gives, for a SubRip line, exactly what
// AppendConvertedTextLine gives.
CueLineConverter EngineLineConverter(const ConvertOptions& options);

// The converter that changes nothing: every part kept as the source spelled it.
CueLineConverter KeepingLineConverter();

// The line a conversion of whole lines sees: markup as the source spells it, text as it means it
// (a WebVTT "&rlm;" as U+200F, an ASS "\h" as U+00A0), appended to `line`. Markup that a line
// conversion would not know as such is made so: an ASS block without a backslash ("{a note}")
// reads "{\a note}", a tag or block left open gets its closing character.
void AppendSeenLine(std::span<const LinePart> parts, std::u16string& line);

// Writes `converted`, the conversion of the line that `parts` make up (AppendSeenLine), through
// `out`: when it is that line unchanged, every part as the source spelled it; else each of the
// line's markup parts found in it (a tag or an override block, as ForEachSubRipPart finds them,
// equal to a markup part not yet used as the seen line spells it) as that part's source, and
// everything else as text, which the sink
// writes in the format's spelling. So a '<' that was text ("&lt;") stays text, even where the
// conversion moved the line's tags.
void WriteConvertedLine(std::u16string_view converted, std::span<const LinePart> parts,
                        LineSink& out);

}  // namespace velorin
