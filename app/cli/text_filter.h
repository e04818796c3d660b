// The `velorin text` filter: UTF-8 lines in, each converted like a subtitle text line, out.
#pragma once

#include <istream>
#include <ostream>

#include "velorin/app/convert_subtitle.h"

namespace velorin::cli {

// Converts every line of `in` (preparation, tag walk, ConvertText) and writes it to `out` as
// UTF-8, one output line per input line with the input's line ending (LF, CR LF, or none for
// a last line without a break). A UTF-8 byte-order mark at the very start is skipped. Throws
// std::runtime_error naming the line when the input is not valid UTF-8.
void FilterLines(std::istream& in, std::ostream& out, const ConvertOptions& options);

}  // namespace velorin::cli
