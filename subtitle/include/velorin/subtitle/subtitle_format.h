// SPDX-License-Identifier: MIT
// The subtitle formats Velorin reads and writes, how a file's format is found, and the walk that
// converts a file in its own format: each format's reader hands every text line of every cue to
// a CueLineConverter (cue_line.h) and its writer keeps every other byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

enum class SubtitleFormat : std::uint8_t {
  kSubRip,  // .srt
  kAss,     // .ass and .ssa (Advanced SubStation Alpha, SubStation Alpha)
  kWebVtt,  // .vtt
};

// The names of the command line, the JSON report and the stored settings.
struct SubtitleFormatName {
  SubtitleFormat format;
  std::string_view name;
};
inline constexpr std::array<SubtitleFormatName, 3> kSubtitleFormatNames{{
    {SubtitleFormat::kSubRip, "srt"},
    {SubtitleFormat::kAss, "ass"},
    {SubtitleFormat::kWebVtt, "vtt"},
}};

// "srt", "ass" ("ssa" is read as "ass"), "vtt"; nullopt for any other name.
std::optional<SubtitleFormat> SubtitleFormatNamed(std::string_view name) noexcept;
// "srt", "ass", "vtt".
std::string_view SubtitleFormatName(SubtitleFormat format) noexcept;
// The format a file name's extension (any case) stands for, or nullopt.
std::optional<SubtitleFormat> SubtitleFormatOfFileName(std::string_view fileName) noexcept;

// The format of decoded subtitle text, from its content, with the file name as a hint:
//   WebVTT: the text starts with "WEBVTT" followed by a blank, a line break or nothing;
//   ASS/SSA: its first line that is not blank is "[Script Info]" (any case), or the name ends
//            in .ass/.ssa and a line "[Events]" comes before any SubRip timing line;
//   SubRip: anything else (a SubRip file named .vtt is read as SubRip).
SubtitleFormat DetectSubtitleFormat(std::u16string_view text, std::string_view name) noexcept;

}  // namespace velorin
