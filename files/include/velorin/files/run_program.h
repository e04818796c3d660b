// SPDX-License-Identifier: MIT
// Starting another program (mkvmerge, mkvextract) with its arguments, without a shell, and
// collecting what it printed.
#pragma once

#include <string>
#include <vector>

namespace velorin {

struct ProgramRun {
  bool started = false;  // false: the program was not found (or could not be started)
  int status = -1;       // its exit status; -1 when it ended by a signal
  std::string output;    // its standard output
  std::string errors;    // its standard error output
};

// Runs `arguments` (the program first, found on PATH) with nothing on its standard input and
// waits for its end. Throws std::system_error when no pipe or thread of its own can be made.
ProgramRun RunProgram(const std::vector<std::string>& arguments);

}  // namespace velorin
