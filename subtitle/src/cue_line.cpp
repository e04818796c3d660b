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

// How a markup part reads in the seen line: as markup of the kind every line conversion knows
// (a tag from '<' to '>', a block from "{\" to '}'). An ASS block without a backslash
// ("{a note}") gets one after its brace, a tag or block the line left open its closing
// character, so that no conversion takes either for text.
struct SeenMarkup {
  bool backslash = false;  // "\" put after the opening brace
  char16_t close = 0;      // the closing character put at the end, or 0
};

SeenMarkup SeenFormOf(std::u16string_view markup) noexcept {
  SeenMarkup seen;
  if (markup.starts_with(u'{')) {
    seen.backslash = !markup.starts_with(u"{\\");
    if (!markup.ends_with(u'}') || markup.size() == 1) seen.close = u'}';
  } else if (!markup.ends_with(u'>') || markup.size() == 1) {
    seen.close = u'>';
  }
  return seen;
}

void AppendSeenMarkup(std::u16string_view markup, std::u16string& line) {
  const SeenMarkup seen = SeenFormOf(markup);
  if (seen.backslash) {
    line += u"{\\";
    line += markup.substr(1);
  } else {
    line += markup;
  }
  if (seen.close != 0) line.push_back(seen.close);
}

// Whether `piece` of a converted line is `markup` as the seen line spells it; when it is, the
// rest of `converted` after it is left in `converted`.
bool StartsWithSeenMarkup(std::u16string_view& converted, std::u16string_view markup) noexcept {
  const SeenMarkup seen = SeenFormOf(markup);
  std::u16string_view rest = converted;
  if (seen.backslash) {
    if (!rest.starts_with(u"{\\")) return false;
    rest.remove_prefix(2);
    markup.remove_prefix(1);
  }
  if (!rest.starts_with(markup)) return false;
  rest.remove_prefix(markup.size());
  if (seen.close != 0) {
    if (!rest.starts_with(seen.close)) return false;
    rest.remove_prefix(1);
  }
  converted = rest;
  return true;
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
  for (const LinePart& part : parts) {
    if (part.markup) {
      AppendSeenMarkup(part.source, line);
    } else {
      line += part.text;
    }
  }
}

// Whether `converted` is the line `parts` make up, as AppendSeenLine spells it.
bool IsSeenLine(std::u16string_view converted, std::span<const LinePart> parts) noexcept {
  for (const LinePart& part : parts) {
    if (part.markup) {
      if (!StartsWithSeenMarkup(converted, part.source)) return false;
      continue;
    }
    if (!converted.starts_with(part.text)) return false;
    converted.remove_prefix(part.text.size());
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
  // The line's markup part that `piece` is, as the seen line spells it, or nullptr.
  const auto lineMarkup = [&](std::u16string_view piece) -> const LinePart* {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      std::u16string_view rest = piece;
      if (!used[i] && parts[i].markup && StartsWithSeenMarkup(rest, parts[i].source) &&
          rest.empty()) {
        used[i] = true;
        return &parts[i];
      }
    }
    return nullptr;
  };
  ForEachSubRipPart(converted, [&](const LinePart& piece) {
    const LinePart* markup = piece.markup ? lineMarkup(piece.source) : nullptr;
    if (markup != nullptr) {
      out.Markup(markup->source);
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
