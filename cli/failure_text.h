// SPDX-License-Identifier: MIT
// The command line's words for a failure: the English text, with what to type to go on where
// the command line has an option for it.
#pragma once

#include <string>

#include "velorin/subtitle/failure.h"

namespace velorin::cli {

// The line printed after "velorin: " when a conversion fails.
std::string FailureText(const Failure& failure);

// The line printed for a file a batch left alone.
std::string SkippedText(const std::string& source, const Failure& reason);

}  // namespace velorin::cli
