// SPDX-License-Identifier: MIT
#include "output_check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace velorin::cli {

// Flushes the C++ and the C layer and turns a failure of either into one message. errno is cleared
// first, so a stale value is not given as the cause.
std::optional<std::string> StandardOutputLost() {
  errno = 0;
  std::cout.flush();
  const bool streamFailed = std::cout.fail();
  // Saved before the C flush, which may overwrite it.
  int error = errno;
  const bool cFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  if (error == 0) error = errno;
  if (!streamFailed && !cFailed) return std::nullopt;
  std::string message = "Cannot write standard output";
  if (error != 0) message += std::string(": ") + std::strerror(error);
  return message +
         ". What was written there is incomplete; write it somewhere with room (for "
         "instance another disk) and run again.";
}

}  // namespace velorin::cli
