// SPDX-License-Identifier: MIT
#include "velorin/subtitle/cue_walk.h"

#include <cstdint>
#include <new>

#include "velorin/subtitle/source_lines.h"
#include "velorin/subtitle/time_line.h"

namespace velorin {
namespace {

bool IsBlank(std::u16string_view line) noexcept {
  for (char16_t c : line) {
    if (c > u' ') return false;
  }
  return true;
}

// The source's own number of a cue: ASCII digits (and blanks).
bool IsCueNumber(std::u16string_view line) noexcept {
  bool digits = false;
  for (char16_t c : line) {
    if (c >= u'0' && c <= u'9') {
      digits = true;
    } else if (c > u' ') {
      return false;
    }
  }
  return digits;
}

void AppendLine(std::u16string& out, std::u16string_view line) {
  out += line;
  out += u"\r\n";
}

void AppendNumberLine(std::u16string& out, std::int64_t n) {
  for (char c : std::to_string(n)) out.push_back(static_cast<char16_t>(c));
  out += u"\r\n";
}

}  // namespace

CueWalkStats WalkCues(std::u16string_view text, const LineConverter& convertLine,
                      std::u16string& out) {
  CueWalkStats stats;
  SourceLines lines(text);
  std::int64_t cue = 0;
  bool inSkippedCue = false;  // dropping the text of a cue whose timing line was not recognised
  while (!lines.AtEnd()) {
    ++cue;  // before anything else: a pass that finds nothing or fails uses its number up
    try {
      while (!lines.AtEnd() && !IsTimeLine(lines.Head())) {
        const std::u16string_view line = lines.Head();
        if (line.find(u"-->") != std::u16string_view::npos) {
          ++stats.skippedTimingLines;
          inSkippedCue = true;
        } else if (IsBlank(line)) {
          inSkippedCue = false;
        } else if (!inSkippedCue && !IsCueNumber(line)) {
          ++stats.skippedTextLines;
        }
        lines.Consume();
      }
      inSkippedCue = false;
      if (lines.AtEnd()) break;
      ++stats.cues;
      AppendNumberLine(out, cue);
      AppendLine(out, lines.Head());
      lines.Consume();
      while (!lines.AtEnd() && !IsBlank(lines.Head())) {
        const std::size_t lineStart = out.size();
        try {
          convertLine(lines.Head(), out);
        } catch (...) {
          out.resize(lineStart);  // the failing line leaves nothing behind
          throw;
        }
        out += u"\r\n";
        lines.Consume();
      }
      out += u"\r\n";
    } catch (const std::bad_alloc&) {
      throw;  // not a fault of this cue; going on would only fail again
    } catch (...) {
      // The pass ends here; the next one drops the rest of this cue.
    }
  }
  return stats;
}

}  // namespace velorin
