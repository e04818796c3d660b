// SPDX-License-Identifier: MIT
// The options a library's user gives every converting command: which languages are converted
// (--languages) and whether the result goes beside its source (--beside, --name).
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "velorin/files/batch.h"
#include "velorin/files/beside_file.h"

namespace velorin::cli {

struct ServerChoice {
  std::string languages = "fa,ar,he";  // "all": every file
  bool beside = false;
  std::string nameTemplate;  // empty: the default name beside
  std::string target = "tv";

  // The language codes asked for (empty: every language). Throws CLI::ValidationError naming
  // a language it does not know.
  std::vector<std::string> LanguageCodes() const;
  BesideChoice Beside() const { return BesideChoice{nameTemplate, target}; }
};

// Adds --languages, and with `beside` also --beside and --name, to `command`.
void AddServerOptions(CLI::App& command, ServerChoice& choice, bool beside);

// Checks the choice once parsed: a --name without --beside, a name template that cannot work.
// Throws CLI::ValidationError.
void CheckServerChoice(const ServerChoice& choice, bool nameGiven);

// What a batch does to each file with this choice: converted in place or beside, in the
// languages asked for.
BatchWork ServerWork(const ConvertOptions& options, const ServerChoice& choice);

}  // namespace velorin::cli
