// SPDX-License-Identifier: MIT
#include "velorin/subtitle/convert_subtitle.h"

#include <utility>

#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

[[noreturn]] void RaiseContent(FailureKind kind, std::string_view name, std::size_t position = 0) {
  throw ConversionFailure(Fact(kind, std::string(name)).At(position));
}

// Text after a NUL is not subtitle text, or the encoding was not recognised: converting only
// what comes before it would drop the rest. NUL padding at the very end is harmless.
void CheckNoTextAfterNul(std::u16string_view text, std::string_view name) {
  const std::size_t nul = FindNul(text);
  if (nul == std::u16string_view::npos) return;
  if (text.find_first_not_of(u'\0', nul) == std::u16string_view::npos) return;
  RaiseContent(FailureKind::kTextAfterNul, name, nul + 1);
}

bool HasVisibleText(std::u16string_view text) noexcept {
  for (const char16_t c : text.substr(0, FindNul(text))) {
    if (c > u' ') return true;
  }
  return false;
}

// What the source holds: as the user said, or as its lines read.
KindReading ReadSource(std::u16string_view text, const ConvertOptions& options) {
  if (!options.from) return ReadTextKind(text);
  KindReading reading;
  reading.tv = DetectConversion(text);
  reading.kind = *options.from;
  reading.leansTraditional = *options.from == TextKind::kTraditional;
  switch (*options.from) {
    case TextKind::kTvFull:
      SetMode(reading.tv.options, ConvertMode::FullReversal);
      break;
    case TextKind::kTvShape:
      SetMode(reading.tv.options, ConvertMode::ShapingOnly);
      break;
    case TextKind::kTvReverse:
      SetMode(reading.tv.options, ConvertMode::ReverseOnly);
      break;
    default:
      break;
  }
  return reading;
}

}  // namespace

std::u16string ConvertSubtitleText(std::u16string_view text, const ConvertOptions& chosen,
                                   std::string_view name, ConversionReport& report) {
  CheckNoTextAfterNul(text, name);
  const ConvertOptions options = WithLettersOf(text, chosen);  // one letter style for the file
  report.letters = options.letters;
  report.found = ReadSource(text, options);
  report.target = options.target;
  // A TV file is judged as a whole (DetectConversion: a line without letter forms, such as a
  // Hebrew one, is still part of it); every other kind line by line, without exception.
  report.alreadyRight = options.target == Target::kTv
                            ? report.found.tv.converted && IsRightFor(report.found.kind, options)
                            : report.found.rtlLines > 0 && report.found.certainty == 1.0 &&
                                  IsRightFor(report.found.kind, options);
  const UnconvertOptions tv = UnconvertOptionsFor(report.found.tv, UnconvertRequest{});
  RetargetCounts counts;
  std::u16string out;
  out.reserve(text.size() + text.size() / 4 + 64);
  const CueWalkStats stats = WalkCues(
      text,
      [&](std::u16string_view line, std::u16string& sink) {
        if (options.target == Target::kTv && !options.from) {
          return AppendConvertedTextLine(line, options, sink);
        }
        AppendRetargetedLine(line, options, report.found, tv, sink, counts);
      },
      out);
  report.changedLines = counts.changed;
  report.keptLines = counts.kept;
  report.unmarkedLines = counts.unmarked;
  report.cues = stats.cues;
  report.skippedTimingLines = stats.skippedTimingLines;
  report.skippedTextLines = stats.skippedTextLines;
  if (stats.cues == 0 && HasVisibleText(text)) RaiseContent(FailureKind::kNoCue, name);
  return out;
}

std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name, ConversionReport* report,
                                 SourceEncodingChoice sourceEncoding) {
  ConversionReport found;
  SourceDecoding decoding;
  const std::u16string text = DecodeSubtitleText(sourceBytes, name, decoding, sourceEncoding);
  found.Take(decoding);
  found.alreadyConverted = IsConvertedText(text);
  const std::u16string out = ConvertSubtitleText(text, options, name, found);
  if (report) *report = found;
  return EncodeFile(out, OutputEncodingOf(options));
}

}  // namespace velorin
