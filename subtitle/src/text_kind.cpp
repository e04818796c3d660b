// SPDX-License-Identifier: MIT
#include "velorin/subtitle/text_kind.h"

#include <algorithm>
#include <string>

#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/player_marks.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/traditional_text.h"

namespace velorin {
namespace {

constexpr bool IsPresentationForm(char16_t c) noexcept {
  return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

std::size_t Index(TextKind kind) noexcept {
  return static_cast<std::size_t>(kind);
}

// The TV kind of a converted file's mode.
TextKind TvKindOf(const DetectedConversion& tv) noexcept {
  ConvertOptions options = tv.options;
  options.target = Target::kTv;
  return KindWritten(options);
}

// A line's kind from the line alone, or nullopt when its ends read both ways.
struct LineReading {
  TextKind kind = TextKind::kPlain;
  bool either = false;
};

LineReading ReadLine(std::u16string_view prepared, const DetectedConversion& tv) {
  if (tv.converted) {
    const TextKind tvKind = TvKindOf(tv);
    // Reverse only writes base letters: every right-to-left line of such a file is of it.
    if (tvKind == TextKind::kTvReverse) return {tvKind};
    // Hebrew in visual order has no letter forms to show it line by line: a file found converted
    // without Arabic-script letters is, in every right-to-left line.
    if (tv.arabicLines == 0) return {tvKind};
    if (std::any_of(prepared.begin(), prepared.end(), IsPresentationForm)) return {tvKind};
  }
  if (UnmarkedLine(prepared)) return {TextKind::kMarked};
  switch (LookOf(prepared)) {
    case LineLook::kTraditional:
      return {TextKind::kTraditional};
    case LineLook::kPlain:
      return {TextKind::kPlain};
    case LineLook::kEither:
    case LineLook::kNeither:
      break;
  }
  return {TextKind::kPlain, true};
}

}  // namespace

TextKind KindWritten(const ConvertOptions& options) noexcept {
  switch (options.target) {
    case Target::kPlayer:
      return TextKind::kMarked;
    case Target::kTraditional:
      return TextKind::kTraditional;
    case Target::kPlain:
      return TextKind::kPlain;
    case Target::kTv:
      break;
  }
  switch (ModeOf(options)) {
    case ConvertMode::ShapingOnly:
      return TextKind::kTvShape;
    case ConvertMode::ReverseOnly:
      return TextKind::kTvReverse;
    case ConvertMode::FullReversal:
      break;
  }
  return TextKind::kTvFull;
}

KindReading ReadTextKind(std::u16string_view text) {
  KindReading reading;
  reading.tv = DetectConversion(text);
  std::size_t open = 0;  // lines whose ends read both ways
  std::u16string sink;
  WalkCues(
      text,
      [&](std::u16string_view line, std::u16string&) {
        const std::u16string prepared = PrepareTextLine(line);
        if (!HasRightToLeftLetters(prepared)) return;
        ++reading.rtlLines;
        const LineReading found = ReadLine(prepared, reading.tv);
        if (found.either) {
          ++open;
        } else {
          ++reading.lines[Index(found.kind)];
        }
      },
      sink);
  // Lines that read both ways follow the lines that do not: a file whose unambiguous lines are
  // mostly traditional is read as traditional there too (an ordinary file has hardly any).
  reading.leansTraditional =
      reading.Lines(TextKind::kTraditional) > reading.Lines(TextKind::kPlain);
  reading.lines[Index(reading.leansTraditional ? TextKind::kTraditional : TextKind::kPlain)] +=
      open;
  if (reading.rtlLines == 0) return reading;
  const auto most = std::max_element(reading.lines.begin(), reading.lines.end());
  reading.kind = static_cast<TextKind>(most - reading.lines.begin());
  reading.certainty = static_cast<double>(*most) / static_cast<double>(reading.rtlLines);
  return reading;
}

TextKind ReadLineKind(std::u16string_view line, const KindReading& file) {
  const std::u16string prepared = PrepareTextLine(line);
  const LineReading found = ReadLine(prepared, file.tv);
  if (!found.either) return found.kind;
  return file.leansTraditional ? TextKind::kTraditional : TextKind::kPlain;
}

}  // namespace velorin
