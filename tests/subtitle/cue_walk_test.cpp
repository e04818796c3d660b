// SPDX-License-Identifier: MIT
#include "velorin/subtitle/cue_walk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "velorin/subtitle/source_lines.h"

namespace velorin {
namespace {

using namespace std::string_literals;

std::vector<std::u16string> Lines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  for (SourceLines s(text); !s.AtEnd(); s.Consume()) lines.emplace_back(s.Head());
  return lines;
}

TEST(SourceLines, SplitsAtCrLfAndCrLfUpToTheFirstNul) {
  using L = std::vector<std::u16string>;
  EXPECT_EQ(Lines(u""), L{});
  EXPECT_EQ(Lines(u"a"), L{u"a"});
  EXPECT_EQ(Lines(u"a\n"), L{u"a"});  // a final break makes no empty line
  EXPECT_EQ(Lines(u"a\r\n\r\n"), (L{u"a", u""}));
  EXPECT_EQ(Lines(u"a\rb\nc\r\nd"), (L{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(Lines(u"a\n\rb"), (L{u"a", u"", u"b"}));  // LF CR is two breaks
  EXPECT_EQ(Lines(u"\r\r"), (L{u"", u""}));
  EXPECT_EQ(Lines(u"a\nb\0c\nd"s), (L{u"a", u"b"}));
  EXPECT_EQ(Lines(u"\0a"s), L{});
}

// Breaks and NULs are looked for several units at a time: at every place of a long line, among
// units whose bytes look like them (U+0A0D, U+0D0A, U+0D00, U+010D).
TEST(SourceLines, FindsBreaksAndNulAtEveryPlaceOfALongLine) {
  using L = std::vector<std::u16string>;
  const std::u16string lookalikes = u"\u0A0D\u0D0A\u0D00\u010Da\u0A0D\u0D0A\u0D00\u010Db\u0A0D";
  for (std::size_t at = 0; at < lookalikes.size(); ++at) {
    for (const char16_t mark : {u'\r', u'\n', u'\0'}) {
      std::u16string line = lookalikes;
      line[at] = mark;
      const std::u16string head = lookalikes.substr(0, at), tail = lookalikes.substr(at + 1);
      L expected;
      if (mark == u'\0') {
        if (at > 0) expected = {head};
      } else {
        expected = {head};
        if (!tail.empty()) expected.push_back(tail);
      }
      EXPECT_EQ(Lines(line), expected) << "at " << at << " unit " << int(mark);
    }
  }
  EXPECT_EQ(Lines(lookalikes), L{lookalikes});
}

// Upper-cases a line, and fails on lines that say "boom".
void Upper(std::u16string_view line, std::u16string& out) {
  if (line.find(u"boom") != std::u16string_view::npos) {
    out += u"partial";  // must not reach the output
    throw std::runtime_error("engine failure");
  }
  for (char16_t c : line) out.push_back(c >= u'a' && c <= u'z' ? c - 32 : c);
}

std::u16string Walk(std::u16string_view text) {
  std::u16string out;
  WalkCues(text, Upper, out);
  return out;
}

constexpr std::u16string_view kT1 = u"00:00:01,000 --> 00:00:02,000";
constexpr std::u16string_view kT2 = u"00:00:03,000 --> 00:00:04,000";
constexpr std::u16string_view kT3 = u"00:00:05,000 --> 00:00:06,000";

std::u16string Join(std::initializer_list<std::u16string_view> lines, std::u16string_view sep) {
  std::u16string text;
  for (auto line : lines) (text += line) += sep;
  return text;
}

TEST(WalkCues, NoTimingLineGivesNothing) {
  EXPECT_EQ(Walk(u""), u"");
  EXPECT_EQ(Walk(u"1\nhello\n\n2\nworld\n"), u"");
}

TEST(WalkCues, FailedLineEndsItsCueWithoutSeparatorAndUsesUpTheNumber) {
  const std::u16string text = Join({u"5", kT1, u"one", u"boom", u"lost", u"", u"6", kT2, u"two",
                                    u"", u"7", kT3, u"boom", u"", u"8", kT1, u"three"},
                                   u"\n");
  // Pass 1 fails on its second text line: "1", the timing line and "ONE" stay, no separator
  // follows, and pass 2 drops the rest of that cue. Pass 3 fails on its first text line.
  EXPECT_EQ(Walk(text),
            Join({u"1", kT1, u"ONE", u"2", kT2, u"TWO", u"", u"3", kT3, u"4", kT1, u"THREE", u""},
                 u"\r\n"));
}

TEST(WalkCues, TimingLineInsideTextIsTextAndBlankLinesEndCues) {
  const std::u16string text =
      Join({u"junk", kT1, u"a", kT2, u"b", u" \t", u"dropped", u"", u"", kT3, u"", kT1, u"\u200C"},
           u"\r\n");
  EXPECT_EQ(
      Walk(text),
      Join({u"1", kT1, u"A", kT2, u"B", u"", u"2", kT3, u"", u"3", kT1, u"\u200C", u""}, u"\r\n"));
}

// Lines the walk leaves out are counted, so that nothing vanishes without a word: text before
// the first cue, after a blank line in a cue, after the last cue, and the rest of a failed cue.
// Blank lines and cue numbers are no loss; the text of a cue whose timing line was not
// recognised is told by that count alone.
TEST(WalkCues, CountsTheLinesItLeavesOut) {
  constexpr std::u16string_view kBadTiming = u"0:00:01,000 --> 0:00:02,000";
  const struct {
    const char* what;
    std::u16string text;
    std::size_t timing, textLines;
  } cases[] = {
      {"a whole cue", Join({u"1", kT1, u"a", u"b"}, u"\n"), 0, 0},
      {"text before the first cue", Join({u"Title", u"by Ali", u"", u"1", kT1, u"a"}, u"\n"), 0, 2},
      {"text after a blank line in a cue",
       Join({u"1", kT1, u"a", u"", u"more", u"", u"2", kT2, u"b"}, u"\r\n"), 0, 1},
      {"text after the last cue", Join({u"1", kT1, u"a", u"", u"The End"}, u"\r"), 0, 1},
      {"numbers and blank lines",
       Join({u"7", u" \t", u"", u"8", kT1, u"a", u"", u" 9 ", kT2}, u"\n"), 0, 0},
      {"a cue with a timing line not recognised",
       Join({u"1", kBadTiming, u"a", u"b", u"", u"2", kT2, u"c"}, u"\n"), 1, 0},
      {"text after that cue's blank line",
       Join({kBadTiming, u"a", u"", u"stray", u"", kT1, u"b"}, u"\n"), 1, 1},
      {"the failing line and the rest of its cue",
       Join({u"1", kT1, u"ok", u"boom", u"after", u"", u"2", kT2, u"b"}, u"\n"), 0, 2},
      {"no cue at all", u"hello\nworld\n", 0, 2},
  };
  for (const auto& c : cases) {
    std::u16string out;
    const CueWalkStats stats = WalkCues(c.text, Upper, out);
    EXPECT_EQ(stats.skippedTimingLines, c.timing) << c.what;
    EXPECT_EQ(stats.skippedTextLines, c.textLines) << c.what;
  }
}

}  // namespace
}  // namespace velorin
