// SPDX-License-Identifier: MIT
#include "velorin/subtitle/time_line.h"

namespace velorin {

bool IsTimeLine(std::u16string_view line) noexcept {
  // The length comes first so that short lines are never indexed.
  return line.size() >= 20 && line[2] == u':' && line[5] == u':' && line[8] == u',';
}

}  // namespace velorin
