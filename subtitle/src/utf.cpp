// SPDX-License-Identifier: MIT
#include "velorin/subtitle/utf.h"

#include <cstdint>
#include <cstring>

namespace velorin {
namespace {

// Turns UTF-8 and UTF-16 bytes into UTF-16 units, and units back into UTF-8. Both UTF-8 decoders
// append to the caller's string by much the same route: ASCII runs are copied in bulk, anything
// else is checked as one sequence and written as one unit or a surrogate pair. They differ at a
// bad byte: the strict one stops and returns its index, the replacing one writes U+FFFD, counts it
// and goes on. The UTF-16 decoder only pairs bytes, so lone surrogates pass through it and are
// replaced when the text is encoded.
bool IsContinuation(unsigned char b) noexcept {
  return (b & 0xC0) == 0x80;
}

// The length of the valid sequence at s[i] (n bytes in all), its value in `cp`; 0 when the
// bytes at i start no valid sequence. The second byte's range rules out overlong forms,
// surrogates and values > U+10FFFF.
inline std::size_t SequenceAt(const unsigned char* s, std::size_t i, std::size_t n,
                              char32_t& cp) noexcept {
  const unsigned char b0 = s[i];
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len = 0;
  // The second byte's range, narrowed after four lead bytes: E0 and F0 raise the low end against
  // overlong forms, ED lowers the high end to keep out surrogates, F4 to stay within U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off by the end of the input does not read past
  // it.
  if (n - i < len || s[i + 1] < lo || s[i + 1] > hi) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if (!IsContinuation(s[i + k])) return 0;
    // Each continuation byte adds six bits: D8 B3 starts as 0x18 and becomes 0x633.
    cp = (cp << 6) | (s[i + k] & 0x3F);
  }
  return len;
}

inline char16_t* Put(char16_t* o, char32_t cp) noexcept {
  if (cp < 0x10000) {
    *o++ = static_cast<char16_t>(cp);
  } else {
    // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give
    // DE00.
    cp -= 0x10000;
    *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
  return o;
}

// Copies the run of ASCII bytes from s[i] (an ASCII byte) to o, eight at a time where it can;
// returns the index after the run.
inline std::size_t CopyAscii(const unsigned char* s, std::size_t i, std::size_t n,
                             char16_t*& o) noexcept {
  while (n - i >= 8) {
    std::uint64_t eight;
    std::memcpy(&eight, s + i, 8);
    // A byte from 80 up has its high bit set, so one test covers all eight in either byte order. A
    // mixed group is left to the loop below, which copies its ASCII front.
    if ((eight & 0x8080808080808080ULL) != 0) break;
    for (std::size_t k = 0; k < 8; ++k) o[k] = s[i + k];
    o += 8;
    i += 8;
  }
  while (i < n && s[i] < 0x80) *o++ = s[i++];
  return i;
}

}  // namespace

// Returns npos when the whole input is valid, else the index where the first invalid sequence
// starts; what was decoded before it stays in `out`.
std::size_t DecodeUtf8(std::string_view bytes, std::u16string& out) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  // Never more units than bytes: write through a pointer, trim at the end.
  const std::size_t base = out.size();
  out.resize(base + n);
  char16_t* o = out.data() + base;
  std::size_t i = 0;
  // Both exits pass through here, since `out` keeps its n extra units until it is cut to what was
  // written.
  const auto finish = [&](std::size_t result) {
    out.resize(static_cast<std::size_t>(o - out.data()));
    return result;
  };
  while (i < n) {
    if (s[i] < 0x80) {
      i = CopyAscii(s, i, n, o);
      continue;
    }
    // Arabic script is two bytes a letter.
    if (s[i] >= 0xC2 && s[i] <= 0xDF && i + 1 < n && IsContinuation(s[i + 1])) {
      *o++ = static_cast<char16_t>(((s[i] & 0x1F) << 6) | (s[i + 1] & 0x3F));
      i += 2;
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = SequenceAt(s, i, n, cp);
    if (len == 0) return finish(i);
    o = Put(o, cp);
    i += len;
  }
  return finish(std::string_view::npos);
}

Utf8Repair DecodeUtf8Replacing(std::string_view bytes, std::u16string& out) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const std::size_t base = out.size();
  out.resize(base + n);
  char16_t* o = out.data() + base;
  Utf8Repair repair;
  std::size_t i = 0;
  while (i < n) {
    if (s[i] < 0x80) {
      i = CopyAscii(s, i, n, o);
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = SequenceAt(s, i, n, cp);
    if (len == 0) {
      // Only one byte is skipped at a time, so a cut-off E2 82 at the end gives two U+FFFD, and a
      // valid byte after a bad one is not lost.
      if (repair.invalidBytes++ == 0) repair.firstInvalid = i;
      *o++ = u'\uFFFD';
      ++i;
      continue;
    }
    // ASCII is not counted: its runs are copied above.
    ++repair.validSequences;
    o = Put(o, cp);
    i += len;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return repair;
}

std::u16string DecodeUtf16(std::string_view bytes, std::endian order) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  // The division drops an odd last byte.
  std::u16string out(bytes.size() / 2, u'\0');
  const bool little = order == std::endian::little;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned first = s[2 * i], second = s[2 * i + 1];
    // Built from single bytes, so neither alignment nor the machine's own byte order matters.
    out[i] = static_cast<char16_t>(little ? (second << 8) | first : (first << 8) | second);
  }
  return out;
}

std::size_t FindNul(std::u16string_view text) noexcept {
  constexpr std::uint64_t kOnes = 0x0001000100010001ULL, kHighs = 0x8000800080008000ULL;
  std::size_t i = 0;
  for (; text.size() - i >= 4; i += 4) {
    std::uint64_t four;
    std::memcpy(&four, text.data() + i, sizeof four);
    // Non-zero exactly when one of the four units is zero.
    if (((four - kOnes) & ~four & kHighs) != 0) break;
  }
  // Finds the exact index in the group that stopped the loop above, or looks through the last
  // three units or fewer.
  for (; i < text.size(); ++i) {
    if (text[i] == u'\0') return i;
  }
  return std::u16string_view::npos;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate joins only a low one right after it, which is then skipped; either kind
    // alone becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace velorin
