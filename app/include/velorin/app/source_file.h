// Reading a subtitle file: only a regular file, read whole through one descriptor whose
// identity is kept, and decoded by its byte-order mark (or, without one, by its bytes).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velorin/app/folder_entry.h"

namespace velorin {

// What to do when the source's own name is a symbolic link.
enum class SourceLinks {
  // Follow it when it is the user's own: owned by the user running the conversion or by the
  // owner of the folder it stands in. A link that someone else planted in a shared folder is
  // refused.
  FollowOwn,
  // Never follow it (the batch: links found in a folder are not followed).
  Refuse,
};

// A source as read: where it is (its folder held open), which file it was, and its bytes.
struct SourceFile {
  FolderEntry entry;
  FileIdentity identity;
  std::string bytes;
};

// Reads the regular file `path`. Returns nothing when there is no such file (an empty path, a
// missing file or folder, a dangling link, or a folder: "subtitle is not exist").
// Throws FileSkipped for a named pipe, device, socket or a link not followed (checked before
// anything is opened for reading, so nothing blocks or reads without end), and
// std::runtime_error "Cannot open file "<path>". <reason>" / "Cannot read file ..." otherwise.
// Reads at most the size the file had when opened plus a small margin: a file still growing
// fails rather than being read without end.
std::optional<SourceFile> ReadSourceFile(const std::string& path, SourceLinks links);

// All bytes of the regular file `path` (symbolic links followed), with the same checks.
std::string ReadWholeFile(const std::string& path);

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
// Throws std::runtime_error naming `name` when a marked body is not valid UTF-8 or a UTF-16
// body has an odd number of bytes.
std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceEncoding* encoding = nullptr);

}  // namespace velorin
