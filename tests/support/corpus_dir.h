// SPDX-License-Identifier: MIT
// Where the shared corpus of real subtitles lies: $VELORIN_CORPUS_DIR, or else the folder the
// build names (VELORIN_CORPUS_DIR). The tests read it where it lies and skip without it.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace velorin::testing {

inline std::filesystem::path CorpusDir() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                        : std::filesystem::path(VELORIN_CORPUS_DIR);
}

}  // namespace velorin::testing
