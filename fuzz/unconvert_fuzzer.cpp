// SPDX-License-Identifier: MIT
// Fuzz target: turning converted text back.
//
// The first byte chooses the options a line is converted with, and whether the file is turned back
// from the mode detected or from a mode given (as --from does). The rest, as UTF-16 LE code units,
// is one ordinary line: it is converted forward, and the converted line is turned back. A line
// turned back must convert forward to exactly the converted line; when no pre-image is proven the
// line is kept as it was and counted. The same converted line is then turned back as the text
// line of a cue of a whole file, and every line of the file's result is held to the same rule (with
// either letter style, as the file form tries both), with the kept lines counted in the report. The
// raw units themselves are turned back too, as if they were converted text: any text at all may
// come in, and it must end in a result or in a refusal the file form documents, in time linear in
// its length (the per-input time limit).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_options.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/screen_order.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/unconvert_text.h"
#include "velorin/subtitle/utf.h"

namespace {

using velorin::fuzz::Fail;
using velorin::fuzz::Require;

std::u16string CueText(std::u16string_view line) {
  return u"1\r\n00:00:01,000 --> 00:00:02,000\r\n" + std::u16string(line) + u"\r\n\r\n";
}

// The text lines of a subtitle's cues, in order.
std::u16string TextLines(std::u16string_view text) {
  std::u16string lines;
  velorin::WalkCues(
      text,
      [](std::u16string_view line, std::u16string& out) {
        out += line;
        out += u'\n';
      },
      lines);
  return lines;
}

void TurnBackFile(std::u16string_view text, const velorin::ConvertOptions& convertedWith,
                  bool given) {
  velorin::UnconvertRequest request;
  if (given) request.from = velorin::ModeOf(convertedWith);
  request.keepDigits = true;
  const std::string bytes = velorin::EncodeUtf8(text);
  try {
    velorin::UnconversionReport report;
    const std::string result =
        velorin::UnconvertSubtitleBytes(bytes, request, /*force=*/true, "fuzz.srt", &report);
    Require(report.keptLines <= report.lines, "more lines kept than lines turned back");
  } catch (const velorin::ConversionFailure& e) {
    const velorin::FailureKind kind = e.failure().kind;
    Require(kind == velorin::FailureKind::kNoCue || kind == velorin::FailureKind::kTextAfterNul ||
                kind == velorin::FailureKind::kInvalidUtf8,
            "unexpected refusal of a text to turn back", e.what());
  } catch (const std::exception& e) {
    Fail("unexpected exception type from UnconvertSubtitleBytes", e.what());
  }
}

// A line turned back converts to its converted line, with its pieces in screen order or, as files
// written before were, in text order.
bool ConvertsTo(std::u16string_view line, const velorin::ConvertOptions& options,
                std::u16string_view converted) {
  return velorin::ConvertTextLine(line, options) == converted ||
         velorin::ConvertTextLineInTextOrder(line, options) == converted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const bool given = choice & 0x40;
  const std::u16string units = velorin::fuzz::CodeUnits(data + 1, size - 1);
  const velorin::ConvertOptions options = velorin::fuzz::OptionsOf(choice);

  // Any text, taken as converted.
  TurnBackFile(CueText(units), options, given);

  // One ordinary line, converted, then turned back.
  const std::u16string line = units.substr(0, units.find_first_of(u"\r\n"));
  if (line.find(u'\0') != std::u16string::npos) return 0;
  const std::u16string converted = velorin::ConvertTextLine(line, options);
  velorin::UnconvertOptions back;
  back.convertedWith = options;
  back.keepDigits = true;
  if (const std::optional<std::u16string> original = velorin::UnconvertTextLine(converted, back)) {
    Require(ConvertsTo(*original, options, converted),
            "a line turned back that does not convert to its converted line",
            velorin::fuzz::Units(converted) + " -> " + velorin::fuzz::Units(*original));
  }

  // The same line as a file's text: each result line converts to its line, or is kept.
  const std::u16string text = CueText(converted);
  velorin::UnconversionReport report;
  std::u16string result;
  try {
    result = velorin::UnconvertSubtitleText(text, back, "fuzz.srt", report);
  } catch (const velorin::ConversionFailure&) {
    return 0;  // a line without visible text: no cue to turn back
  }
  const std::u16string before = TextLines(text), after = TextLines(result);
  std::size_t kept = 0;
  for (std::size_t a = 0, b = 0; a < before.size() && b < after.size();) {
    const std::size_t endA = before.find(u'\n', a), endB = after.find(u'\n', b);
    const std::u16string_view from(before.data() + a, endA - a), to(after.data() + b, endB - b);
    if (from == to) {
      ++kept;
    } else {
      // A file's line may be proven with the other letter style (a file can mix them).
      velorin::ConvertOptions otherLetters = options;
      otherLetters.letters = options.letters == velorin::LetterStyle::kPersian
                                 ? velorin::LetterStyle::kArabic
                                 : velorin::LetterStyle::kPersian;
      Require(ConvertsTo(to, options, from) || ConvertsTo(to, otherLetters, from),
              "a file's line turned back that does not convert to its converted line",
              velorin::fuzz::Units(from) + " -> " + velorin::fuzz::Units(to));
    }
    a = endA + 1, b = endB + 1;
  }
  Require(report.keptLines <= kept, "lines counted as kept that were changed");
  return 0;
}
