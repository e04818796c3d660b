// SPDX-License-Identifier: MIT
// The real subtitle lines the benchmarks are built from, and a subtitle made of them. They are read
// at run time from the shared corpus, in $VELORIN_CORPUS_DIR or else the folder the build names
// (VELORIN_CORPUS_DIR), and never stored in the project.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velorin::bench {

// The non-empty lines of the corpus's lines-fa-sample.txt, without their line breaks; empty
// when the corpus is not there.
inline std::vector<std::string> CorpusSampleLines() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  const std::filesystem::path dir = env != nullptr && *env != '\0'
                                        ? std::filesystem::path(env)
                                        : std::filesystem::path(VELORIN_CORPUS_DIR);
  std::ifstream in(dir / "lines-fa-sample.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A UTF-8 subtitle with its mark of `cues` cues, one second each, one of `lines` a cue in turn.
inline std::string OneLineCues(const std::vector<std::string>& lines, int cues) {
  std::string text = "\xEF\xBB\xBF";
  for (int cue = 0; cue < cues; ++cue) {
    text += std::to_string(cue + 1) + "\r\n00:00:01,000 --> 00:00:02,000\r\n" +
            lines[static_cast<std::size_t>(cue) % lines.size()] + "\r\n\r\n";
  }
  return text;
}

}  // namespace velorin::bench
