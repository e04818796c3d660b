// SPDX-License-Identifier: MIT
#include "velorin/subtitle/cue_line.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "velorin/subtitle/convert_text.h"

namespace velorin {
namespace {

std::u16string_view TrimFront(std::u16string_view s) noexcept {
  std::size_t begin = 0;
  while (begin < s.size() && s[begin] <= u' ') ++begin;
  return s.substr(begin);
}

std::u16string_view TrimBack(std::u16string_view s) noexcept {
  std::size_t end = s.size();
  while (end > 0 && s[end - 1] <= u' ') --end;
  return s.substr(0, end);
}

}  // namespace

CueLineConverter EngineLineConverter(const ConvertOptions& options) {
  // The piece after preparation, kept between lines so that a conversion allocates it once.
  auto piece = std::make_shared<std::u16string>();
  return [options, piece](std::span<const LinePart> parts, LineSink& out) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const LinePart& part = parts[i];
      if (part.markup) {
        out.Markup(part.source);
        continue;
      }
      // Blanks at the ends of the line are cut; markup is never blank, so only the first and
      // the last part can hold them.
      std::u16string_view text = part.text;
      if (i == 0) text = TrimFront(text);
      if (i + 1 == parts.size()) text = TrimBack(text);
      if (text.empty()) continue;
      piece->assign(text);
      std::replace(piece->begin(), piece->end(), u'\u200C', u' ');
      const std::u16string converted = ConvertText(*piece, options);
      if (converted == part.text) {
        out.Keep(part);  // unchanged: spelled as the source spelled it
      } else {
        out.Text(converted);
      }
    }
  };
}

void AppendSeenLine(std::span<const LinePart> parts, std::u16string& line) {
  for (const LinePart& part : parts) line += part.markup ? part.source : part.text;
}

// Whether `converted` is the line `parts` make up, as AppendSeenLine spells it.
bool IsSeenLine(std::u16string_view converted, std::span<const LinePart> parts) noexcept {
  for (const LinePart& part : parts) {
    const std::u16string_view seen = part.markup ? part.source : part.text;
    if (!converted.starts_with(seen)) return false;
    converted.remove_prefix(seen.size());
  }
  return converted.empty();
}

void WriteConvertedLine(std::u16string_view converted, std::span<const LinePart> parts,
                        LineSink& out) {
  if (IsSeenLine(converted, parts)) {
    for (const LinePart& part : parts) out.Keep(part);
    return;
  }
  const auto markups = static_cast<std::size_t>(
      std::count_if(parts.begin(), parts.end(), [](const LinePart& part) { return part.markup; }));
  if (markups == 0) {  // whatever looks like a tag now was text
    out.Text(converted);
    return;
  }
  std::vector<bool> used(parts.size(), false);
  const auto isLineMarkup = [&](std::u16string_view piece) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!used[i] && parts[i].markup && parts[i].source == piece) {
        used[i] = true;
        return true;
      }
    }
    return false;
  };
  ForEachSubRipPart(converted, [&](const LinePart& piece) {
    if (piece.markup && isLineMarkup(piece.source)) {
      out.Markup(piece.source);
    } else {
      out.Text(piece.text);
    }
  });
}

CueLineConverter KeepingLineConverter() {
  return [](std::span<const LinePart> parts, LineSink& out) {
    for (const LinePart& part : parts) out.Keep(part);
  };
}

}  // namespace velorin
