// SPDX-License-Identifier: MIT
#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/failure.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace velorin {
namespace {

using CodePage = std::array<char16_t, 256>;

// The 256 characters of Windows-1256 in byte order, as the C library's iconv decodes them.
// Converting whole files through iconv's UTF-16 module costs several times more than the
// rest of a conversion, so iconv answers once per call and a lookup does the bulk work.
CodePage DecodedCodePage() {
  constexpr const char* kNativeUtf16 =
      std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  const iconv_t cd = iconv_open(kNativeUtf16, "CP1256");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw ConversionFailure(Fact(FailureKind::kCodePageUnavailable, {}).Because(errno));
  }
  CodePage page{};
  for (int b = 0; b < 256; ++b) {
    char byte = static_cast<char>(b);
    char* in = &byte;
    std::size_t inLeft = 1;
    char* out = reinterpret_cast<char*>(&page[b]);
    std::size_t outLeft = sizeof(char16_t);
    // A C library whose table has holes gives U+FFFD there: still one character per byte.
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 0) {
      page[b] = u'\uFFFD';
      iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    }
  }
  iconv_close(cd);
  return page;
}

char Substitute(char16_t c) noexcept {
  if (c >= 0x0660 && c <= 0x0669) return static_cast<char>('0' + (c - 0x0660));
  if (c >= 0x06F0 && c <= 0x06F9) return static_cast<char>('0' + (c - 0x06F0));
  return '?';
}

}  // namespace

std::u16string AnsiTo1256(std::string_view bytes) {
  if (bytes.empty()) return {};
  const CodePage page = DecodedCodePage();
  std::u16string text(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[i] = page[static_cast<unsigned char>(bytes[i])];
  }
  return text;
}

std::string UnicodeTo1256(std::u16string_view text) {
  if (text.empty()) return {};
  const CodePage page = DecodedCodePage();
  // Code unit -> byte + 1; 0 means the code page lacks the unit.
  std::vector<unsigned short> encode(0x10000, 0);
  for (int b = 255; b >= 0; --b) {
    if (page[b] != u'\uFFFD') encode[page[b]] = static_cast<unsigned short>(b + 1);
  }
  std::string bytes(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned short e = encode[text[i]];
    bytes[i] = e != 0 ? static_cast<char>(e - 1) : Substitute(text[i]);
  }
  return bytes;
}

}  // namespace velorin
