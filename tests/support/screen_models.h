// SPDX-License-Identifier: MIT
// What each kind of screen draws for a subtitle line, left to right: the models the tests
// check every target against, and what the picture of the targets is drawn from. Players strip
// tags and override blocks before they draw; the bidirectional algorithm is FriBidi's, the
// shaping its Arabic joining and shaping.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/subtitle/convert_options.h"

namespace velorin::testing {

enum class Screen {
  kNoBidi,       // code points left to right as they are: no reordering, no shaping (old TVs)
  kForcedLtr,    // the algorithm with every line left to right (Plex, Jellyfin, ExoPlayer, mpv)
  kFirstStrong,  // the algorithm, the line's direction from its first strong letter
  kRightToLeft,  // the algorithm with every line right to left (a right-to-left renderer)
};

struct ScreenName {
  Screen screen;
  std::string_view name;
};
inline constexpr std::array<ScreenName, 4> kScreens{{
    {Screen::kNoBidi, "no bidi"},
    {Screen::kForcedLtr, "bidi, left to right"},
    {Screen::kFirstStrong, "bidi, first strong letter"},
    {Screen::kRightToLeft, "right to left"},
}};

// The line without its tags (`<...>`) and override blocks (`{\...}`), as a player shows it.
std::u16string WithoutMarkup(std::u16string_view line);

// What `screen` draws for `line`, left to right. Screens with the algorithm shape Arabic
// letters (presentation forms) and draw no direction marks; a screen without it draws every
// mark as a box (U+25A1).
std::u16string Drawn(std::u16string_view line, Screen screen);

// Two drawings compared as a reader sees them: letter forms folded to their letters, digit
// scripts and the letter variants the conversion's options choose folded (Folded).
bool DrawnAlike(std::u16string_view a, std::u16string_view b);

// The screens each target is written for.
inline std::vector<Screen> ScreensOf(Target target) {
  switch (target) {
    case Target::kTv:
      return {Screen::kNoBidi};
    case Target::kPlayer:
      return {Screen::kForcedLtr, Screen::kFirstStrong, Screen::kRightToLeft};
    case Target::kTraditional:
      return {Screen::kForcedLtr};
    case Target::kPlain:
      return {Screen::kRightToLeft};
  }
  return {};
}

}  // namespace velorin::testing
