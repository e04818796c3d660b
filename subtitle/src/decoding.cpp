// SPDX-License-Identifier: MIT
#include "velorin/subtitle/decoding.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "velorin/subtitle/code_pages.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

[[noreturn]] void ThrowDecodeFailure(FailureKind kind, std::string_view name,
                                     std::size_t position = 0) {
  throw ConversionFailure(Fact(kind, std::string(name)).At(position));
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// UTF-16 behind a mark: a last byte without its pair becomes U+FFFD.
std::u16string DecodeMarkedUtf16(std::string_view bytes, std::size_t markSize, std::endian order,
                                 SourceDecoding& decoding) {
  const std::string_view body = bytes.substr(markSize);
  std::u16string text = DecodeUtf16(body.substr(0, body.size() & ~std::size_t{1}), order);
  if (body.size() % 2 != 0) {
    text.push_back(u'\uFFFD');
    decoding.invalidBytes = 1;
    decoding.firstInvalidByte = bytes.size() - 1;
  }
  return text;
}

// UTF-16 without a mark, when the first code units plainly are: of the first 256 units that
// are not U+0000, at least one in eight (and four) has a zero byte in one position, and at
// most one in sixteen of those has one in the other. A subtitle's numbers, timing lines,
// spaces and line breaks are ASCII; text in one-byte encodings holds no zero bytes at all.
std::optional<std::endian> PlainUtf16Order(std::string_view bytes) noexcept {
  if (bytes.size() % 2 != 0 || bytes.size() < 16) return std::nullopt;
  const std::size_t units = std::min<std::size_t>(bytes.size() / 2, 256);
  std::size_t zeroFirst = 0, zeroSecond = 0, counted = 0;
  for (std::size_t i = 0; i < units; ++i) {
    const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
    if (first && second) continue;  // U+0000 (padding) tells nothing
    zeroFirst += first;
    zeroSecond += second;
    ++counted;
  }
  const auto plain = [counted](std::size_t many, std::size_t few) {
    return many >= 4 && 8 * many >= counted && 16 * few <= many;
  };
  if (plain(zeroSecond, zeroFirst)) return std::endian::little;
  if (plain(zeroFirst, zeroSecond)) return std::endian::big;
  return std::nullopt;
}

// UTF-8 with its invalid bytes replaced, when they are few enough; otherwise nothing.
std::optional<std::u16string> RepairedUtf8(std::string_view body, std::size_t offset,
                                           SourceDecoding& decoding) {
  std::u16string text;
  const Utf8Repair repair = DecodeUtf8Replacing(body, text);
  const std::size_t total = repair.validSequences + repair.invalidBytes;
  if (100 * repair.validSequences < kRepairableUtf8Percent * total) return std::nullopt;
  decoding.invalidBytes = repair.invalidBytes;
  decoding.firstInvalidByte = repair.firstInvalid + offset;
  return text;
}

SourceEncoding EncodingOf(CodePage page) noexcept {
  switch (page) {
    case CodePage::kWindows1256:
      return SourceEncoding::Windows1256;
    case CodePage::kWindows1255:
      return SourceEncoding::Windows1255;
    case CodePage::kIso8859_8:
      return SourceEncoding::Iso8859_8;
  }
  return SourceEncoding::Windows1256;
}

std::u16string ReadCodePage(std::string_view bytes, CodePage page, SourceDecoding& decoding) {
  decoding.encoding = EncodingOf(page);
  return DecodeCodePage(bytes, page);
}

// The text in the encoding the user named.
std::u16string DecodeAsChosen(std::string_view bytes, SourceEncodingChoice choice,
                              SourceDecoding& decoding) {
  using namespace std::string_view_literals;
  switch (choice) {
    case SourceEncodingChoice::kDetect:
      break;
    case SourceEncodingChoice::kWindows1256:
      return ReadCodePage(bytes, CodePage::kWindows1256, decoding);
    case SourceEncodingChoice::kWindows1255:
      return ReadCodePage(bytes, CodePage::kWindows1255, decoding);
    case SourceEncodingChoice::kIso8859_8:
      return ReadCodePage(bytes, CodePage::kIso8859_8, decoding);
    case SourceEncodingChoice::kUtf8: {
      const bool marked = StartsWith(bytes, "\xEF\xBB\xBF"sv);
      const std::size_t skip = marked ? 3 : 0;
      decoding.encoding = marked ? SourceEncoding::Utf8Mark : SourceEncoding::Utf8;
      std::u16string text;
      const Utf8Repair repair = DecodeUtf8Replacing(bytes.substr(skip), text);
      decoding.invalidBytes = repair.invalidBytes;
      decoding.firstInvalidByte = repair.invalidBytes > 0 ? repair.firstInvalid + skip : 0;
      return text;
    }
    case SourceEncodingChoice::kUtf16: {
      if (StartsWith(bytes, "\xFF\xFE"sv)) {
        decoding.encoding = SourceEncoding::Utf16LeMark;
        return DecodeMarkedUtf16(bytes, 2, std::endian::little, decoding);
      }
      if (StartsWith(bytes, "\xFE\xFF"sv)) {
        decoding.encoding = SourceEncoding::Utf16BeMark;
        return DecodeMarkedUtf16(bytes, 2, std::endian::big, decoding);
      }
      const std::endian order = PlainUtf16Order(bytes).value_or(std::endian::little);
      decoding.encoding =
          order == std::endian::little ? SourceEncoding::Utf16Le : SourceEncoding::Utf16Be;
      return DecodeMarkedUtf16(bytes, 0, order, decoding);
    }
  }
  return {};
}

}  // namespace

std::string_view EncodingName(SourceEncoding encoding) noexcept {
  switch (encoding) {
    case SourceEncoding::Utf8Mark:
      return "UTF-8 with mark";
    case SourceEncoding::Utf8:
      return "UTF-8";
    case SourceEncoding::Utf16LeMark:
      return "UTF-16 LE with mark";
    case SourceEncoding::Utf16BeMark:
      return "UTF-16 BE with mark";
    case SourceEncoding::Utf16Le:
      return "UTF-16 LE without mark";
    case SourceEncoding::Utf16Be:
      return "UTF-16 BE without mark";
    case SourceEncoding::Windows1256:
      return "Windows-1256";
    case SourceEncoding::Windows1255:
      return "Windows-1255";
    case SourceEncoding::Iso8859_8:
      return "ISO-8859-8";
  }
  return "unknown";
}

std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceDecoding& decoding, SourceEncodingChoice choice) {
  using namespace std::string_view_literals;
  decoding = SourceDecoding{};
  if (choice != SourceEncodingChoice::kDetect) return DecodeAsChosen(bytes, choice, decoding);
  if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
    decoding.encoding = SourceEncoding::Utf8Mark;
    std::u16string text;
    const std::size_t bad = DecodeUtf8(bytes.substr(3), text);
    if (bad == std::string_view::npos) return text;
    std::u16string().swap(text);
    if (auto repaired = RepairedUtf8(bytes.substr(3), 3, decoding)) return std::move(*repaired);
    ThrowDecodeFailure(FailureKind::kInvalidUtf8, name, bad + 3);
  }
  if (StartsWith(bytes, "\xFF\xFE"sv)) {
    decoding.encoding = SourceEncoding::Utf16LeMark;
    return DecodeMarkedUtf16(bytes, 2, std::endian::little, decoding);
  }
  if (StartsWith(bytes, "\xFE\xFF"sv)) {
    decoding.encoding = SourceEncoding::Utf16BeMark;
    return DecodeMarkedUtf16(bytes, 2, std::endian::big, decoding);
  }
  if (const auto order = PlainUtf16Order(bytes)) {
    decoding.encoding =
        *order == std::endian::little ? SourceEncoding::Utf16Le : SourceEncoding::Utf16Be;
    return DecodeUtf16(bytes, *order);
  }
  // Without a mark, valid UTF-8 is taken as UTF-8: pure ASCII reads the same either way, and
  // reading real UTF-8 as Windows-1256 would corrupt it. So is UTF-8 with a few stray bytes;
  // Windows-1256 text forms valid UTF-8 only here and there.
  std::u16string text;
  decoding.encoding = SourceEncoding::Utf8;
  if (DecodeUtf8(bytes, text) == std::string_view::npos) return text;
  std::u16string().swap(text);  // release before the second decoding
  if (auto repaired = RepairedUtf8(bytes, 0, decoding)) return std::move(*repaired);
  // Neither: a code page, when one reads as plausible text; refused otherwise, rather than
  // converting text of another script or mojibake.
  const std::optional<CodePage> page = PlausibleCodePage(bytes);
  if (!page) ThrowDecodeFailure(FailureKind::kUnknownEncoding, name);
  return ReadCodePage(bytes, *page, decoding);
}

std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceEncoding* encoding) {
  SourceDecoding decoding;
  std::u16string text = DecodeSubtitleText(bytes, name, decoding);
  if (encoding) *encoding = decoding.encoding;
  return text;
}

}  // namespace velorin
