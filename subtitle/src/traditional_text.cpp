// SPDX-License-Identifier: MIT
#include "velorin/subtitle/traditional_text.h"

#include <algorithm>
#include <vector>

#include "velorin/subtitle/line_bidi.h"
#include "velorin/subtitle/player_marks.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {
namespace {

using T = BidiCharacterType;

T TypeOf(char16_t c) noexcept {
  return UnicodeCharacterDataResolver::GetBidiCharacterType(c);
}

bool IsRtlLetter(char16_t c) noexcept {
  const T t = TypeOf(c);
  return t == T::R || t == T::AL;
}

// A letter or a digit: what stays in place when the ends move.
bool IsCore(char16_t c) noexcept {
  const T t = TypeOf(c);
  return t == T::L || t == T::R || t == T::AL || t == T::EN || t == T::AN;
}

// For each code unit of `line`: true when it is part of an override block or a tag, which a
// player strips before it draws the line.
std::vector<bool> MarkupMask(std::u16string_view line) {
  std::vector<bool> mask(line.size(), false);
  for (std::size_t i = 0; i < line.size();) {
    std::size_t end = std::u16string_view::npos;
    if (line.substr(i).starts_with(u"{\\")) {
      end = line.find(u'}', i + 2);
    } else if (line[i] == u'<') {
      end = line.find(u'>', i + 1);
    }
    if (end == std::u16string_view::npos) {
      ++i;
      continue;
    }
    std::fill(mask.begin() + static_cast<std::ptrdiff_t>(i),
              mask.begin() + static_cast<std::ptrdiff_t>(end + 1), true);
    i = end + 1;
  }
  return mask;
}

std::u16string Visible(std::u16string_view line, const std::vector<bool>& mask) {
  std::u16string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!mask[i]) out += line[i];
  }
  return out;
}

std::u16string Visible(std::u16string_view line) {
  return Visible(line, MarkupMask(line));
}

void AppendMovedGroup(std::u16string& out, std::u16string_view line,
                      const std::vector<std::size_t>& group) {
  for (auto it = group.rbegin(); it != group.rend(); ++it) {
    out += BidiCharacterMirrorResolver::GetBidiCharacterMirror(line[*it]);
  }
}

// The simple move: the characters outside the first and last letter or digit (markup left
// where it stands) go to the other end, in reverse order and mirrored. Its own inverse.
std::u16string MoveEnds(std::u16string_view line) {
  const std::vector<bool> mask = MarkupMask(line);
  std::vector<std::size_t> visible;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!mask[i]) visible.push_back(i);
  }
  std::size_t first = 0, last = visible.size();
  while (first < visible.size() && !IsCore(line[visible[first]])) ++first;
  if (first == visible.size()) return std::u16string(line);
  while (last > first && !IsCore(line[visible[last - 1]])) --last;
  // A point or a vowel sign after the last letter belongs to it (شكراً، בָּטוּחַ), not to the
  // punctuation that follows.
  while (last < visible.size() && TypeOf(line[visible[last]]) == T::NSM) ++last;
  const std::vector<std::size_t> leading(visible.begin(),
                                         visible.begin() + static_cast<std::ptrdiff_t>(first));
  const std::vector<std::size_t> trailing(visible.begin() + static_cast<std::ptrdiff_t>(last),
                                          visible.end());
  if (leading.empty() && trailing.empty()) return std::u16string(line);
  const std::size_t coreBegin = visible[first], coreEnd = visible[last - 1];
  std::u16string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i == coreBegin) AppendMovedGroup(out, line, trailing);
    const bool moved = !mask[i] && (i < coreBegin || i > coreEnd);
    if (!moved) out += line[i];
    if (i == coreEnd) AppendMovedGroup(out, line, leading);
  }
  return out;
}

// The units of `text` by the parity of its levels, in reverse order; the odd ones with their
// ends moved.
std::u16string ReverseUnits(std::u16string_view text, bool rightToLeft) {
  const std::vector<std::uint8_t> levels = LineLevels(text, rightToLeft);
  std::vector<std::u16string> units;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    const bool odd = levels[i] % 2 == 1;
    while (end < text.size() && (levels[end] % 2 == 1) == odd) ++end;
    const std::u16string_view unit = text.substr(i, end - i);
    units.push_back(odd ? MoveEnds(unit) : std::u16string(unit));
    i = end;
  }
  std::u16string out;
  for (auto it = units.rbegin(); it != units.rend(); ++it) out += *it;
  return out;
}

// True when `arranged` drawn left to right shows what `plain` shows right to left.
bool DrawsAlike(std::u16string_view arranged, std::u16string_view plain) {
  return VisualLine(Visible(arranged), false) == VisualLine(Visible(plain), true);
}

// The line with units reversed, when its markup stands only at its ends; else empty.
std::u16string ReversedUnitsLine(std::u16string_view line, bool rightToLeft) {
  const std::size_t lead = LeadingMarkup(line), trail = TrailingMarkup(line);
  const std::u16string_view text = line.substr(lead, line.size() - lead - trail);
  if (text.find(u'<') != std::u16string_view::npos ||
      text.find(u"{\\") != std::u16string_view::npos) {
    return {};
  }
  std::u16string out(line.substr(0, lead));
  out += ReverseUnits(text, rightToLeft);
  out += line.substr(line.size() - trail);
  return out;
}

bool StartsWithEllipsis(std::u16string_view s) noexcept {
  return s.starts_with(u"..") || s.starts_with(u'\u2026');
}
bool EndsWithEllipsis(std::u16string_view s) noexcept {
  return s.ends_with(u"..") || s.ends_with(u'\u2026');
}
bool IsFinalPunctuation(char16_t c) noexcept {
  return c == u'.' || c == u'!' || c == u'?' || c == u',' || c == u':' || c == u';' ||
         c == u'\u060C';
}
bool IsDash(char16_t c) noexcept {
  return c == u'-' || c == u'\u2013' || c == u'\u2014';
}

}  // namespace

std::u16string WithoutMarks(std::u16string_view line) {
  std::u16string out;
  out.reserve(line.size());
  for (const char16_t c : line) {
    const bool mark = c == u'\u200E' || c == u'\u200F' || c == u'\u061C' ||
                      (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
    if (!mark) out += c;
  }
  return out;
}

std::u16string TraditionalLine(std::u16string_view marked, bool* exact) {
  const std::u16string line = WithoutMarks(marked);
  std::u16string moved = MoveEnds(line);
  bool proven = DrawsAlike(moved, line);
  if (!proven) {
    std::u16string reversed = ReversedUnitsLine(line, true);
    if (!reversed.empty() && DrawsAlike(reversed, line)) {
      moved = std::move(reversed);
      proven = true;
    }
  }
  if (exact) *exact = proven;
  return moved;
}

std::u16string LineFromTraditional(std::u16string_view line) {
  std::u16string plain = MoveEnds(line);
  if (DrawsAlike(line, plain)) return plain;
  // The units reversed again, cut as the plain line's levels cut them (the arrangement's own
  // inverse), or as the traditional line's.
  for (const bool rightToLeft : {true, false}) {
    std::u16string reversed = ReversedUnitsLine(line, rightToLeft);
    if (!reversed.empty() && DrawsAlike(line, reversed)) return reversed;
  }
  return plain;
}

LineLook LookOf(std::u16string_view line) noexcept {
  const std::size_t lead = LeadingMarkup(line), trail = TrailingMarkup(line);
  const std::u16string_view text = line.substr(lead, line.size() - lead - trail);
  if (text.empty() || std::none_of(text.begin(), text.end(), IsRtlLetter)) {
    return LineLook::kNeither;
  }
  const bool startEllipsis = StartsWithEllipsis(text), endEllipsis = EndsWithEllipsis(text);
  const bool traditionalStart = !startEllipsis && IsFinalPunctuation(text.front());
  const bool plainStart = IsDash(text.front());
  const bool plainEnd = !endEllipsis && IsFinalPunctuation(text.back());
  const bool traditionalEnd = IsDash(text.back()) && text.size() > 1;
  const bool traditional = traditionalStart || traditionalEnd;
  const bool plain = plainStart || plainEnd;
  if (traditional != plain) return traditional ? LineLook::kTraditional : LineLook::kPlain;
  if (traditional) return LineLook::kNeither;
  return startEllipsis || endEllipsis ? LineLook::kEither : LineLook::kNeither;
}

}  // namespace velorin
