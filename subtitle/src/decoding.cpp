// SPDX-License-Identifier: MIT
#include "velorin/subtitle/decoding.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "velorin/subtitle/cp1256.h"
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

std::u16string DecodeUtf16Body(std::string_view body, std::endian order, std::string_view name) {
  if (body.size() % 2 != 0) ThrowDecodeFailure(FailureKind::kOddUtf16Length, name);
  return DecodeUtf16(body, order);
}

// UTF-16 without a mark, when the first code units plainly are: an even number of bytes, no
// zero byte in one position of the first 64 units and zeros in at least half of the other.
// A subtitle starts with its number and timing line, all ASCII; text in one-byte encodings
// holds no zero bytes at all.
std::optional<std::endian> PlainUtf16Order(std::string_view bytes) noexcept {
  if (bytes.size() % 2 != 0 || bytes.size() < 16) return std::nullopt;
  const std::size_t units = std::min<std::size_t>(bytes.size() / 2, 64);
  std::size_t zeroFirst = 0, zeroSecond = 0;
  for (std::size_t i = 0; i < units; ++i) {
    zeroFirst += bytes[2 * i] == '\0';
    zeroSecond += bytes[2 * i + 1] == '\0';
  }
  if (zeroFirst == 0 && zeroSecond * 2 >= units) return std::endian::little;
  if (zeroSecond == 0 && zeroFirst * 2 >= units) return std::endian::big;
  return std::nullopt;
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
  }
  return "unknown";
}

std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceEncoding* encoding) {
  using namespace std::string_view_literals;
  SourceEncoding ignored;
  SourceEncoding& found = encoding ? *encoding : ignored;
  if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
    found = SourceEncoding::Utf8Mark;
    std::u16string text;
    const std::size_t bad = DecodeUtf8(bytes.substr(3), text);
    if (bad != std::string_view::npos) {
      ThrowDecodeFailure(FailureKind::kInvalidUtf8, name, bad + 3);
    }
    return text;
  }
  if (StartsWith(bytes, "\xFF\xFE"sv)) {
    found = SourceEncoding::Utf16LeMark;
    return DecodeUtf16Body(bytes.substr(2), std::endian::little, name);
  }
  if (StartsWith(bytes, "\xFE\xFF"sv)) {
    found = SourceEncoding::Utf16BeMark;
    return DecodeUtf16Body(bytes.substr(2), std::endian::big, name);
  }
  if (const auto order = PlainUtf16Order(bytes)) {
    found = *order == std::endian::little ? SourceEncoding::Utf16Le : SourceEncoding::Utf16Be;
    return DecodeUtf16(bytes, *order);
  }
  // Without a mark, valid UTF-8 is taken as UTF-8: pure ASCII reads the same either way, and
  // reading real UTF-8 as Windows-1256 would corrupt it.
  std::u16string text;
  if (DecodeUtf8(bytes, text) == std::string_view::npos) {
    found = SourceEncoding::Utf8;
    return text;
  }
  std::u16string().swap(text);  // release before the second decoding
  found = SourceEncoding::Windows1256;
  return AnsiTo1256(bytes);
}

}  // namespace velorin
