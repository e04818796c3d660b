// SPDX-License-Identifier: MIT
#include "velorin/subtitle/unconvert_subtitle.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/format_walk.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/restore_words.h"
#include "velorin/subtitle/text_line.h"

namespace velorin {
namespace {

bool HasArabicScript(std::u16string_view line) noexcept {
  return std::any_of(line.begin(), line.end(), [](char16_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
  });
}

bool HasVisibleText(std::u16string_view text) noexcept {
  for (const char16_t c : text.substr(0, text.find(u'\0'))) {
    if (c > u' ') return true;
  }
  return false;
}

// A line turned back, where it stands in the output, for the dictionary's pass.
struct TurnedBack {
  std::size_t offset, size;
  std::u16string converted;
  const UnconvertOptions* used;  // the options that proved it
};

// Respells the lines turned back in `out` (each in place: respelling keeps the length) where the
// respelt line still converts to exactly the converted one; the count of lines respelt.
std::size_t Respell(std::u16string& out, const std::vector<TurnedBack>& lines,
                    const SpacingEvidence& spacing, const WordList& words) {
  std::size_t respelt = 0;
  for (const TurnedBack& line : lines) {
    const UnconvertOptions& used = *line.used;
    const Respelling respelling{
        .halfSpaces = WritesHalfSpaces(spacing),
        .arabicLetters = !used.persianYeh && used.convertedWith.letters == LetterStyle::kPersian};
    const std::u16string_view back(out.data() + line.offset, line.size);
    const std::u16string result = RestoreWords(back, words, respelling);
    if (result == back) continue;
    try {
      if (ConvertTextLine(result, used.convertedWith) != line.converted) continue;
    } catch (const std::invalid_argument&) {
      continue;
    }
    std::copy(result.begin(), result.end(), out.begin() + static_cast<std::ptrdiff_t>(line.offset));
    ++respelt;
  }
  return respelt;
}

}  // namespace

OutputEncoding OutputEncodingOf(UnicodeEncoding encoding) noexcept {
  switch (encoding) {
    case UnicodeEncoding::kUtf16Le:
      return OutputEncoding::kUtf16Le;
    case UnicodeEncoding::kUtf8:
      return OutputEncoding::kUtf8;
    case UnicodeEncoding::kUtf8Bom:
      break;
  }
  return OutputEncoding::kUtf8Bom;
}

UnconvertOptions UnconvertOptionsFor(const DetectedConversion& detected,
                                     const UnconvertRequest& request) {
  UnconvertOptions options;
  options.convertedWith = detected.options;
  if (request.from) SetMode(options.convertedWith, *request.from);
  options.keepDigits = request.keepDigits || detected.mixedDigits;
  options.persianYeh = detected.persian;
  options.finalMaksura = detected.finalMaksura;
  options.encoding = request.encoding;
  options.words = request.words;
  return options;
}

std::u16string UnconvertSubtitleText(std::u16string_view text, const UnconvertOptions& options,
                                     std::string_view name, UnconversionReport& report) {
  const std::size_t nul = text.find(u'\0');
  if (nul != std::u16string_view::npos &&
      text.find_first_not_of(u'\0', nul) != std::u16string_view::npos) {
    throw ConversionFailure(Fact(FailureKind::kTextAfterNul, std::string(name)).At(nul + 1));
  }
  report.mode = ModeOf(options.convertedWith);
  UnconvertOptions otherLetters = options;
  otherLetters.convertedWith.letters = options.convertedWith.letters == LetterStyle::kPersian
                                           ? LetterStyle::kArabic
                                           : LetterStyle::kPersian;
  std::u16string out;
  out.reserve(text.size() + text.size() / 8 + 64);
  std::vector<TurnedBack> turnedBack;
  SpacingEvidence spacing;
  // One text line turned back (or kept) onto `sink`.
  const auto turnBack = [&](std::u16string_view line, std::u16string& sink) {
    ++report.lines;
    const UnconvertOptions* used = &options;
    std::optional<std::u16string> back = UnconvertTextLine(line, options);
    // Text without the letters that tell the two letter styles apart is detected as
    // Persian letters; a line the other style proves is turned back with it.
    if (!back) back = UnconvertTextLine(line, *(used = &otherLetters));
    if (back && options.words != nullptr) {
      turnedBack.push_back({sink.size(), back->size(), std::u16string(line), used});
      spacing += SpacingEvidenceOf(*back);
    }
    if (back) {
      sink += *back;
    } else {
      ++report.keptLines;
      report.keptScriptLines += HasArabicScript(line);
      sink += line;
    }
  };
  const SubtitleFormat format = DetectSubtitleFormat(text, name);
  if (format != SubtitleFormat::kSubRip) {
    // The lines as the conversion saw them are turned back (and respelt, which needs the whole
    // file) first; a second walk writes each into its place in the format's spelling.
    std::u16string lines, copy;
    std::vector<std::size_t> ends;
    WalkFormatText(
        format, text,
        [&](std::span<const LinePart> parts, LineSink&) {
          std::u16string seen;
          AppendSeenLine(parts, seen);
          turnBack(seen, lines);
          ends.push_back(lines.size());
        },
        name, copy);
    if (options.words != nullptr) {
      report.respeltLines = Respell(lines, turnedBack, spacing, *options.words);
    }
    std::size_t index = 0;
    report.cues = WalkFormatText(
        format, text,
        [&](std::span<const LinePart> parts, LineSink& sink) {
          const std::size_t begin = index == 0 ? 0 : ends[index - 1];
          WriteConvertedLine(std::u16string_view(lines).substr(begin, ends[index] - begin), parts,
                             sink);
          ++index;
        },
        name, out);
    return out;
  }
  const CueWalkStats stats = WalkCues(text, turnBack, out);
  if (options.words != nullptr) {
    report.respeltLines = Respell(out, turnedBack, spacing, *options.words);
  }
  report.cues = stats.cues;
  report.skippedTimingLines = stats.skippedTimingLines;
  report.skippedTextLines = stats.skippedTextLines;
  if (stats.cues == 0 && HasVisibleText(text)) {
    throw ConversionFailure(Fact(FailureKind::kNoCue, std::string(name)));
  }
  return out;
}

void RequireLinesTurnedBack(const UnconversionReport& report, const UnconvertRequest& request,
                            bool force, std::string_view name) {
  // Text that was not converted so (a wrong --from, a wrong detection) keeps nearly every line
  // as it was: written, it would look turned back and be nothing of the kind.
  if (!force && report.keptScriptLines * 2 > report.detected.arabicLines) {
    throw ConversionFailure(
        Fact(FailureKind::kMostLinesKept, std::string(name))
            .About(request.from ? std::string(NameOf(kModeNames, *request.from)) : std::string())
            .At(report.keptScriptLines));
  }
}

std::string UnconvertSubtitleBytes(std::string_view sourceBytes, const UnconvertRequest& request,
                                   bool force, std::string_view name, UnconversionReport* report,
                                   SourceEncodingChoice sourceEncoding) {
  UnconversionReport found;
  SourceDecoding decoding;
  std::u16string text = DecodeSubtitleText(sourceBytes, name, decoding, sourceEncoding);
  found.encoding = decoding.encoding;
  found.invalidBytes = decoding.invalidBytes;
  found.firstInvalidByte = decoding.firstInvalidByte;
  const SubtitleFormat format = DetectSubtitleFormat(text, name);
  found.detected = DetectConversion(TextForReading(text, name));
  if (!found.detected.converted && !force) {
    throw ConversionFailure(Fact(FailureKind::kNotConverted, std::string(name)).LeftAlone());
  }
  const UnconvertOptions options = UnconvertOptionsFor(found.detected, request);
  std::u16string out = UnconvertSubtitleText(text, options, name, found);
  std::u16string().swap(text);  // a long text is not held three times while it is encoded
  RequireLinesTurnedBack(found, request, force, name);
  if (report) *report = found;
  return EncodeFile(out, UnconvertedEncoding(format, decoding.encoding, options.encoding));
}

OutputEncoding UnconvertedEncoding(SubtitleFormat format, SourceEncoding source,
                                   UnicodeEncoding requested) noexcept {
  if (format == SubtitleFormat::kSubRip) return OutputEncodingOf(requested);
  const bool mark = source == SourceEncoding::Utf8Mark || source == SourceEncoding::Utf16LeMark ||
                    source == SourceEncoding::Utf16BeMark;
  return mark ? OutputEncoding::kUtf8Bom : OutputEncoding::kUtf8;
}

}  // namespace velorin
