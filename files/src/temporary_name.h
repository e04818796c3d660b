// SPDX-License-Identifier: MIT
// The start of the name of a write's temporary file where the file system cannot make it
// unnamed: short, so that a target whose path is close to the system's limit still gets one.
#pragma once

#include <string_view>

namespace velorin {

inline constexpr std::string_view kTemporaryPrefix = ".velorin-";

}  // namespace velorin
