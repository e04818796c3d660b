// SPDX-License-Identifier: MIT
#include "velorin/subtitle/text_line.h"

#include <algorithm>

#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/script_letters.h"

namespace velorin {
namespace {

std::u16string_view Trimmed(std::u16string_view s) noexcept {
  std::size_t begin = 0, end = s.size();
  while (begin < end && s[begin] <= u' ') ++begin;
  while (end > begin && s[end - 1] <= u' ') --end;
  return s.substr(begin, end - begin);
}

// The first `n` units and the rest; n == npos (not found) takes everything.
std::u16string_view TakeFront(std::u16string_view& s, std::size_t n) noexcept {
  const auto front = s.substr(0, n);
  s.remove_prefix(front.size());
  return front;
}

}  // namespace

std::u16string PrepareTextLine(std::u16string_view line) {
  std::u16string prepared(Trimmed(line));
  std::replace(prepared.begin(), prepared.end(), u'\u200C', u' ');
  return prepared;
}

void WalkTags(std::u16string_view s, const PieceConverter& convert, std::u16string& out) {
  constexpr auto npos = std::u16string_view::npos;
  std::size_t open;
  while ((open = s.find(u'<')) != npos) {
    if (open > 0) out += convert(TakeFront(s, open));
    // Opening tag: up to and including the first '>', or nothing when there is none.
    const auto close = s.find(u'>');
    out += TakeFront(s, close == npos ? 0 : close + 1);
    if (s.find(u'>') == npos) {
      out += convert(s);  // a '<' without a '>' after it stays in the piece
      return;
    }
    // Middle: up to the next '<' (nothing when there is none); closing tag: up to and
    // including the next '>', or nothing.
    const auto next = s.find(u'<');
    out += convert(TakeFront(s, next == npos ? 0 : next));
    const auto closeEnd = s.find(u'>');
    out += TakeFront(s, closeEnd == npos ? 0 : closeEnd + 1);
  }
  if (!s.empty()) out += convert(s);
}

void WalkOverrideBlocks(std::u16string_view s, const PieceConverter& convert, std::u16string& out) {
  constexpr auto npos = std::u16string_view::npos;
  std::size_t open;
  while ((open = s.find(u"{\\")) != npos) {
    const auto close = s.find(u'}', open + 2);
    if (close == npos) break;  // no '}' after it: no block here, nor further on
    WalkTags(s.substr(0, open), convert, out);
    out += s.substr(open, close + 1 - open);
    s.remove_prefix(close + 1);
  }
  WalkTags(s, convert, out);
}

void AppendConvertedTextLine(std::u16string_view line, const ConvertOptions& chosen,
                             std::u16string& out) {
  const std::u16string prepared = PrepareTextLine(line);
  const ConvertOptions options = WithLettersOf(prepared, chosen);
  WalkOverrideBlocks(
      prepared, [&options](std::u16string_view piece) { return ConvertText(piece, options); }, out);
}

std::u16string ConvertTextLine(std::u16string_view line, const ConvertOptions& options) {
  std::u16string out;
  AppendConvertedTextLine(line, options, out);
  return out;
}

}  // namespace velorin
