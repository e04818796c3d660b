// SPDX-License-Identifier: MIT
// The engine's index and length arrays: growable arrays of 32-bit signed integers.
#pragma once

#include <cstdint>
#include <vector>

namespace velorin {

using arrint = std::vector<std::int32_t>;

}  // namespace velorin
