// SPDX-License-Identifier: MIT
// Recognition of a SubRip timing line ("00:00:01,000 --> 00:00:02,500").
#pragma once

#include <string_view>

namespace velorin {

// True when `line` is at least 20 code units long and holds ':' at its 3rd and 6th and ','
// at its 9th code unit. Nothing else is looked at (not the digits, not the arrow), so
// "01:02:03,4xxxxxxxxxxxxx" passes while "1:02:03,456 --> ..." and leading blanks do not.
bool IsTimeLine(std::u16string_view line) noexcept;

}  // namespace velorin
