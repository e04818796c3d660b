// SPDX-License-Identifier: MIT
// Fuzz target: the library walk's name patterns (--match).
//
// The input is a pattern and a file name, split at the first NUL. A name that the pattern matches
// as the shell matches it, case for case, must be taken; a name that is taken must match it as
// written once its extension is written as the pattern's (only the extension of a plain `*.ext`
// pattern is compared without case). And
// however the pattern and the name are made, the answer comes within the per-input time limit.
#include <fnmatch.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "velorin/files/library_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  if (split == std::string_view::npos) return 0;
  const std::string pattern(input.substr(0, split));
  const std::string name(input.substr(split + 1));
  // A file name holds neither a NUL nor a slash.
  if (name.empty() || name.find_first_of(std::string_view("\0/", 2)) != std::string::npos) {
    return 0;
  }
  const bool taken = velorin::NameMatches(name, pattern);
  if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
    velorin::fuzz::Require(taken, "a name the pattern matches that is not taken", name);
  }
  if (taken && ::fnmatch(pattern.c_str(), name.c_str(), 0) != 0) {
    // Only the case of a plain extension may differ: with the pattern's own extension in place
    // of the name's last characters, the shell matches it.
    const std::size_t dot = pattern.rfind('.');
    velorin::fuzz::Require(dot != std::string::npos && name.size() >= pattern.size() - dot,
                           "a name taken that the pattern does not match", name);
    const std::string asWritten =
        name.substr(0, name.size() - (pattern.size() - dot)) + pattern.substr(dot);
    velorin::fuzz::Require(::fnmatch(pattern.c_str(), asWritten.c_str(), 0) == 0,
                           "a name taken that the pattern does not match but for its case", name);
  }
  return 0;
}
