// SPDX-License-Identifier: MIT
// Telling Hebrew text in visual order (what the conversion writes for screens without
// right-to-left support) from Hebrew in logical order. Hebrew has no presentation forms, but five
// letters have a form of their own at the end of a word (ך ם ן ף ץ): in logical order it stands
// last in its word, in visual order first.
#pragma once

#include <cstddef>
#include <string_view>

namespace velorin {

struct HebrewOrderEvidence {
  std::size_t logical = 0;  // words of two Hebrew letters or more ending with a final form
  std::size_t visual = 0;   // such words beginning with one
};
HebrewOrderEvidence CountHebrewOrder(std::u16string_view text) noexcept;

// The least visual evidence, and the least ratio of visual to logical evidence, for text to be
// taken as visual Hebrew. Real logical Hebrew begins a word with a final form only in a few
// borrowed words and abbreviations; every word of a visual text that has a final form shows it.
inline constexpr std::size_t kVisualHebrewMinimumWords = 3;
inline constexpr std::size_t kVisualHebrewRatio = 4;

// Visual Hebrew: at least kVisualHebrewMinimumWords words begin with a final form, and
// kVisualHebrewRatio times as many as end with one.
bool IsVisualHebrew(std::u16string_view text) noexcept;

}  // namespace velorin
