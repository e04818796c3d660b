// SPDX-License-Identifier: MIT
#include "velorin/subtitle/subtitle_format.h"

#include "velorin/subtitle/source_lines.h"
#include "velorin/subtitle/time_line.h"

namespace velorin {
namespace {

// Tells a subtitle's format mainly from its content. DetectSubtitleFormat tries the WebVTT
// signature, then walks the non-blank lines for ASS section headers, and falls back to SubRip. The
// file name only decides how far that walk goes. Names map to formats through kSubtitleFormatNames
// by exact comparison, so an extension is lowered before the lookup.
char Lower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text`, cut of blanks at both ends, is `ascii` (lower case) in any case.
bool IsWord(std::u16string_view text, std::string_view ascii) noexcept {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  if (text.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    // The range check must precede the cast, which could cut U+0173 down to 0x73 and take it for
    // 's'.
    if (text[i] > 0x7F || Lower(static_cast<char>(text[i])) != ascii[i]) return false;
  }
  return true;
}

bool IsBlank(std::u16string_view line) noexcept {
  for (const char16_t c : line) {
    if (c > u' ') return false;
  }
  return true;
}

}  // namespace

std::optional<SubtitleFormat> SubtitleFormatNamed(std::string_view name) noexcept {
  if (name == "ssa") return SubtitleFormat::kAss;
  for (const auto& entry : kSubtitleFormatNames) {
    if (entry.name == name) return entry.format;
  }
  return std::nullopt;
}

std::string_view SubtitleFormatName(SubtitleFormat format) noexcept {
  for (const auto& entry : kSubtitleFormatNames) {
    if (entry.format == format) return entry.name;
  }
  return {};
}

std::optional<SubtitleFormat> SubtitleFormatOfFileName(std::string_view fileName) noexcept {
  const auto dot = fileName.rfind('.');
  // Only three-character extensions pass: "a.srt" gives 5 - 1 = 4, "a.webvtt" gives 8 - 1 = 7.
  if (dot == std::string_view::npos || fileName.size() - dot != 4) return std::nullopt;
  std::string extension;
  for (const char c : fileName.substr(dot + 1)) extension.push_back(Lower(c));
  return SubtitleFormatNamed(extension);
}

SubtitleFormat DetectSubtitleFormat(std::u16string_view text, std::string_view name) noexcept {
  if (text.starts_with(u"WEBVTT") && (text.size() == 6 || text[6] == u' ' || text[6] == u'\t' ||
                                      text[6] == u'\r' || text[6] == u'\n')) {
    return SubtitleFormat::kWebVtt;
  }
  const bool assName = SubtitleFormatOfFileName(name) == SubtitleFormat::kAss;
  bool first = true;
  for (SourceLines lines(text); !lines.AtEnd(); lines.Consume()) {
    const std::u16string_view line = lines.Head();
    if (IsBlank(line)) continue;
    if (first && IsWord(line, "[script info]")) return SubtitleFormat::kAss;
    first = false;
    // Without an ASS name the first non-blank line settles it. With one, the search for [events]
    // goes on, but stops at a time line, so cue text after it cannot pass for a header.
    if (!assName || IsTimeLine(line)) break;
    if (IsWord(line, "[events]")) return SubtitleFormat::kAss;
  }
  return SubtitleFormat::kSubRip;
}

}  // namespace velorin
