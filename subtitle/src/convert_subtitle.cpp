// SPDX-License-Identifier: MIT
#include "velorin/subtitle/convert_subtitle.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "velorin/subtitle/ass_format.h"
#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/format_walk.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"
#include "velorin/subtitle/webvtt_format.h"

namespace velorin {
namespace {

// Converts a subtitle from source bytes to output bytes. ConvertSubtitleBytes decodes, runs the
// first ConvertSubtitleText and encodes its result. That function brings the source into the
// written format, then reads what kind of text it holds, and converts the cues line by line last,
// because the line conversion works from the reading kept in the report. The second overload does
// the same format work around a converter of the caller's and reads no kinds. The report is filled
// along the way, and the choice of output encoding at the end depends on it.
[[noreturn]] void RaiseContent(FailureKind kind, std::string_view name, std::size_t position = 0) {
  throw ConversionFailure(Fact(kind, std::string(name)).At(position));
}

// Text after a NUL is not subtitle text, or the encoding was not recognised: converting only
// what comes before it would drop the rest. NUL padding at the very end is harmless.
void CheckNoTextAfterNul(std::u16string_view text, std::string_view name) {
  // Padding passes, text does not: the units a, b, NUL, NUL are accepted, while a, b, NUL, c fail
  // with position 3, the NUL's index 2 counted from one.
  const std::size_t nul = FindNul(text);
  if (nul == std::u16string_view::npos) return;
  if (text.find_first_not_of(u'\0', nul) == std::u16string_view::npos) return;
  RaiseContent(FailureKind::kTextAfterNul, name, nul + 1);
}

// Appends every part of a SubRip line as it is: SubRip spells its text as it means it.
class AppendingSink final : public LineSink {
 public:
  explicit AppendingSink(std::u16string& out) : out_(out) {}
  void Markup(std::u16string_view markup) override { out_ += markup; }
  void Text(std::u16string_view text) override { out_ += text; }

 protected:
  void Source(std::u16string_view spelled) override { out_ += spelled; }

 private:
  std::u16string& out_;
};

// Tells a source without cues that is a failure from one that is merely blank. It looks no further
// than the first NUL; when there is none, npos makes substr take the whole text.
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
  // Detection runs even when the user named the kind, since UnconvertOptionsFor later starts from
  // what it found in `tv`. The three TV kinds then replace the detected mode; the other kinds
  // leave it alone.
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

// The source read as its kind, the target chosen, and whether it already is right.
void ReadKinds(std::u16string_view text, const ConvertOptions& options, ConversionReport& report) {
  report.found = ReadSource(text, options);
  report.target = options.target;
  // A TV file is judged as a whole (DetectConversion: a line without letter forms, such as a
  // Hebrew one, is still part of it); every other kind line by line, without exception.
  report.alreadyRight = options.target == Target::kTv
                            ? report.found.tv.converted && IsRightFor(report.found.kind, options)
                            : report.found.rtlLines > 0 && report.found.certainty == 1.0 &&
                                  IsRightFor(report.found.kind, options);
}

// The line converter of `options` for ASS and WebVTT: every line, as the conversion sees it
// (references and hard spaces read), through the same line path as a SubRip line, written back
// in the format's spelling.
CueLineConverter FormatLineConverter(const ConvertOptions& options, ConversionReport& report,
                                     const UnconvertOptions& tv, RetargetCounts& counts) {
  // The line and its conversion, kept between lines so that a conversion allocates them once.
  auto line = std::make_shared<std::u16string>();
  auto written = std::make_shared<std::u16string>();
  // The lambda holds its four arguments by reference, so they have to outlive the converter.
  // `report.found` is read at each line, which means ReadKinds must have run before the first one.
  return [&options, &report, &tv, &counts, line, written](std::span<const LinePart> parts,
                                                          LineSink& out) {
    line->clear();
    written->clear();
    AppendSeenLine(parts, *line);
    AppendRetargetedLine(*line, options, report.found, tv, *written, counts);
    WriteConvertedLine(*written, parts, out);
  };
}

}  // namespace

std::u16string ConvertSubtitleText(std::u16string_view text, const ConvertOptions& chosen,
                                   std::string_view name, ConversionReport& report) {
  CheckNoTextAfterNul(text, name);
  // One letter style for the file.
  const ShownLetters shown = CountShownLetters(text);
  // A copy, because `chosen` is const and kAuto has to be settled once: the letters counted over
  // the whole text decide for every line. A style the caller named stays.
  ConvertOptions options = chosen;
  if (options.letters == LetterStyle::kAuto) options.letters = LettersShownBy(shown);
  report.letters = options.letters;
  report.arabicScript = shown.arabicScript > 0;
  const SubtitleFormat format = options.format.value_or(DetectSubtitleFormat(text, name));
  const SubtitleFormat written = options.to.value_or(format);
  if (written == SubtitleFormat::kAss && format != SubtitleFormat::kAss) {
    throw std::invalid_argument("ASS is written only from ASS");
  }
  report.format = format;
  report.written = written;
  std::u16string reformatted;
  if (written == SubtitleFormat::kSubRip && format == SubtitleFormat::kAss) {
    reformatted = AssToSubRip(text, name);
  } else if (written == SubtitleFormat::kSubRip && format == SubtitleFormat::kWebVtt) {
    reformatted = WebVttToSubRip(text, name);
  } else if (written == SubtitleFormat::kWebVtt && format != SubtitleFormat::kWebVtt) {
    // WebVTT is reached by way of SubRip. The walk with a converter that copies each line gives
    // the numbered CR LF form that SubRipToWebVtt expects.
    const std::u16string subRip =
        format == SubtitleFormat::kAss ? AssToSubRip(text, name) : std::u16string(text);
    std::u16string numbered;
    const CueWalkStats stats = WalkCues(
        subRip, [](std::u16string_view line, std::u16string& sink) { sink += line; }, numbered);
    // This has to come before the rewrite: SubRipToWebVtt puts a "WEBVTT" header in front, after
    // which a source with no cue would pass as a file of zero cues.
    if (stats.cues == 0 && HasVisibleText(subRip)) RaiseContent(FailureKind::kNoCue, name);
    reformatted = SubRipToWebVtt(numbered);
  }
  // An empty rewrite still counts when the format changed: an ASS file without visible events
  // gives an empty SubRip text, and falling back to `text` would send raw ASS lines through the
  // SubRip walk. `source` may view `reformatted`, which therefore has to live as long as it does.
  const std::u16string_view source = reformatted.empty() && format == written ? text : reformatted;
  if (written == SubtitleFormat::kSubRip) {
    ReadKinds(source, options, report);
  } else {
    // By now `source` is in the `written` format. The kinds are read from SubRip text, so the
    // lines of another format are put in that form for the reading alone; the conversion still
    // walks `source`.
    ReadKinds(SeenLinesAsSubRip(written, source, name), options, report);
  }
  const UnconvertOptions tv = UnconvertOptionsFor(report.found.tv, UnconvertRequest{});
  RetargetCounts counts;
  std::u16string out;
  out.reserve(source.size() + source.size() / 4 + 64);
  if (written == SubtitleFormat::kSubRip) {
    const CueWalkStats stats = WalkCues(
        source,
        [&](std::u16string_view line, std::u16string& sink) {
          AppendRetargetedLine(line, options, report.found, tv, sink, counts);
        },
        out);
    report.cues = stats.cues;
    report.skippedTimingLines = stats.skippedTimingLines;
    report.skippedTextLines = stats.skippedTextLines;
    if (stats.cues == 0 && HasVisibleText(source)) RaiseContent(FailureKind::kNoCue, name);
  } else {
    report.cues = WalkFormatText(written, source, FormatLineConverter(options, report, tv, counts),
                                 name, out);
  }
  report.changedLines = counts.changed;
  report.keptLines = counts.kept;
  report.unmarkedLines = counts.unmarked;
  return out;
}

// The letters, the kinds and the line counts of the report are left as the caller gave them, since
// what happens to a line is up to `convert`.
std::u16string ConvertSubtitleText(std::u16string_view text, const ConvertOptions& options,
                                   std::string_view name, ConversionReport& report,
                                   const CueLineConverter& convert) {
  CheckNoTextAfterNul(text, name);
  const SubtitleFormat format = options.format.value_or(DetectSubtitleFormat(text, name));
  const SubtitleFormat written = options.to.value_or(format);
  if (written == SubtitleFormat::kAss && format != SubtitleFormat::kAss) {
    throw std::invalid_argument("ASS is written only from ASS");
  }
  report.format = format;
  report.written = written;
  std::u16string out;
  out.reserve(text.size() + text.size() / 4 + 64);
  if (written == SubtitleFormat::kSubRip) {
    std::u16string reformatted;
    if (format == SubtitleFormat::kAss) reformatted = AssToSubRip(text, name);
    if (format == SubtitleFormat::kWebVtt) reformatted = WebVttToSubRip(text, name);
    const std::u16string_view source = format == SubtitleFormat::kSubRip ? text : reformatted;
    std::vector<LinePart> parts;
    const CueWalkStats stats = WalkCues(
        source,
        [&](std::u16string_view line, std::u16string& sink) {
          parts.clear();
          ForEachSubRipPart(line, [&parts](const LinePart& part) { parts.push_back(part); });
          AppendingSink appending(sink);
          convert(parts, appending);
        },
        out);
    report.cues = stats.cues;
    report.skippedTimingLines = stats.skippedTimingLines;
    report.skippedTextLines = stats.skippedTextLines;
    if (stats.cues == 0 && HasVisibleText(source)) RaiseContent(FailureKind::kNoCue, name);
    return out;
  }
  if (written == SubtitleFormat::kAss) {
    report.cues = WalkAssText(text, convert, name, out);
    return out;
  }
  std::u16string reformatted;
  if (format != SubtitleFormat::kWebVtt) {
    const std::u16string subRip =
        format == SubtitleFormat::kAss ? AssToSubRip(text, name) : std::u16string(text);
    std::u16string numbered;
    const CueWalkStats stats = WalkCues(
        subRip, [](std::u16string_view line, std::u16string& sink) { sink += line; }, numbered);
    if (stats.cues == 0 && HasVisibleText(subRip)) RaiseContent(FailureKind::kNoCue, name);
    reformatted = SubRipToWebVtt(numbered);
  }
  report.cues =
      WalkWebVttText(format == SubtitleFormat::kWebVtt ? text : reformatted, convert, name, out);
  return out;
}

// SubRip takes its encoding from the options; the other formats are written as UTF-8. They get a
// byte order mark when the source had one and the format did not change: a marked UTF-16 WebVTT
// file written as WebVTT gets a UTF-8 mark, a marked ASS file written as WebVTT gets none.
OutputEncoding OutputEncodingFor(const ConversionReport& report, const ConvertOptions& options) {
  if (report.written == SubtitleFormat::kSubRip) return OutputEncodingOf(options);
  const bool mark = report.encoding == SourceEncoding::Utf8Mark ||
                    report.encoding == SourceEncoding::Utf16LeMark ||
                    report.encoding == SourceEncoding::Utf16BeMark;
  return mark && report.format == report.written ? OutputEncoding::kUtf8Bom : OutputEncoding::kUtf8;
}

std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name, ConversionReport* report,
                                 SourceEncodingChoice sourceEncoding) {
  // Filled locally and handed over once the conversion has succeeded, so a throw before that
  // leaves the caller's report as it was. The caller may pass null when it wants no report.
  ConversionReport found;
  SourceDecoding decoding;
  const std::u16string text = DecodeSubtitleText(sourceBytes, name, decoding, sourceEncoding);
  found.Take(decoding);
  found.alreadyConverted = IsConvertedText(text);
  const std::u16string out = ConvertSubtitleText(text, options, name, found);
  if (report) *report = found;
  return EncodeFile(out, OutputEncodingFor(found, options));
}

}  // namespace velorin
