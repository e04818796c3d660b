// SPDX-License-Identifier: MIT
// The version of the Unicode Character Database the compiled-in character tables were made
// from, as the table generator read it from the data files; the programs name it in --version.
#pragma once

#include <string_view>

namespace velorin {

// "6.1.0" for the tables of this tree.
extern const std::string_view kUnicodeVersion;

}  // namespace velorin
