// SPDX-License-Identifier: MIT
#include "velorin/subtitle/line_bidi.h"

#include <algorithm>

#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {
namespace {

using T = BidiCharacterType;

bool IsNeutral(T t) noexcept {
  return t == T::B || t == T::S || t == T::WS || t == T::ON || t == T::BN;
}

// The direction a resolved type counts as for the neutrals: L, R, or neither (ON).
T StrongOf(T t) noexcept {
  if (t == T::L) return T::L;
  if (t == T::R || t == T::EN || t == T::AN) return T::R;
  return T::ON;
}

}  // namespace

std::vector<std::uint8_t> LineLevels(std::u16string_view text, bool rightToLeft) {
  const std::size_t n = text.size();
  const T edge = rightToLeft ? T::R : T::L;
  std::vector<T> types(n);
  for (std::size_t i = 0; i < n; ++i) {
    T t = UnicodeCharacterDataResolver::GetBidiCharacterType(text[i]);
    // Explicit controls play no part here: they are ignored as the algorithm ignores them.
    if (t == T::LRE || t == T::LRO || t == T::RLE || t == T::RLO || t == T::PDF) t = T::BN;
    types[i] = t;
  }
  // W1: a mark takes the type of what it follows.
  for (std::size_t i = 0; i < n; ++i) {
    if (types[i] == T::NSM) types[i] = i == 0 ? edge : types[i - 1];
  }
  // W2, W3: European digits after Arabic letters are Arabic digits; Arabic letters are R.
  T strong = edge;
  for (T& t : types) {
    if (t == T::L || t == T::R || t == T::AL) strong = t;
    if (t == T::EN && strong == T::AL) t = T::AN;
  }
  for (T& t : types) {
    if (t == T::AL) t = T::R;
  }
  // W4: one separator between two numbers of a kind.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const T a = types[i - 1], b = types[i + 1];
    if (types[i] == T::ES && a == T::EN && b == T::EN) types[i] = T::EN;
    if (types[i] == T::CS && a == b && (a == T::EN || a == T::AN)) types[i] = a;
  }
  // W5: terminators next to European numbers.
  for (std::size_t i = 0; i < n;) {
    if (types[i] != T::ET) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && types[end] == T::ET) ++end;
    const bool number = (i > 0 && types[i - 1] == T::EN) || (end < n && types[end] == T::EN);
    if (number)
      std::fill(types.begin() + static_cast<std::ptrdiff_t>(i),
                types.begin() + static_cast<std::ptrdiff_t>(end), T::EN);
    i = end;
  }
  // W6, W7.
  strong = edge;
  for (T& t : types) {
    if (t == T::ES || t == T::ET || t == T::CS) t = T::ON;
    if (t == T::L || t == T::R) strong = t;
    if (t == T::EN && strong == T::L) t = T::L;
  }
  // N1, N2: a run of neutrals between two of one direction takes it, else the paragraph's.
  for (std::size_t i = 0; i < n;) {
    if (!IsNeutral(types[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && IsNeutral(types[end])) ++end;
    const T before = i == 0 ? edge : StrongOf(types[i - 1]);
    const T after = end == n ? edge : StrongOf(types[end]);
    const T resolved = before == after ? before : edge;
    std::fill(types.begin() + static_cast<std::ptrdiff_t>(i),
              types.begin() + static_cast<std::ptrdiff_t>(end), resolved);
    i = end;
  }
  // I1, I2.
  const std::uint8_t base = rightToLeft ? 1 : 0;
  std::vector<std::uint8_t> levels(n, base);
  for (std::size_t i = 0; i < n; ++i) {
    const T t = types[i];
    if (base == 0) {
      if (t == T::R) levels[i] = 1;
      if (t == T::EN || t == T::AN) levels[i] = 2;
    } else if (t == T::L || t == T::EN || t == T::AN) {
      levels[i] = 2;
    }
  }
  // L1: whitespace at the end of the line.
  for (std::size_t i = n; i > 0; --i) {
    const T t = UnicodeCharacterDataResolver::GetBidiCharacterType(text[i - 1]);
    if (t != T::WS && t != T::S && t != T::BN && t != T::LRE && t != T::RLE && t != T::PDF &&
        t != T::LRO && t != T::RLO) {
      break;
    }
    levels[i - 1] = base;
  }
  return levels;
}

std::u16string VisualLine(std::u16string_view text, bool rightToLeft) {
  const std::vector<std::uint8_t> levels = LineLevels(text, rightToLeft);
  std::u16string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (levels[i] % 2 == 1) out[i] = BidiCharacterMirrorResolver::GetBidiCharacterMirror(out[i]);
  }
  std::vector<std::uint8_t> order = levels;
  const std::uint8_t highest = order.empty() ? 0 : *std::max_element(order.begin(), order.end());
  // L2: from the highest level down to the lowest odd one, reverse every run at or above it.
  for (int level = highest; level >= 1; --level) {
    for (std::size_t i = 0; i < out.size();) {
      if (order[i] < level) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < out.size() && order[end] >= level) ++end;
      std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                   out.begin() + static_cast<std::ptrdiff_t>(end));
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                   order.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
  return out;
}

}  // namespace velorin
