// SPDX-License-Identifier: MIT
#include "velorin/subtitle/target_line.h"

#include "velorin/subtitle/player_marks.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/traditional_text.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace velorin {

// Moves one line from the kind it is written in to the kind a target wants, with plain text as the
// step between. AppendRetargetedLine settles the source kind, has PlainTextLine undo it unless the
// line is plain already, and passes the result to AppendTargetTextLine, which appends to the
// caller's string. HasRightToLeftLetters keeps the rearranging of traditional text off lines that
// have no such letters.
bool IsRightToLeftLetter(char32_t c) noexcept {
  // The cast below keeps 16 bits, so U+105D0 would be looked up as U+05D0, a Hebrew letter.
  if (c > 0xFFFF) return false;
  const BidiCharacterType type =
      UnicodeCharacterDataResolver::GetBidiCharacterType(static_cast<char16_t>(c));
  return type == BidiCharacterType::R || type == BidiCharacterType::AL;
}

bool HasRightToLeftLetters(std::u16string_view line) noexcept {
  bool markup = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    // A brace opens markup only before a backslash, so "{abc}" is read as text, while a '<' opens
    // it by itself.
    if (!markup && (c == u'<' || (c == u'{' && i + 1 < line.size() && line[i + 1] == u'\\'))) {
      markup = true;
    } else if (markup && (c == u'>' || c == u'}')) {
      markup = false;
    } else if (!markup && IsRightToLeftLetter(c)) {
      return true;
    }
  }
  // A '<' or "{\" never closed is no markup: look again without it.
  if (markup) {
    for (const char16_t c : line) {
      if (IsRightToLeftLetter(c)) return true;
    }
  }
  return false;
}

std::optional<std::u16string> PlainTextLine(std::u16string_view line, TextKind kind,
                                            const UnconvertOptions& tv) {
  std::u16string prepared = PrepareTextLine(line);
  switch (kind) {
    case TextKind::kTvFull:
    case TextKind::kTvShape:
    case TextKind::kTvReverse:
      return UnconvertTextLine(prepared, tv);
    case TextKind::kMarked:
      if (auto unmarked = UnmarkedLine(prepared)) return unmarked;
      return prepared;
    case TextKind::kTraditional:
      // A line of Latin text must not have its ends moved: LineFromTraditional would make ".Hello"
      // of "Hello.".
      if (!HasRightToLeftLetters(prepared)) return prepared;
      return LineFromTraditional(prepared);
    case TextKind::kPlain:
      break;
  }
  return prepared;
}

void AppendTargetTextLine(std::u16string_view plainLine, const ConvertOptions& options,
                          std::u16string& out, bool* exact) {
  if (exact) *exact = true;
  if (options.target == Target::kTv) return AppendConvertedTextLine(plainLine, options, out);
  const std::u16string prepared = PrepareTextLine(plainLine);
  if (!HasRightToLeftLetters(prepared)) {
    out += prepared;
    return;
  }
  switch (options.target) {
    case Target::kPlayer:
      out += MarkedForPlayers(prepared);
      return;
    case Target::kTraditional:
      out += TraditionalLine(prepared, exact);
      return;
    case Target::kPlain:
    case Target::kTv:
      break;
  }
  out += prepared;
}

void AppendRetargetedLine(std::u16string_view line, const ConvertOptions& options,
                          const KindReading& file, const UnconvertOptions& tv, std::u16string& out,
                          RetargetCounts& counts) {
  // Earlier lines may already stand in `out`; the comparison at the end must see this one only.
  const std::size_t start = out.size();
  const TextKind kind = options.from ? *options.from : ReadLineKind(line, file);
  bool exact = true;
  if (kind == TextKind::kPlain) {
    AppendTargetTextLine(line, options, out, &exact);
  } else if (const std::optional<std::u16string> plain = PlainTextLine(line, kind, tv)) {
    AppendTargetTextLine(*plain, options, out, &exact);
  } else {
    // Only a line taken as TV text that cannot be turned back gets here; it counts as kept, not as
    // changed.
    ++counts.kept;
    out += PrepareTextLine(line);
    return;
  }
  if (!exact) ++counts.unmarked;
  // Compared with the prepared line, so trimmed blanks alone are no change.
  if (std::u16string_view(out).substr(start) != PrepareTextLine(line)) ++counts.changed;
}

}  // namespace velorin
