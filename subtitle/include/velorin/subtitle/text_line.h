// SPDX-License-Identifier: MIT
// One subtitle text line: preparation, then the override blocks ({\an8}) and the tags, which
// are copied unchanged, and the conversion of the text between them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_subtitle.h"

namespace velorin {

// Converts one piece of text between tags; an empty piece must give an empty result.
using PieceConverter = std::function<std::u16string(std::u16string_view piece)>;

// Removes every code unit <= U+0020 at both ends, then turns every U+200C into U+0020 (so a
// zero-width non-joiner at either end becomes a space that stays). Every other character,
// including those Windows-1256 lacks, is kept.
std::u16string PrepareTextLine(std::u16string_view line);

// Appends to `out` the prepared line with each piece between tags replaced by `convert` of
// it. A '<' opens a tag that ends at the next '>'; the text after it up to the next '<' is a
// piece, and from that '<' up to its '>' is the closing tag. A '<' without a later '>' starts
// a piece that keeps the '<'; a '>' before the next '<' stays inside the piece; when the text
// after an opening tag has a '>' but no '<', everything up to that '>' is copied as the
// closing tag. The pieces keep their left-to-right order.
void WalkTags(std::u16string_view prepared, const PieceConverter& convert, std::u16string& out);

// Appends to `out` the prepared line with its override blocks copied and the text around them
// through WalkTags. A block starts at "{\" and ends at the next '}' (both included), wherever
// it stands; a "{\" with no '}' after it starts no block and stays text. Each text segment
// between blocks walks its tags on its own (so a tag that a block cuts in two is no tag for
// either walk), and a line without "{\" gives exactly what WalkTags gives.
void WalkOverrideBlocks(std::u16string_view prepared, const PieceConverter& convert,
                        std::u16string& out);

// Preparation, override blocks and tag walk with ConvertText in the mode of `options`, appended to
// `out`. The letter style `auto` is decided for the whole line (LettersShownBy). In full reversal
// the converted pieces then stand in screen order (PutPiecesInScreenOrder). If the conversion
// throws, `out` may hold part of the line.
void AppendConvertedTextLine(std::u16string_view line, const ConvertOptions& options,
                             std::u16string& out);

// The same, returning the converted line.
std::u16string ConvertTextLine(std::u16string_view line, const ConvertOptions& options);

}  // namespace velorin
