// SPDX-License-Identifier: MIT
#include "screen_models.h"

#include <fribidi.h>

#include <vector>

#include "folded_text.h"

namespace velorin::testing {
namespace {

bool IsMark(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// Reorders by the Unicode bidi algorithm through FriBidi, one UTF-16 unit per character; an empty
// line skips the call and comes back empty.
std::u16string Bidi(std::u16string_view line, FriBidiParType direction) {
  std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(logical.size() + 1);
  FriBidiParType base = direction;
  if (!logical.empty() &&
      !fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &base,
                       visual.data(), nullptr, nullptr, nullptr)) {
    return u"<fribidi failed>";
  }
  std::u16string out;
  for (std::size_t i = 0; i < logical.size(); ++i) {
    // Shaping leaves U+FEFF where a lam-alef ligature swallowed a letter; it is dropped with the
    // marks, which take no room on screen.
    if (!IsMark(visual[i]) && visual[i] != 0xFEFF) out.push_back(static_cast<char16_t>(visual[i]));
  }
  return out;
}

}  // namespace

std::u16string WithoutMarkup(std::u16string_view line) {
  std::u16string out;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t end = std::u16string_view::npos;
    if (line.substr(i).starts_with(u"{\\")) {
      end = line.find(u'}', i + 2);
    } else if (line[i] == u'<') {
      end = line.find(u'>', i + 1);
    }
    // An opener with no closer is kept as text: "a<b>c" gives "ac", but "a<b" stays whole.
    if (end == std::u16string_view::npos) {
      out += line[i++];
    } else {
      i = end + 1;
    }
  }
  return out;
}

std::u16string Drawn(std::u16string_view line, Screen screen) {
  // Markup goes first, or the Latin "i" of "<i>" would be the first strong letter and set the
  // line's direction.
  const std::u16string text = WithoutMarkup(line);
  switch (screen) {
    case Screen::kNoBidi: {
      std::u16string out = text;
      for (char16_t& c : out) {
        // Without bidi a mark shows as a box, and Folded keeps the box, so DrawnAlike sees a stray
        // mark as a difference.
        if (IsMark(c)) c = u'\u25A1';
      }
      return out;
    }
    case Screen::kForcedLtr:
      return Bidi(text, FRIBIDI_PAR_LTR);
    case Screen::kFirstStrong:
      return Bidi(text, FRIBIDI_PAR_ON);
    case Screen::kRightToLeft:
      return Bidi(text, FRIBIDI_PAR_RTL);
  }
  return text;
}

// Folding makes digit styles, yeh and kaf variants, and half-space against space count as alike.
bool DrawnAlike(std::u16string_view a, std::u16string_view b) {
  return Folded(a) == Folded(b);
}

}  // namespace velorin::testing
