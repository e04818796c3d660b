// SPDX-License-Identifier: MIT
// `velorin extract MOVIE.mkv`: the text subtitle tracks of a film, listed, and those in the
// chosen languages written beside it as converted sidecars, or into a new film file.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "reporter.h"
#include "velorin/files/convert_file.h"
#include "velorin/subtitle/convert_options.h"

namespace velorin::cli {

struct ExtractRequest {
  std::string movie;
  std::vector<std::string> languages;  // empty: fa, ar, he
  std::string into;                    // a new film file, or empty for sidecars
  bool listOnly = false;
};

// Adds the command's own arguments to `command`.
void AddExtractOptions(CLI::App& command, ExtractRequest& request, const CLI::Validator& nonEmpty);

// Lists the tracks, then converts those in the chosen languages with `options` (the source's
// format unless options.to says otherwise) into sidecars named for media servers, or, with
// `into`, into a new film with the converted tracks added. The film is only read.
void RunExtract(const ExtractRequest& request, const ConvertOptions& options,
                const FileOptions& files, Reporter& reporter);

}  // namespace velorin::cli
