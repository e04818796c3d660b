// SPDX-License-Identifier: MIT
// The commands media servers and their helpers run: `velorin hook bazarr SUBTITLE LANGUAGE`
// (Bazarr's post-processing, with the arguments it fills in), `velorin hook sonarr` and
// `velorin hook radarr` (their custom scripts, which pass the imported video in environment
// variables), and `velorin watch PATH...` (a service that converts subtitles as they appear).
// Each takes its targets, languages and naming from velorin.conf (server_config.h).
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "reporter.h"
#include "velorin/files/convert_file.h"

namespace velorin::cli {

class ServerCommands {
 public:
  ServerCommands(CLI::App& app, const CLI::Validator& nonEmpty);

  bool Chosen() const;
  // Runs the command chosen. Throws std::runtime_error for settings it cannot read.
  void Run(const ConvertOptions& options, const FileOptions& files, Reporter& reporter);

 private:
  CLI::App* hook_ = nullptr;
  CLI::App* bazarr_ = nullptr;
  CLI::App* sonarr_ = nullptr;
  CLI::App* radarr_ = nullptr;
  CLI::App* watch_ = nullptr;
  std::string subtitle_, language_, config_;
  std::vector<std::string> watched_;
};

}  // namespace velorin::cli
