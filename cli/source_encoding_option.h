// SPDX-License-Identifier: MIT
// --source-encoding: what a source's bytes are written in, for the files whose bytes do not
// tell (a legacy code page that reads as plausible text in more than one, or in none).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "velorin/subtitle/convert_options.h"

namespace velorin::cli {

// Adds --source-encoding to `command`, its name stored in `name` ("auto" by default).
void AddSourceEncodingOption(CLI::App& command, std::string& name);

// The choice called `name` (the option's check lets only listed names through).
SourceEncodingChoice SourceEncodingNamed(const std::string& name);

}  // namespace velorin::cli
