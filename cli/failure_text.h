// SPDX-License-Identifier: MIT
// The command line's words for a failure: the English text, with what to type to go on where
// the command line has an option for it.
#pragma once

#include <string>
#include <string_view>

#include "velorin/subtitle/failure.h"

namespace velorin::cli {

// The line printed after "velorin: " when a conversion fails.
std::string FailureText(const Failure& failure);

// How results beside their sources get another name on the command line.
inline constexpr std::string_view kRenameOnCommandLine = "with --name TEMPLATE";

// The line printed for a file a batch left alone. `renaming` says how results beside their
// sources are given another name where this command takes it ("with --name TEMPLATE").
std::string SkippedText(const std::string& source, const Failure& reason,
                        std::string_view renaming = kRenameOnCommandLine);

}  // namespace velorin::cli
