// SPDX-License-Identifier: MIT
// The text of each cue of a subtitle in any format, as its reader hands it to a conversion:
// what tests compare when one subtitle, written in two formats, must convert to the same text.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/cue_line.h"

namespace velorin::testing {

using Cues = std::vector<std::vector<std::u16string>>;  // per cue, its text lines

// The lines of each cue of `text`, converted with `options` and each line written as
// `lineText` gives it; with `trim`, blanks at a line's ends are cut. Blank lines and empty cues
// are dropped.
inline Cues CuesOf(std::u16string_view text, const ConvertOptions& options,
                   const std::function<std::u16string(std::span<const LinePart>)>& lineText,
                   bool trim) {
  // Each line is written between U+E000 and U+E001 in the format's own output, so that what lies
  // between two lines tells whether they belong to one cue.
  ConversionReport report;
  const std::u16string marked = ConvertSubtitleText(
      text, options, "cues", report, [&](std::span<const LinePart> parts, LineSink& out) {
        out.Markup(u"\uE000");
        out.Markup(lineText(parts));
        out.Markup(u"\uE001");
      });
  // Lines of one cue follow each other with only a line break (or, in ASS, "\N") between them;
  // anything else between two lines separates cues.
  Cues cues;
  std::size_t at = 0;
  std::size_t lastEnd = std::u16string::npos;
  while ((at = marked.find(u'\uE000', at)) != std::u16string::npos) {
    const std::size_t end = marked.find(u'\uE001', at);
    const std::u16string_view between =
        lastEnd == std::u16string::npos
            ? std::u16string_view(u"x")
            : std::u16string_view(marked).substr(lastEnd + 1, at - lastEnd - 1);
    const bool sameCue = between == u"\r\n" || between == u"\n" || between == u"\\N";
    if (!sameCue) cues.emplace_back();
    std::u16string line = marked.substr(at + 1, end - at - 1);
    if (trim) {
      while (!line.empty() && line.back() <= u' ') line.pop_back();
      while (!line.empty() && line.front() <= u' ') line.erase(0, 1);
    }
    if (!line.empty()) cues.back().push_back(line);
    lastEnd = end;
    at = end;
  }
  std::erase_if(cues, [](const auto& cue) { return cue.empty(); });
  return cues;
}

// The cues of `text`, read as `format`: each line's text parts as they read (references and
// hard spaces as their characters, markup left out), blank lines and empty cues dropped.
inline Cues TextCues(std::u16string_view text, SubtitleFormat format) {
  ConvertOptions options;
  options.format = format;
  return CuesOf(
      text, options,
      [](std::span<const LinePart> parts) {
        std::u16string line;
        for (const LinePart& part : parts) {
          if (!part.markup) line += part.text;
        }
        return line;
      },
      true);
}

// The text of each cue of `text` (read as `format`) converted with `options` (in the same format).
inline Cues ConvertedTextCues(std::u16string_view text, SubtitleFormat format,
                              ConvertOptions options) {
  options.format = format;
  ConversionReport report;
  return TextCues(ConvertSubtitleText(text, options, "cues", report), format);
}

}  // namespace velorin::testing
