// SPDX-License-Identifier: MIT
// Fuzz target: decoding a subtitle's bytes on its own (the mark, the UTF-16 sniff, UTF-8 with its
// repair of a few invalid bytes, the code page).
//
// Whatever the bytes, decoding either refuses with a content failure (bytes that read as no
// plausible text in any code page among them) or gives text, and text that
// was read without a replaced byte is the bytes themselves: written back in the encoding found,
// it gives exactly the bytes behind the mark. Replaced bytes are counted inside the source, each
// as one U+FFFD.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/utf.h"

namespace {

using velorin::SourceEncoding;
using velorin::fuzz::Fail;
using velorin::fuzz::Require;

std::size_t MarkLength(SourceEncoding encoding) {
  switch (encoding) {
    case SourceEncoding::Utf8Mark:
      return 3;
    case SourceEncoding::Utf16LeMark:
    case SourceEncoding::Utf16BeMark:
      return 2;
    default:
      return 0;
  }
}

std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  bytes.reserve(2 * text.size());
  for (char16_t c : text) {
    const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  velorin::SourceDecoding decoding;
  std::u16string text;
  try {
    text = velorin::DecodeSubtitleText(bytes, "fuzz.srt", decoding);
  } catch (const velorin::ConversionFailure& e) {
    const velorin::FailureKind kind = e.failure().kind;
    Require(kind != velorin::FailureKind::kInvalidUtf8 || bytes.starts_with("\xEF\xBB\xBF"),
            "a UTF-8 refusal of bytes without a UTF-8 mark", e.what());
    Require(kind == velorin::FailureKind::kInvalidUtf8 ||
                kind == velorin::FailureKind::kOddUtf16Length ||
                kind == velorin::FailureKind::kCodePageUnavailable ||
                kind == velorin::FailureKind::kUnknownEncoding,
            "a decoding refusal of an unexpected kind", e.what());
    return 0;
  } catch (const std::exception& e) {
    Fail("unexpected exception type from DecodeSubtitleText", e.what());
  }

  Require(decoding.invalidBytes <= size, "more invalid bytes than bytes");
  if (decoding.invalidBytes > 0) {
    Require(decoding.firstInvalidByte < size, "the first invalid byte outside the source");
    Require(text.find(u'\uFFFD') != std::u16string::npos, "invalid bytes without U+FFFD");
    return 0;
  }

  const std::size_t mark = MarkLength(decoding.encoding);
  Require(mark <= size, "a mark longer than the source");
  const std::string_view body = bytes.substr(mark);
  switch (decoding.encoding) {
    case SourceEncoding::Utf8Mark:
    case SourceEncoding::Utf8:
      Require(velorin::EncodeUtf8(text) == body, "UTF-8 text that does not give back its bytes");
      break;
    case SourceEncoding::Utf16LeMark:
    case SourceEncoding::Utf16Le:
      Require(Utf16Bytes(text, false) == body, "UTF-16 LE text that does not give back its bytes");
      break;
    case SourceEncoding::Utf16BeMark:
    case SourceEncoding::Utf16Be:
      Require(Utf16Bytes(text, true) == body, "UTF-16 BE text that does not give back its bytes");
      break;
    default:
      // A code page reads one character a byte.
      Require(text.size() == body.size(), "a code page reading that is not one character a byte");
      break;
  }
  return 0;
}
