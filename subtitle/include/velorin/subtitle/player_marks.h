// SPDX-License-Identifier: MIT
// The direction marks that make a subtitle line right to left on players that run the
// bidirectional algorithm: written around the text of a line, found and removed when read.
//
// The marks: RLM RLE at the start of the line's text (after its leading tags and override
// blocks, so that `{\an8}` and `<i>` still open the line), PDF at its end (before its closing
// tags). RLE ... PDF puts the whole text into a right-to-left embedding, which every version of
// the algorithm honours (isolates, RLI ... PDI, are unknown to older players); inside it the
// text draws as on a right-to-left renderer whatever direction the paragraph takes. The RLM
// in front is a strong right-to-left character outside the embedding: players that choose the
// paragraph's direction from its first strong letter choose right to left even when the text
// starts with a Latin word or a number, so a long line wraps and aligns as right-to-left text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velorin {

inline constexpr char16_t kRightToLeftMark = u'\u200F';
inline constexpr char16_t kRightToLeftEmbedding = u'\u202B';
inline constexpr char16_t kPopDirectionalFormatting = u'\u202C';

// The length of the markup (`{\...}` blocks and `<...>` tags) a line starts with.
std::size_t LeadingMarkup(std::u16string_view line) noexcept;
// The length of the markup a line ends with (none of it inside the leading markup).
std::size_t TrailingMarkup(std::u16string_view line) noexcept;

// A prepared line with the marks around its text; its text must hold a right-to-left letter
// (the caller leaves other lines as they are).
std::u16string MarkedForPlayers(std::u16string_view line);

// The text of a line marked for players without its marks: the right-to-left marks and
// openers (RLM, ALM, RLE, RLO, RLI) its text starts with and the closers (PDF, PDI, RLM) it
// ends with. nullopt when its text starts with none of the openers.
std::optional<std::u16string> UnmarkedLine(std::u16string_view line);

}  // namespace velorin
