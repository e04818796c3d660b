// SPDX-License-Identifier: MIT
#include "velorin/files/paths.h"

#include <optional>

namespace velorin {

// On this platform '/' is the only separator; there is no drive colon.

std::string FolderPart(std::string_view path) {
  const auto slash = path.rfind('/');
  // The slash stays with the folder, so FolderPart plus FileNamePart gives the path back. A bare
  // name yields an empty string, not ".".
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FileNamePart(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtensionPart(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  const auto slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "season.1/episode" has no extension.
  if (slash != std::string_view::npos && slash > dot) return {};
  // The dot is part of the result, and a name such as ".srt" is all extension.
  return std::string(path.substr(dot));
}

std::string ExtractFileNameOnly(std::string_view path) {
  std::string name = FileNamePart(path);
  const std::string extension = ExtensionPart(path);
  if (!extension.empty()) {
    const auto at = name.find(extension);
    if (at != std::string::npos) name.erase(at, extension.size());
  }
  return name;
}

std::string DefaultTargetPath(std::string_view path) {
  // Puts the parts back together: "/a/b.srt" is "/a/" + "b" + ".srt", the file's own path.
  return FolderPart(path) + ExtractFileNameOnly(path) + ExtensionPart(path);
}

std::string PathInFormat(std::string_view path, SubtitleFormat format) {
  const std::string extension = ExtensionPart(path);
  const std::optional<SubtitleFormat> has = SubtitleFormatOfFileName(extension);
  if (has == format) return std::string(path);
  // Only an extension that names a subtitle format is replaced; another ending stays, and the new
  // one is added after it.
  const std::string_view kept = has ? path.substr(0, path.size() - extension.size()) : path;
  return std::string(kept) + "." + std::string(SubtitleFormatName(format));
}

}  // namespace velorin
