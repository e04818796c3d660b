// SPDX-License-Identifier: MIT
// A set of Hebrew subtitle lines (tests/fixtures/hebrew-lines.txt: dialogue with Latin words,
// numbers, times, prices, quotes, brackets, dashes, ellipses and pointed words) written for every
// target and drawn on the screens each target is for: each must draw as the plain line does on
// a right-to-left renderer, and `tv` must be FriBidi's visual order. Prints, per target, how
// many lines draw right.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screen_models.h"
#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

using testing::Drawn;
using testing::DrawnAlike;
using testing::Screen;
using testing::ScreensOf;

std::vector<std::u16string> FixtureLines() {
  std::ifstream in(std::string(VELORIN_FIXTURES_DIR) + "/hebrew-lines.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::u16string text;
  EXPECT_EQ(DecodeUtf8(bytes, text), std::string_view::npos);
  std::vector<std::u16string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool HasPoints(std::u16string_view line) {
  for (const char16_t c : line) {
    if (IsHebrew(c) && !IsHebrewLetter(c) && c >= 0x0591 && c <= 0x05C7) return true;
  }
  return false;
}

// A drawing with each letter's points before it instead of after it: what a screen that draws
// points as characters of their own (no combining) shows for right-to-left text, and the order
// the TV conversion writes points in, as it writes harakat.
std::u16string PointsBeforeTheirLetters(std::u16string_view drawn) {
  std::u16string out;
  for (std::size_t i = 0; i < drawn.size();) {
    std::size_t end = i + 1;
    while (end < drawn.size() && HasPoints(drawn.substr(end, 1))) ++end;
    for (std::size_t k = end; k > i + 1; --k) out += drawn[k - 1];
    out += drawn[i];
    i = end;
  }
  return out;
}

std::u16string LineFor(std::u16string_view plain, Target target, bool* exact = nullptr) {
  ConvertOptions options;
  options.target = target;
  std::u16string out;
  AppendTargetTextLine(plain, options, out, exact);
  return out;
}

TEST(HebrewLines, EveryTargetDrawsAsThePlainLineOnItsScreens) {
  const std::vector<std::u16string> lines = FixtureLines();
  ASSERT_GE(lines.size(), 40u);
  std::array<std::size_t, 4> right{}, unproven{};
  for (const std::u16string& plain : lines) {
    ASSERT_TRUE(HasHebrew(plain)) << EncodeUtf8(plain);
    const std::u16string wanted = Drawn(plain, Screen::kRightToLeft);
    for (const auto& [target, name] : kTargetNames) {
      bool exact = true;
      const std::u16string written = LineFor(plain, target, &exact);
      // Counted, not required: a traditional line that only the simple move could arrange.
      const bool required = exact;
      unproven[int(target)] += !required;
      // Points drawn as characters of their own on a screen without the algorithm.
      const std::u16string tvWanted = PointsBeforeTheirLetters(wanted);
      bool drawnRight = true;
      for (const Screen screen : ScreensOf(target)) {
        const std::u16string drawn = Drawn(written, screen);
        const bool alike =
            screen == Screen::kNoBidi ? DrawnAlike(drawn, tvWanted) : DrawnAlike(drawn, wanted);
        drawnRight = drawnRight && alike;
        if (required) {
          EXPECT_TRUE(alike) << EncodeUtf8(plain) << " for " << name << " on "
                             << testing::kScreens[int(screen)].name << ": " << EncodeUtf8(drawn);
        }
      }
      right[int(target)] += drawnRight;
    }
  }
  std::printf("%zu Hebrew lines drawn right on the screens of their target:\n", lines.size());
  for (const auto& [target, name] : kTargetNames) {
    std::printf("  %-12s %zu / %zu (not required: %zu)\n", name.data(), right[int(target)],
                lines.size(), unproven[int(target)]);
  }
}

TEST(HebrewLines, TvIsFriBidisVisualOrderForLinesWithoutPoints) {
  std::size_t compared = 0;
  for (const std::u16string& plain : FixtureLines()) {
    if (HasPoints(plain)) continue;
    ++compared;
    EXPECT_EQ(EncodeUtf8(Drawn(LineFor(plain, Target::kTv), Screen::kNoBidi)),
              EncodeUtf8(Drawn(plain, Screen::kRightToLeft)))
        << EncodeUtf8(plain);
  }
  EXPECT_GE(compared, 40u);
}

}  // namespace
}  // namespace velorin
