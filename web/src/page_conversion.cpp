#include "page_conversion.h"

#include <exception>
#include <stdexcept>

#include "velorin/app/cp1256.h"
#include "velorin/app/source_file.h"

namespace velorin::web {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// The text of a converted file, read back for the preview: by its mark when it has one;
// without one, reverse-only output is Windows-1256 and anything else follows the source rules.
std::u16string DecodeConverted(std::string_view bytes, const ConvertOptions& options,
                               std::string_view name) {
  using namespace std::string_view_literals;
  const bool marked = StartsWith(bytes, "\xEF\xBB\xBF"sv) || StartsWith(bytes, "\xFF\xFE"sv) ||
                      StartsWith(bytes, "\xFE\xFF"sv);
  if (!marked && options.chkJustReverse) return AnsiTo1256(bytes);
  return DecodeSubtitleText(bytes, name);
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

std::u16string Head(std::u16string_view text) {
  std::size_t size = 0;
  int lines = 0;
  ForEachLine(text, [&](std::u16string_view line) {
    size += line.size();
    return ++lines < kPreviewLines;
  });
  return std::u16string(text.substr(0, size));
}

}  // namespace

ConvertOptions ToConvertOptions(const PageOptions& options) {
  ConvertOptions converted;
  if (options.mode == "full") {
    converted.chkReverse = true;
    converted.chkJustReverse = false;
  } else if (options.mode == "shape") {
    converted.chkReverse = false;
    converted.chkJustReverse = false;
  } else if (options.mode == "reverse") {
    converted.chkReverse = false;
    converted.chkJustReverse = true;
  } else {
    throw std::invalid_argument("Unknown conversion mode \"" + options.mode +
                                "\" (expected full, shape or reverse)");
  }
  // The device options are mapped here once ConvertOptions holds them (then kDeviceOptions).
  return converted;
}

PageResult ConvertForPage(std::string_view sourceBytes, std::string_view name,
                          const PageOptions& options) {
  PageResult result;
  try {
    const ConvertOptions convertOptions = ToConvertOptions(options);
    ConversionReport report;
    result.bytes = ConvertSubtitleBytes(sourceBytes, convertOptions, name, &report);
    result.encoding = EncodingName(report.encoding);
    result.cues = static_cast<double>(report.cues);
    result.skippedTimingLines = static_cast<double>(report.skippedTimingLines);
    result.alreadyConverted = report.alreadyConverted;
    result.originalHead = Head(DecodeSubtitleText(sourceBytes, name));
    result.convertedHead = Head(DecodeConverted(result.bytes, convertOptions, name));
    result.ok = true;
  } catch (const std::exception& e) {
    result = PageResult{};
    result.error = e.what();
  }
  return result;
}

}  // namespace velorin::web
