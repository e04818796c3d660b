// SPDX-License-Identifier: MIT
// The one box that ends "Convert All Path": how many files were converted, and each file left
// alone, each that failed, each whose timing lines were not all recognised, each whose lines
// of text outside any cue were left out and each with lines that a player without direction
// marks may show out of order, with the reason, in the window's language.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "velorin/files/batch.h"

namespace velorin {

// Whether the batch needs the user's attention (a file left alone, failed, gone, or converted
// with cues or lines of text left out, or with lines that may show out of order): its box is
// then a warning rather than a plain completion.
bool NeedsAttention(const BatchSummary& summary);

// Where the result of a source was written, when not over the source itself.
using ResultPathOf = std::function<std::string(const std::string& source)>;

// "Covert All Is Finish", then the counts and the files named under each: among the files
// left alone, how many are in another language; with `resultOf`, the results written beside
// their originals.
QString BatchSummaryText(const BatchSummary& summary, const ResultPathOf& resultOf = {});

}  // namespace velorin
