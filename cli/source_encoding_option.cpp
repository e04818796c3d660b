// SPDX-License-Identifier: MIT
#include "source_encoding_option.h"

#include <vector>

namespace velorin::cli {

// Offers the listed source encodings as a checked --source-encoding option, and turns the name it
// stored into the choice that reading a file takes.
void AddSourceEncodingOption(CLI::App& command, std::string& name) {
  std::vector<std::string> names;
  for (const auto& entry : kSourceEncodingNames) names.emplace_back(entry.name);
  command
      .add_option("--source-encoding", name,
                  "What the source is written in: auto (its mark, or its bytes, tell), cp1256 "
                  "(Windows Arabic), cp1255 (Windows Hebrew), iso-8859-8 (Hebrew), utf8, utf16")
      ->check(CLI::IsMember(names))
      ->capture_default_str();
}

SourceEncodingChoice SourceEncodingNamed(const std::string& name) {
  // A name missing from the list falls back to detection from the bytes instead of failing.
  return ChoiceNamed(kSourceEncodingNames, name).value_or(SourceEncodingChoice::kDetect);
}

}  // namespace velorin::cli
