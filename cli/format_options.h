// SPDX-License-Identifier: MIT
// The command line's subtitle format options: --format (what the source is, when its content
// should not decide) and --to (what to write).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "velorin/subtitle/convert_options.h"

namespace velorin::cli {

struct FormatValues {
  std::string format;  // empty: found from the content
  std::string to;      // empty: the source's format
};

// Adds --format and --to to `command`, storing into `values`.
void AddFormatOptions(CLI::App& command, FormatValues& values);

// Sets the formats of `options` from `values`.
void ApplyFormatOptions(const FormatValues& values, ConvertOptions& options);

}  // namespace velorin::cli
