// SPDX-License-Identifier: MIT
#include "format_options.h"

namespace velorin::cli {

// Declares --format and --to on a command and, once parsed, turns their words into the formats of
// a ConvertOptions. CLI11 writes into `values` during parsing, so the struct must outlive the
// parse, and ApplyFormatOptions belongs after it.
void AddFormatOptions(CLI::App& command, FormatValues& values) {
  command
      .add_option("--format", values.format,
                  "Read the source as srt (SubRip), ass or ssa (ASS/SSA) or vtt (WebVTT) "
                  "instead of finding its format from its content")
      ->check(CLI::IsMember({"srt", "ass", "ssa", "vtt"}))
      ->type_name("FORMAT");
  command
      .add_option("--to", values.to,
                  "Write srt (SubRip, for TVs that read only .srt) or vtt (WebVTT) instead of the "
                  "source's format; without -o the result goes beside the source, under the new "
                  "extension")
      ->check(CLI::IsMember({"srt", "vtt"}))
      ->type_name("FORMAT");
}

// An empty string means the option was not given, and that field of `options` keeps its earlier
// value.
void ApplyFormatOptions(const FormatValues& values, ConvertOptions& options) {
  if (!values.format.empty()) options.format = SubtitleFormatNamed(values.format);
  if (!values.to.empty()) options.to = SubtitleFormatNamed(values.to);
}

}  // namespace velorin::cli
