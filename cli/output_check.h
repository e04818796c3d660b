// SPDX-License-Identifier: MIT
// Whether what the command line wrote to standard output reached it: a report or a detection
// that a full disk, a closed pipe or /dev/full swallowed is a failure, not a success.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace velorin::cli {

// Output the user asked for that could not be written, said in words.
class OutputLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Flushes standard output (the C++ stream and the C one) and returns the message to say when
// anything written there since the start was lost, or nothing.
std::optional<std::string> StandardOutputLost();

}  // namespace velorin::cli
