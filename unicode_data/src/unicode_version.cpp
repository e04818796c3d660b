// SPDX-License-Identifier: MIT
#include "velorin/unicode_data/unicode_version.h"

#include "generated/unicode_version.h"

namespace velorin {

// Publishes the version string that was generated along with the Unicode tables.
const std::string_view kUnicodeVersion = generated::kUnicodeVersion;

}  // namespace velorin
