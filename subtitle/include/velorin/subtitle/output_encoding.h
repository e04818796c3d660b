// SPDX-License-Identifier: MIT
// The bytes of a converted text in the encoding its options choose.
#pragma once

#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

// The encoding a conversion writes, resolved for its mode.
enum class OutputEncoding { kUtf16Le, kUtf8Bom, kUtf8, kWindows1256 };

// Reverse only (target tv) with reverseOnlyWindows1256 gives kWindows1256; everything else the
// Unicode encoding of the options.
OutputEncoding OutputEncodingOf(const ConvertOptions& options) noexcept;

// What a file in `encoding` starts with: FF FE, EF BB BF, or nothing.
std::string_view ByteOrderMark(OutputEncoding encoding) noexcept;

// `text` in `encoding`, without the mark. UTF-8 writes an unpaired surrogate (reverse only
// swaps the halves of a pair) as U+FFFD; Windows-1256 writes what it lacks as UnicodeTo1256 does.
std::string EncodeText(std::u16string_view text, OutputEncoding encoding);

// The whole file: the mark, then EncodeText.
std::string EncodeFile(std::u16string_view text, OutputEncoding encoding);

}  // namespace velorin
