// SPDX-License-Identifier: MIT
// The command line's conversion options: --mode and the device options --encoding, --letters,
// --digits and --lam-alef, shared by convert, convert-all and text.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/output_encoding.h"

namespace velorin::cli {

// The option values as typed; the defaults are the conversion's own. An empty encoding is the
// mode's own (for text: UTF-8).
using OptionValues = OptionNames;

// Adds the five options to `command`, storing into `values`. `textFilter` words --encoding for
// standard output instead of a file.
void AddConversionOptions(CLI::App& command, OptionValues& values, bool textFilter);

// The options value of the conversion. Throws CLI::ValidationError for --encoding cp1256 with a
// mode other than reverse: full and shape write letter forms that Windows-1256 lacks.
ConvertOptions ToConvertOptions(const OptionValues& values);

// What `velorin text` writes to standard output: UTF-8 without a mark unless --encoding says
// otherwise.
OutputEncoding TextOutputEncoding(const OptionValues& values, const ConvertOptions& options);

}  // namespace velorin::cli
