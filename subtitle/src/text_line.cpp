// SPDX-License-Identifier: MIT
#include "velorin/subtitle/text_line.h"

#include <algorithm>

#include "line_split.h"
#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/cue_line.h"
#include "velorin/subtitle/screen_order.h"
#include "velorin/subtitle/script_letters.h"

namespace velorin {
namespace {

// Converts the text of one subtitle line and copies the markup between its pieces as it stands.
// AppendLine does the work: it prepares the line, fits the options to its letters, then either
// appends the pieces as they are typed or collects them and puts them in screen order first.
// AppendConvertedTextLine and ConvertTextLine ask for screen order, ConvertTextLineInTextOrder
// does not.
std::u16string_view Trimmed(std::u16string_view s) noexcept {
  // Everything up to U+0020 counts as blank, tabs and line ends included, but a no-break space
  // stays. In a line of blanks `begin` reaches `end` and the result is empty.
  std::size_t begin = 0, end = s.size();
  while (begin < end && s[begin] <= u' ') ++begin;
  while (end > begin && s[end - 1] <= u' ') --end;
  return s.substr(begin, end - begin);
}

}  // namespace

std::u16string PrepareTextLine(std::u16string_view line) {
  std::u16string prepared(Trimmed(line));
  // One unit for one, so the length holds. This runs after the trim: a U+200C at the line's edge
  // becomes a space that stays.
  std::replace(prepared.begin(), prepared.end(), u'\u200C', u' ');
  return prepared;
}

void WalkTags(std::u16string_view s, const PieceConverter& convert, std::u16string& out) {
  SplitTags(
      s, [&](std::u16string_view piece) { out += convert(piece); },
      [&](std::u16string_view tag) { out += tag; });
}

void WalkOverrideBlocks(std::u16string_view s, const PieceConverter& convert, std::u16string& out) {
  SplitOverrideBlocks(
      s, [&](std::u16string_view piece) { out += convert(piece); },
      [&](std::u16string_view markup) { out += markup; });
}

namespace {

void AppendLine(std::u16string_view line, const ConvertOptions& chosen, bool screenOrder,
                std::u16string& out) {
  const std::u16string prepared = PrepareTextLine(line);
  // Chosen once from the whole line, so that its pieces are all converted with the same options.
  const ConvertOptions options = WithLettersOf(prepared, chosen);
  const auto convert = [&options](std::u16string_view piece) {
    return ConvertText(piece, options);
  };
  // Visual order puts a line's pieces in screen order too; a line without markup is one piece.
  if (!screenOrder || ModeOf(options) != ConvertMode::FullReversal ||
      prepared.find_first_of(u"<{") == std::u16string::npos) {
    WalkOverrideBlocks(prepared, convert, out);
    return;
  }
  // Nothing goes to `out` until the last piece is known, since that one may have to come first on
  // screen.
  std::vector<LinePiece> parts;
  SplitOverrideBlocks(
      prepared,
      [&](std::u16string_view text) {
        if (std::u16string converted = convert(text); !converted.empty()) {
          parts.push_back({std::move(converted), false});
        }
      },
      [&](std::u16string_view markup) {
        if (!markup.empty()) parts.push_back({std::u16string(markup), true});
      });
  PutPiecesInScreenOrder(parts);
  for (const LinePiece& part : parts) out += part.text;
}

}  // namespace

void AppendConvertedTextLine(std::u16string_view line, const ConvertOptions& options,
                             std::u16string& out) {
  AppendLine(line, options, /*screenOrder=*/true, out);
}

std::u16string ConvertTextLineInTextOrder(std::u16string_view line, const ConvertOptions& options) {
  std::u16string out;
  AppendLine(line, options, /*screenOrder=*/false, out);
  return out;
}

// The line is not prepared here: blanks at its ends and U+200C reach the callback, and an empty
// line makes no call.
void ForEachSubRipPart(std::u16string_view line, const std::function<void(const LinePart&)>& part) {
  SplitOverrideBlocks(
      line,
      [&](std::u16string_view text) {
        if (!text.empty()) part({text, text, false});
      },
      [&](std::u16string_view markup) {
        if (!markup.empty()) part({markup, markup, true});
      });
}

// Respelling compares this result with the stored converted line unit by unit, so a change in
// trimming or piece order changes which respelt lines are accepted.
std::u16string ConvertTextLine(std::u16string_view line, const ConvertOptions& options) {
  std::u16string out;
  AppendConvertedTextLine(line, options, out);
  return out;
}

}  // namespace velorin
