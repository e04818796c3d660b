// SPDX-License-Identifier: MIT
#include "page_conversion.h"

#include <exception>
#include <stdexcept>

#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/format_walk.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/unconvert_detect.h"

namespace velorin::web {
namespace {

// The text of a converted file, read back for the preview in the encoding it was written in.
std::u16string DecodeConverted(std::string_view bytes, const ConvertOptions& options,
                               std::string_view name) {
  if (OutputEncodingOf(options) == OutputEncoding::kWindows1256) return AnsiTo1256(bytes);
  return DecodeSubtitleText(bytes, name);  // by its mark, or UTF-8 without one
}

// The lines of `text` (ends CR LF, LF or CR) one after another, each with its line end.
template <typename Visit>
void ForEachLine(std::u16string_view text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) {
      end = text.size();
    } else if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') {
      end += 2;
    } else {
      end += 1;
    }
    if (!visit(text.substr(start, end - start))) return;
    start = end;
  }
}

// What the source holds, as the conversion read it, into `result`.
void TakeKind(const KindReading& reading, PageResult& result) {
  result.kind = std::string(NameOf(kTextKindNames, reading.kind));
  result.kindCertainty = reading.certainty;
  result.kindLines = static_cast<double>(reading.Lines(reading.kind));
  result.rtlLines = static_cast<double>(reading.rtlLines);
}

std::u16string Head(std::u16string_view text) {
  std::size_t size = 0;
  int lines = 0;
  ForEachLine(text, [&](std::u16string_view line) {
    size += line.size();
    return ++lines < kPreviewLines;
  });
  return std::u16string(text.substr(0, size));
}

// Runs `work`, which fills `result`; a failure replaces it with the failure's words and kind.
template <typename Work>
PageResult Guarded(Work work) {
  PageResult result;
  try {
    work(result);
    result.ok = true;
  } catch (const ConversionFailure& e) {
    result = PageResult{};
    result.error = e.what();
    result.failure = FailureKindName(e.failure().kind);
    result.position = static_cast<double>(e.failure().position);
  } catch (const OptionNameError& e) {
    result = PageResult{};
    result.error = e.what();
    result.failure = "options";
  } catch (const std::exception& e) {
    result = PageResult{};
    result.error = e.what();
    result.failure = "memory";
  }
  return result;
}

}  // namespace

ConvertOptions ToConvertOptions(const PageOptions& options) {
  return OptionsNamed(options);
}

PageResult ConvertForPage(std::string_view sourceBytes, std::string_view name,
                          const PageOptions& options) {
  return Guarded([&](PageResult& result) {
    const ConvertOptions convertOptions = ToConvertOptions(options);
    ConversionReport report;
    result.bytes = ConvertSubtitleBytes(sourceBytes, convertOptions, name, &report);
    result.encoding = EncodingName(report.encoding);
    result.cues = static_cast<double>(report.cues);
    result.skippedTimingLines = static_cast<double>(report.skippedTimingLines);
    result.skippedTextLines = static_cast<double>(report.skippedTextLines);
    result.unmarkedLines = static_cast<double>(report.unmarkedLines);
    result.invalidBytes = static_cast<double>(report.invalidBytes);
    result.firstInvalidByte = static_cast<double>(report.firstInvalidByte);
    result.alreadyConverted = report.alreadyConverted;
    // Empty for a text without Arabic-script letters (Hebrew): no letter style to show.
    if (report.arabicScript) result.letters = std::string(NameOf(kLetterNames, report.letters));
    const std::u16string source = DecodeSubtitleText(sourceBytes, name);
    // Converted text with letter forms was found by the conversion; only the reverse-only kind
    // needs the detection's own look, and reverse-only output holds no Farsi yeh: an ordinary
    // Persian subtitle costs one search.
    result.canTurnBack =
        report.alreadyConverted || (source.find(u'\u06CC') == std::u16string::npos &&
                                    DetectConversion(TextForReading(source, name)).converted);
    TakeKind(report.found, result);
    result.alreadyRight = report.alreadyRight;
    result.originalHead = Head(source);
    result.convertedHead = Head(DecodeConverted(result.bytes, convertOptions, name));
  });
}

PageResult UnconvertForPage(std::string_view sourceBytes, std::string_view name) {
  return Guarded([&](PageResult& result) {
    UnconversionReport report;
    result.bytes = UnconvertSubtitleBytes(sourceBytes, UnconvertRequest{}, false, name, &report);
    result.encoding = EncodingName(report.encoding);
    result.cues = static_cast<double>(report.cues);
    result.skippedTimingLines = static_cast<double>(report.skippedTimingLines);
    result.keptLines = static_cast<double>(report.keptLines);
    result.alreadyConverted = true;
    result.canTurnBack = true;
    result.originalHead = Head(DecodeSubtitleText(sourceBytes, name));
    result.convertedHead = Head(DecodeSubtitleText(result.bytes, name));  // by its mark
  });
}

}  // namespace velorin::web
