// SPDX-License-Identifier: MIT
#include "velorin/subtitle/screen_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "velorin/subtitle/script_letters.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {
namespace {

enum class Direction : std::uint8_t { kRight, kLeft, kNeutral };

// The direction of a piece; `script`: it holds Arabic script or Hebrew (HasRightToLeftScript).
Direction DirectionOf(std::u16string_view text, bool script) noexcept {
  if (script) return Direction::kRight;
  bool left = false;
  for (const char16_t c : text) {
    switch (UnicodeCharacterDataResolver::GetBidiCharacterType(c)) {
      case BidiCharacterType::R:
      case BidiCharacterType::AL:
        return Direction::kRight;
      case BidiCharacterType::L:
      case BidiCharacterType::EN:
      case BidiCharacterType::AN:
        left = true;
        break;
      default:
        break;
    }
  }
  return left ? Direction::kLeft : Direction::kNeutral;
}

bool IsOverrideBlock(const LinePiece& part) noexcept {
  return part.markup && part.text.starts_with(u"{\\");
}

// An override block that only turns styles on ({\i1}, {\b1\u1}: `on`) or only off ({\i0},
// {\r}): the pair then works as an opening and a closing tag. Any other block is neither.
bool IsToggleBlock(const LinePiece& part, bool on) noexcept {
  if (!IsOverrideBlock(part) || !part.text.ends_with(u'}')) return false;
  std::u16string_view rest(part.text);
  rest = rest.substr(1, rest.size() - 2);
  bool any = false;
  while (!rest.empty()) {
    if (rest.front() != u'\\') return false;
    rest.remove_prefix(1);
    const std::size_t end = std::min(rest.find(u'\\'), rest.size());
    const std::u16string_view name = rest.substr(0, end);
    rest.remove_prefix(end);
    const bool toggle =
        name.size() == 2 && std::u16string_view(u"ibus").find(name[0]) != std::u16string_view::npos;
    if (on ? !(toggle && name[1] == u'1') : !((toggle && name[1] == u'0') || name == u"r")) {
      return false;
    }
    any = true;
  }
  return any;
}

bool IsClosingTag(const LinePiece& part) noexcept {
  return (part.markup && part.text.starts_with(u"</")) || IsToggleBlock(part, /*on=*/false);
}

bool IsOpeningTag(const LinePiece& part) noexcept {
  if (IsOverrideBlock(part)) return IsToggleBlock(part, /*on=*/true);
  return part.markup && !IsClosingTag(part);
}

struct Unit {
  std::size_t begin = 0, end = 0;  // parts[begin, end)
  std::size_t text = 0;            // its piece of text
  bool script = false;             // the piece holds Arabic script or Hebrew
  Direction direction = Direction::kNeutral;
};

bool IsDigit(char16_t c) noexcept {
  return UnicodeCharacterDataResolver::GetBidiCharacterType(c) == BidiCharacterType::EN;
}

// A character that takes its direction from its neighbours: spaces and punctuation; a currency
// or percent sign next to a digit goes with the number.
bool IsNeutralAt(std::u16string_view text, std::size_t i) noexcept {
  switch (UnicodeCharacterDataResolver::GetBidiCharacterType(text[i])) {
    case BidiCharacterType::WS:
    case BidiCharacterType::ON:
    case BidiCharacterType::S:
    case BidiCharacterType::B:
    case BidiCharacterType::CS:
    case BidiCharacterType::ES:
      return true;
    case BidiCharacterType::ET:
      return !(i > 0 && IsDigit(text[i - 1])) && !(i + 1 < text.size() && IsDigit(text[i + 1]));
    default:
      return false;
  }
}

// `text` as a right-to-left run draws it: reversed, each character mirrored.
void ReverseMirrored(std::u16string_view text, std::u16string& out) {
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    out.push_back(BidiCharacterMirrorResolver::GetBidiCharacterMirror(*it));
  }
}

// A left-to-right piece keeps its order, but the spaces and punctuation at an end that meets a
// right-to-left neighbour belong to the right-to-left text: they move to the other end, reversed
// and mirrored (" 12" after Arabic letters is drawn "12 "). Its own inverse.
void TurnEnds(std::u16string& text, bool before, bool after) {
  std::size_t lead = 0;
  while (before && lead < text.size() && IsNeutralAt(text, lead)) ++lead;
  std::size_t trail = 0;
  while (after && trail < text.size() - lead && IsNeutralAt(text, text.size() - 1 - trail)) {
    ++trail;
  }
  if (lead == 0 && trail == 0) return;
  if (lead == text.size()) {  // nothing but neutrals: one right-to-left run
    std::u16string turned;
    ReverseMirrored(text, turned);
    text = std::move(turned);
    return;
  }
  const std::u16string_view all(text);
  std::u16string turned;
  turned.reserve(text.size());
  ReverseMirrored(all.substr(text.size() - trail), turned);
  turned.append(all.substr(lead, text.size() - lead - trail));
  ReverseMirrored(all.substr(0, lead), turned);
  text = std::move(turned);
}

}  // namespace

bool PutPiecesInScreenOrder(std::vector<LinePiece>& parts) {
  std::size_t front = 0;
  while (front < parts.size() && IsOverrideBlock(parts[front]) && !IsOpeningTag(parts[front])) {
    ++front;
  }

  std::vector<Unit> units;
  bool rightToLeft = false;
  std::size_t begin = front;
  for (std::size_t i = front; i < parts.size(); ++i) {
    if (parts[i].markup) continue;
    // The unit of the piece at i: the opening tags before it, the closing tags after it.
    for (std::size_t j = begin; j < i; ++j) {
      if (!IsOpeningTag(parts[j])) return false;
    }
    std::size_t end = i + 1;
    while (end < parts.size() && IsClosingTag(parts[end])) ++end;
    if (end - (i + 1) != i - begin) return false;
    const bool script = HasRightToLeftScript(parts[i].text);
    rightToLeft = rightToLeft || script;
    units.push_back({begin, end, i, script, DirectionOf(parts[i].text, script)});
    begin = end;
    i = end - 1;
  }
  // Markup after the last unit's closing tags belongs to no unit.
  if (units.size() < 2 || !rightToLeft || begin != parts.size()) return false;

  // Neutral units: left to right between two left-to-right ones, else right to left.
  for (std::size_t u = 0; u < units.size(); ++u) {
    if (units[u].direction != Direction::kNeutral) continue;
    std::size_t next = u;
    while (next < units.size() && units[next].direction == Direction::kNeutral) ++next;
    const bool leftBefore = u > 0 && units[u - 1].direction == Direction::kLeft;
    const bool leftAfter = next < units.size() && units[next].direction == Direction::kLeft;
    const Direction resolved = leftBefore && leftAfter ? Direction::kLeft : Direction::kRight;
    for (std::size_t k = u; k < next; ++k) units[k].direction = resolved;
    u = next - 1;
  }

  // Pieces that the conversion left as they were (no right-to-left letters): a neutral one drawn
  // right to left is turned whole, a left-to-right one at its ends next to right-to-left units.
  for (std::size_t u = 0; u < units.size(); ++u) {
    if (units[u].script) continue;
    std::u16string& text = parts[units[u].text].text;
    if (units[u].direction == Direction::kRight) {
      std::u16string turned;
      ReverseMirrored(text, turned);
      text = std::move(turned);
      continue;
    }
    TurnEnds(text, u == 0 || units[u - 1].direction == Direction::kRight,
             u + 1 == units.size() || units[u + 1].direction == Direction::kRight);
  }

  std::vector<LinePiece> ordered;
  ordered.reserve(parts.size());
  for (std::size_t i = 0; i < front; ++i) ordered.push_back(std::move(parts[i]));
  const auto append = [&](const Unit& unit) {
    for (std::size_t i = unit.begin; i < unit.end; ++i) ordered.push_back(std::move(parts[i]));
  };
  for (std::size_t u = units.size(); u > 0;) {
    --u;
    if (units[u].direction == Direction::kRight) {
      append(units[u]);
      continue;
    }
    std::size_t start = u;
    while (start > 0 && units[start - 1].direction == Direction::kLeft) --start;
    for (std::size_t k = start; k <= u; ++k) append(units[k]);
    u = start;
  }
  parts = std::move(ordered);
  return true;
}

}  // namespace velorin
