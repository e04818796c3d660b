// SPDX-License-Identifier: MIT
// Decoding a subtitle file's bytes: by its byte-order mark, or, without one, by its bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

// How the bytes of a subtitle were decoded.
enum class SourceEncoding {
  Utf8Mark,
  Utf8,
  Utf16LeMark,
  Utf16BeMark,
  Utf16Le,
  Utf16Be,
  Windows1256,
  Windows1255,
  Iso8859_8,
};
// "UTF-8 with mark", "UTF-16 LE without mark", "Windows-1256", "Windows-1255", "ISO-8859-8"...
std::string_view EncodingName(SourceEncoding encoding) noexcept;

// How a subtitle's bytes were read, and what could not be read as characters.
struct SourceDecoding {
  SourceEncoding encoding = SourceEncoding::Utf8;
  std::size_t invalidBytes = 0;      // bytes that are no part of a character: each became U+FFFD
  std::size_t firstInvalidByte = 0;  // the file offset of the first of them (mark included)
};

// The least share, in per cent, of valid sequences among a UTF-8 text's multi-byte sequences
// and invalid bytes for the text to be read as UTF-8 with its invalid bytes replaced. With one
// invalid byte this asks for 99 valid sequences: a short file never passes on a few pairs of
// Windows-1256 letters that happen to form UTF-8.
inline constexpr std::size_t kRepairableUtf8Percent = 99;

// Decodes a subtitle file's bytes; the mark is not part of the text.
//   EF BB BF: UTF-8;  FF FE: UTF-16 LE;  FE FF: UTF-16 BE  (tested in that order).
//   No mark: UTF-16 LE or BE when the first bytes plainly are (zero bytes in one position of
//   the units and hardly any in the other: the number and timing lines of a subtitle, its
//   spaces and line breaks are ASCII); otherwise UTF-8 when the bytes are valid UTF-8, or
//   overwhelmingly so (kRepairableUtf8Percent); otherwise the code page whose reading is
//   plausible text (PlausibleCodePage: Windows-1256, Windows-1255 or ISO-8859-8).
// `choice` other than kDetect says the encoding instead: a code page reads every byte; UTF-8
// skips its mark and replaces invalid bytes; UTF-16 follows its mark, or without one the order
// its bytes show (little-endian when they show none).
// Bytes that are no part of a character become U+FFFD and are counted in `decoding`: the
// invalid bytes of overwhelmingly valid UTF-8 (with or without mark), and the last byte of a
// UTF-16 text with a mark and an odd number of bytes.
// Throws ConversionFailure (kInvalidUtf8) naming `name` when a body behind a UTF-8 mark is not
// even overwhelmingly valid UTF-8, and (kUnknownEncoding) when no reading is plausible.
std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceDecoding& decoding,
                                  SourceEncodingChoice choice = SourceEncodingChoice::kDetect);
// The same, telling only the encoding.
std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceEncoding* encoding = nullptr);

}  // namespace velorin
