// SPDX-License-Identifier: MIT
// The `velorin text` filter: UTF-8 lines in, each converted like a subtitle text line, out.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/output_encoding.h"

namespace velorin::cli {

// Converts every line of `in` (preparation, override blocks, tag walk, ConvertText) and writes
// it to `out` in `encoding` (the letter style `auto` decided by the lines read so far), one output
// line per input line with the input's line ending (LF, CR LF, or none for a last line without a
// break); the encoding's byte-order mark, if any, comes before the first line (so empty input gives
// empty output). A UTF-8 byte-order mark at the very start of the input is skipped. Throws
// std::runtime_error naming the line when the input is not valid UTF-8, or when a line is longer
// than kMaxLineBytes (endless input without a line break stops there).
inline constexpr std::size_t kMaxLineBytes = std::size_t{64} << 20;
// `nulTurnedToSpace` is called with the number of each line in which the conversion turned a
// NUL character into a space (the text after it is kept, but the NUL is gone).
void FilterLines(std::istream& in, std::ostream& out, const ConvertOptions& options,
                 OutputEncoding encoding = OutputEncoding::kUtf8,
                 const std::function<void(long line)>& nulTurnedToSpace = {});

}  // namespace velorin::cli
