// SPDX-License-Identifier: MIT
#include "velorin/subtitle/convert_subtitle.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "velorin/subtitle/ass_format.h"
#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/utf.h"
#include "velorin/subtitle/webvtt_format.h"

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

bool HasVisibleText(std::u16string_view text) noexcept {
  for (const char16_t c : text.substr(0, FindNul(text))) {
    if (c > u' ') return true;
  }
  return false;
}

}  // namespace

std::u16string ConvertSubtitleText(std::u16string_view text, const ConvertOptions& options,
                                   std::string_view name, ConversionReport& report) {
  return ConvertSubtitleText(text, options, name, report, EngineLineConverter(options));
}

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

OutputEncoding OutputEncodingFor(const ConversionReport& report, const ConvertOptions& options) {
  if (report.written == SubtitleFormat::kSubRip) return OutputEncodingOf(options);
  const bool mark = report.encoding == SourceEncoding::Utf8Mark ||
                    report.encoding == SourceEncoding::Utf16LeMark ||
                    report.encoding == SourceEncoding::Utf16BeMark;
  return mark && report.format == report.written ? OutputEncoding::kUtf8Bom : OutputEncoding::kUtf8;
}

std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name, ConversionReport* report) {
  ConversionReport found;
  SourceDecoding decoding;
  const std::u16string text = DecodeSubtitleText(sourceBytes, name, decoding);
  found.Take(decoding);
  found.alreadyConverted = IsConvertedText(text);
  const std::u16string out = ConvertSubtitleText(text, options, name, found);
  if (report) *report = found;
  return EncodeFile(out, OutputEncodingFor(found, options));
}

}  // namespace velorin
