// SPDX-License-Identifier: MIT
// Strict UTF-8 and UTF-16 decoding of whole byte strings, and UTF-8 encoding.
#pragma once

#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

namespace velorin {

// Appends the UTF-16 form of `bytes` to `out`. Strict: overlong forms, encoded surrogates,
// values above U+10FFFF and truncated sequences are refused anywhere in the input (U+0000
// included as ordinary text). Returns the byte offset of the first invalid sequence, or
// std::string_view::npos when all of `bytes` is valid; on failure `out` holds the units
// decoded before the fault.
std::size_t DecodeUtf8(std::string_view bytes, std::u16string& out);

// What a decoding that replaces invalid bytes found.
struct Utf8Repair {
  std::size_t validSequences = 0;  // valid sequences of two to four bytes
  std::size_t invalidBytes = 0;    // bytes that start no valid sequence: each became U+FFFD
  std::size_t firstInvalid = 0;    // the offset of the first of them, when there is one
};

// Appends the UTF-16 form of `bytes` to `out` as DecodeUtf8 does, but goes on past every byte
// that starts no valid sequence (a stray continuation byte, a truncated or overlong sequence's
// lead, ...), putting one U+FFFD in its place.
Utf8Repair DecodeUtf8Replacing(std::string_view bytes, std::u16string& out);

// Takes `bytes` (an even count) two at a time in the given byte order; every unit is kept,
// unpaired surrogates included.
std::u16string DecodeUtf16(std::string_view bytes, std::endian order);

// The position of the first U+0000 in `text`, or std::u16string_view::npos; the same as
// text.find(u'\0'), four units at a time.
std::size_t FindNul(std::u16string_view text) noexcept;

// UTF-8 of `text`; surrogate pairs become one four-byte sequence, unpaired surrogates U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace velorin
