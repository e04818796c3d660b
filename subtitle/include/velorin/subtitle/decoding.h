// SPDX-License-Identifier: MIT
// Decoding a subtitle file's bytes: by its byte-order mark, or, without one, by its bytes.
#pragma once

#include <string>
#include <string_view>

namespace velorin {

// How the bytes of a subtitle were decoded.
enum class SourceEncoding {
  Utf8Mark,
  Utf8,
  Utf16LeMark,
  Utf16BeMark,
  Utf16Le,
  Utf16Be,
  Windows1256
};
// "UTF-8 with mark", "UTF-16 LE without mark", "Windows-1256", ...
std::string_view EncodingName(SourceEncoding encoding) noexcept;

// Decodes a subtitle file's bytes; the mark is not part of the text.
//   EF BB BF: strict UTF-8;  FF FE: UTF-16 LE;  FE FF: UTF-16 BE  (tested in that order).
//   No mark: UTF-16 LE or BE when the first bytes plainly are (a zero byte in every other
//   position: the number and timing lines a subtitle starts with are ASCII); otherwise UTF-8
//   when the bytes are valid UTF-8, otherwise Windows-1256.
// Throws ConversionFailure (kInvalidUtf8, kOddUtf16Length) naming `name` when a marked body is
// not valid UTF-8 or a UTF-16 body has an odd number of bytes.
std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceEncoding* encoding = nullptr);

}  // namespace velorin
