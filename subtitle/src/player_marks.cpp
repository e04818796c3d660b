// SPDX-License-Identifier: MIT
#include "velorin/subtitle/player_marks.h"

namespace velorin {
namespace {

// The length of one `{\...}` block or `<...>` tag at the start of `s`, 0 when none.
std::size_t MarkupAtStart(std::u16string_view s) noexcept {
  // A block without its '}' gives 0 and so counts as text.
  if (s.starts_with(u"{\\")) {
    const auto close = s.find(u'}', 2);
    return close == std::u16string_view::npos ? 0 : close + 1;
  }
  if (s.starts_with(u'<')) {
    const auto close = s.find(u'>');
    return close == std::u16string_view::npos ? 0 : close + 1;
  }
  return 0;
}

// The length of one block or tag at the end of `s`, 0 when none.
std::size_t MarkupAtEnd(std::u16string_view s) noexcept {
  if (s.ends_with(u'}')) {
    const auto open = s.rfind(u"{\\");
    // The first '}' after the last "{\" must be the final unit: in "{\i1}a}" it is at 4, not 6, so
    // that end is text.
    if (open != std::u16string_view::npos && s.find(u'}', open) == s.size() - 1) {
      return s.size() - open;
    }
  }
  if (s.ends_with(u'>')) {
    const auto open = s.rfind(u'<');
    if (open != std::u16string_view::npos) return s.size() - open;
  }
  return 0;
}

// U+200F is in both sets, so UnmarkedLine strips it from either end.
bool IsOpener(char16_t c) noexcept {
  return c == u'\u200F' || c == u'\u061C' || c == u'\u202B' || c == u'\u202E' || c == u'\u2067';
}

bool IsCloser(char16_t c) noexcept {
  return c == u'\u202C' || c == u'\u2069' || c == u'\u200F';
}

}  // namespace

// Adds up blocks and tags in any mix: "<i>{\an8}Hi" gives 3, then 6, so 9.
std::size_t LeadingMarkup(std::u16string_view line) noexcept {
  std::size_t n = 0;
  while (const std::size_t m = MarkupAtStart(line.substr(n))) n += m;
  return n;
}

std::size_t TrailingMarkup(std::u16string_view line) noexcept {
  // Searching only past the leading markup keeps a line made of nothing but tags from being
  // counted twice. So lead + trail never exceeds the line's size, and the subtractions in the
  // callers cannot wrap around.
  std::u16string_view rest = line.substr(LeadingMarkup(line));
  std::size_t n = 0;
  while (const std::size_t m = MarkupAtEnd(rest.substr(0, rest.size() - n))) n += m;
  return n;
}

// The marks go inside the outer markup: "<i>abc</i>" keeps its tags at both ends, with the mark
// and embedding before "abc" and the pop after it.
std::u16string MarkedForPlayers(std::u16string_view line) {
  const std::size_t lead = LeadingMarkup(line);
  const std::size_t trail = TrailingMarkup(line);
  std::u16string out;
  // Three more units for the three added marks.
  out.reserve(line.size() + 3);
  out += line.substr(0, lead);
  out += kRightToLeftMark;
  out += kRightToLeftEmbedding;
  out += line.substr(lead, line.size() - lead - trail);
  out += kPopDirectionalFormatting;
  out += line.substr(line.size() - trail);
  return out;
}

std::optional<std::u16string> UnmarkedLine(std::u16string_view line) {
  const std::size_t lead = LeadingMarkup(line);
  const std::size_t trail = TrailingMarkup(line);
  std::u16string_view text = line.substr(lead, line.size() - lead - trail);
  // Without an opener right after the leading markup the line counts as unmarked, even if a closer
  // ends it.
  if (text.empty() || !IsOpener(text.front())) return std::nullopt;
  while (!text.empty() && IsOpener(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsCloser(text.back())) text.remove_suffix(1);
  // Whole runs of marks are gone from both ends by now, while marks further inside stay. A line of
  // marks alone leaves just its markup.
  std::u16string out;
  out.reserve(line.size());
  out += line.substr(0, lead);
  out += text;
  out += line.substr(line.size() - trail);
  return out;
}

}  // namespace velorin
