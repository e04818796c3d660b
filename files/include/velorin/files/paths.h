// SPDX-License-Identifier: MIT
// Path pieces of the window's fields (plain strings, '/' as the separator).
#pragma once

#include <string>
#include <string_view>

#include "velorin/subtitle/subtitle_format.h"

namespace velorin {

// Everything up to and including the last '/', or empty.
std::string FolderPart(std::string_view path);
// What follows the folder part.
std::string FileNamePart(std::string_view path);
// From the last '.' to the end, provided no '/' follows it; otherwise empty.
std::string ExtensionPart(std::string_view path);
// The file name with the first occurrence of the extension removed ("a.srt.b.srt" -> "a.b.srt").
std::string ExtractFileNameOnly(std::string_view path);
// Folder part + ExtractFileNameOnly + extension: the path itself for ordinary names,
// "a.b.srt.srt" for "a.srt.b.srt".
std::string DefaultTargetPath(std::string_view path);
// The target of a conversion that writes `format`: the path itself when its extension already
// stands for that format (ExtensionPart, any case), otherwise the path with a subtitle
// extension replaced, or with one added ("film.fa.ass" -> "film.fa.srt", "film" -> "film.srt").
std::string PathInFormat(std::string_view path, SubtitleFormat format);

}  // namespace velorin
