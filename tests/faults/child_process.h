// SPDX-License-Identifier: MIT
// Runs a program as a child process and measures it: exit status, wall time and peak
// resident memory, with a time limit after which the child is killed.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velorin::testing {

struct ChildResult {
  int exitStatus = -1;  // -1 when the child did not exit normally
  int signal = 0;       // the signal that ended it, 0 when it exited
  bool timedOut = false;
  double seconds = 0;
  double peakRssMb = 0;  // the child's maximum resident set size
  std::string out, err;  // what it wrote to standard output and standard error
};

// Runs `argv` (argv[0] is the program's path) through measure_child, with standard input read
// from `stdinPath` ("/dev/null" for none), capturing both outputs through files in
// `scratchDir`; the child is killed once it has run for `limit`.
ChildResult RunChild(const std::vector<std::string>& argv, const std::string& stdinPath,
                     const std::string& scratchDir, std::chrono::seconds limit);

// True when this test program was built with AddressSanitizer, whose memory and speed cost
// makes the size and time limits meaningless.
constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace velorin::testing
