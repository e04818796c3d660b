// Reading a subtitle file whole and decoding it by its byte-order mark.
#pragma once

#include <string>
#include <string_view>

namespace velorin {

// True when `path` names an existing entry that is not a folder (symbolic links followed).
bool IsExistingFile(const std::string& path);

// All bytes of the file. Throws std::runtime_error
// "Cannot open file "<path>". <reason>" or "Cannot read file "<path>". <reason>".
std::string ReadWholeFile(const std::string& path);

// Decodes a subtitle file's bytes; the mark is not part of the text.
//   EF BB BF: strict UTF-8;  FF FE: UTF-16 LE;  FE FF: UTF-16 BE  (tested in that order).
//   No mark: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1256.
// Throws std::runtime_error naming `name` when a marked body is not valid UTF-8 or a UTF-16
// body has an odd number of bytes.
std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name);

}  // namespace velorin
