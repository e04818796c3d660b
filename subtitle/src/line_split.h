// SPDX-License-Identifier: MIT
// How a SubRip text line splits into tags, override blocks and the text between them, as
// templates so that the walks that convert pieces and the walk that lists parts share one rule.
#pragma once

#include <string_view>

namespace velorin {

// The first `n` units and the rest; n == npos (not found) takes everything.
inline std::u16string_view TakeFront(std::u16string_view& s, std::size_t n) noexcept {
  const auto front = s.substr(0, n);
  s.remove_prefix(front.size());
  return front;
}

// Calls `text` for each piece and `tag` for each tag, in order (either may be empty); the rule
// is WalkTags'.
template <typename OnText, typename OnTag>
void SplitTags(std::u16string_view s, OnText&& text, OnTag&& tag) {
  constexpr auto npos = std::u16string_view::npos;
  std::size_t open;
  while ((open = s.find(u'<')) != npos) {
    if (open > 0) text(TakeFront(s, open));
    // Opening tag: up to and including the first '>', or nothing when there is none.
    const auto close = s.find(u'>');
    tag(TakeFront(s, close == npos ? 0 : close + 1));
    if (s.find(u'>') == npos) {
      text(s);  // a '<' without a '>' after it stays in the piece
      return;
    }
    // Middle: up to the next '<' (nothing when there is none); closing tag: up to and
    // including the next '>', or nothing.
    const auto next = s.find(u'<');
    text(TakeFront(s, next == npos ? 0 : next));
    const auto closeEnd = s.find(u'>');
    tag(TakeFront(s, closeEnd == npos ? 0 : closeEnd + 1));
  }
  if (!s.empty()) text(s);
}

// The same around override blocks ("{\" up to '}'); the rule is WalkOverrideBlocks'.
template <typename OnText, typename OnMarkup>
void SplitOverrideBlocks(std::u16string_view s, OnText&& text, OnMarkup&& markup) {
  constexpr auto npos = std::u16string_view::npos;
  std::size_t open;
  while ((open = s.find(u"{\\")) != npos) {
    const auto close = s.find(u'}', open + 2);
    if (close == npos) break;  // no '}' after it: no block here, nor further on
    SplitTags(s.substr(0, open), text, markup);
    markup(s.substr(open, close + 1 - open));
    s.remove_prefix(close + 1);
  }
  SplitTags(s, text, markup);
}

}  // namespace velorin
