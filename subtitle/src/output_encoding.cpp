// SPDX-License-Identifier: MIT
#include "velorin/subtitle/output_encoding.h"

#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

// Low byte first whatever the host's byte order: U+05D0 becomes D0 05. Surrogates are written as
// two separate units.
std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes(text.size() * 2, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return bytes;
}

}  // namespace

OutputEncoding OutputEncodingOf(const ConvertOptions& options) noexcept {
  // The Windows-1256 flag counts only for kTv in reverse-only mode; otherwise it is ignored and
  // `encoding` decides.
  if (options.target == Target::kTv && ModeOf(options) == ConvertMode::ReverseOnly &&
      options.reverseOnlyWindows1256) {
    return OutputEncoding::kWindows1256;
  }
  switch (options.encoding) {
    case UnicodeEncoding::kUtf16Le:
      return OutputEncoding::kUtf16Le;
    case UnicodeEncoding::kUtf8Bom:
      return OutputEncoding::kUtf8Bom;
    case UnicodeEncoding::kUtf8:
      return OutputEncoding::kUtf8;
  }
  return OutputEncoding::kUtf16Le;
}

// The view points at a string literal, so it stays valid; no mark contains a zero byte, which
// would cut the view short.
std::string_view ByteOrderMark(OutputEncoding encoding) noexcept {
  switch (encoding) {
    case OutputEncoding::kUtf16Le:
      return "\xFF\xFE";
    case OutputEncoding::kUtf8Bom:
      return "\xEF\xBB\xBF";
    case OutputEncoding::kUtf8:
    case OutputEncoding::kWindows1256:
      break;
  }
  return {};
}

std::string EncodeText(std::u16string_view text, OutputEncoding encoding) {
  switch (encoding) {
    case OutputEncoding::kUtf16Le:
      return Utf16LeBytes(text);
    case OutputEncoding::kUtf8Bom:
    // Both UTF-8 kinds give the same bytes here; only EncodeFile adds the mark that tells them
    // apart.
    case OutputEncoding::kUtf8:
      return EncodeUtf8(text);
    case OutputEncoding::kWindows1256:
      return UnicodeTo1256(text);
  }
  return {};
}

// Empty text still gets its mark, so kUtf8Bom yields three bytes.
std::string EncodeFile(std::u16string_view text, OutputEncoding encoding) {
  return std::string(ByteOrderMark(encoding)) + EncodeText(text, encoding);
}

}  // namespace velorin
