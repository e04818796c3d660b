// SPDX-License-Identifier: MIT
#include "velorin/subtitle/text_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/screen_order.h"
#include "velorin/subtitle/time_line.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

using namespace std::string_literals;

TEST(IsTimeLine, LooksOnlyAtLengthAndThreePositions) {
  EXPECT_TRUE(IsTimeLine(u"00:00:01,000 --> 00:00:02,500"));
  EXPECT_TRUE(IsTimeLine(u"ab:cd:ef,ghijklmnopqrst"));  // digits are not checked
  EXPECT_TRUE(IsTimeLine(u"00:00:01,000 -->    "));     // exactly 20
  EXPECT_FALSE(IsTimeLine(u"00:00:01,000 -->   "));     // 19
  EXPECT_FALSE(IsTimeLine(u"0:00:01,000 --> 00:00:02,500"));
  EXPECT_FALSE(IsTimeLine(u"00:00:01.000 --> 00:00:02,500"));
  EXPECT_FALSE(IsTimeLine(u" 00:00:01,000 --> 00:00:02,500"));
  EXPECT_FALSE(IsTimeLine(u""));
}

TEST(PrepareTextLine, TrimsControlsAndSpacesThenWidensZeroWidthNonJoiners) {
  EXPECT_EQ(PrepareTextLine(u" \t\x01 ab \r\x1F"), u"ab");
  // The non-joiner is not trimmed; it becomes a space that stays.
  EXPECT_EQ(PrepareTextLine(u"\u200C"), u" ");
  EXPECT_EQ(PrepareTextLine(u" \u200Cmi\u200Cravam\u200C "), u" mi ravam ");
  // Characters that Windows-1256 lacks survive: Farsi yeh, Persian digits, music note, emoji.
  EXPECT_EQ(PrepareTextLine(u"\u06CC\u06F1\u266A\U0001F600\u00A0"),
            u"\u06CC\u06F1\u266A\U0001F600\u00A0");
  EXPECT_EQ(PrepareTextLine(u"  "), u"");
}

// Marks every converted piece, so that the cut between tags and text is visible.
std::u16string Marked(std::u16string_view piece) {
  // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for "[" + string&&.
  std::u16string marked;
  if (piece.empty()) return marked;
  marked += u'[';
  marked += piece;
  marked += u']';
  return marked;
}

TEST(WalkTags, CopiesTagsAndConvertsEachPieceBetweenThem) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"plain", u"[plain]"},
      {u"<i>abc</i> de", u"<i>[abc]</i>[ de]"},
      {u"<i><b>x</b></i>", u"<i><b>[x]</b></i>"},
      {u"a < b", u"[a ][< b]"},          // no '>': the '<' stays in the piece
      {u"<i>abc>def", u"<i>abc>[def]"},  // '>' without '<': copied as the closing tag
      {u"ab>c<i>d", u"[ab>c]<i>[d]"},    // '>' before any '<' is text
      {u"<font color=\"red\">x</font>", u"<font color=\"red\">[x]</font>"},
      {u"x<", u"[x][<]"},
      {u"<", u"[<]"},
      {u"<>", u"<>"},
      {u"a<b>c>d<e", u"[a]<b>[c>d][<e]"},  // the closing part runs to the next '>' only
      {u"", u""},
  };
  for (const auto& [line, expected] : cases) {
    std::u16string out = u"=";  // appends to what is there
    WalkTags(line, Marked, out);
    EXPECT_EQ(out, u"=" + expected)
        << testing::PrintToString(std::string(line.begin(), line.end()));
  }
}

TEST(WalkOverrideBlocks, CopiesBlocksAndWalksTheTagsOfEachSegmentOnItsOwn) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{\\an8}abc", u"{\\an8}[abc]"},
      {u"ab {\\i1}<i>cd</i>{\\i0} ef", u"[ab ]{\\i1}<i>[cd]</i>{\\i0}[ ef]"},
      {u"<i>ab{\\b1}cd</i>", u"<i>[ab]{\\b1}[cd]</i>"},  // a block in the text of a tag
      {u"{\\an8}{\\fs36}", u"{\\an8}{\\fs36}"},
      {u"{\\}", u"{\\}"},
      {u"a{\\b{\\c}d", u"[a]{\\b{\\c}[d]"},  // the block ends at the first '}'
      {u"ab {\\an8 cd", u"[ab {\\an8 cd]"},  // no '}' after "{\": no block
      {u"{\\a}b{\\c", u"{\\a}[b{\\c]"},
      {u"a}b{\\", u"[a}b{\\]"},
      {u"{an8}a{ \\b}", u"[{an8}a{ \\b}]"},  // only "{\" opens a block
      // A block cutting a tag in two: each half is walked as text of its own segment.
      {u"<font c={\\x}>a</font>", u"[<font c=]{\\x}[>a]</font>"},
      {u"", u""},
  };
  for (const auto& [line, expected] : cases) {
    std::u16string out = u"=";
    WalkOverrideBlocks(line, Marked, out);
    EXPECT_EQ(out, u"=" + expected)
        << testing::PrintToString(std::string(line.begin(), line.end()));
  }
  // Without "{\" the line walks exactly as WalkTags walks it.
  for (const std::u16string_view line : {u"<i>abc>def", u"a < b", u"{x}<i>y</i>}"}) {
    std::u16string blocks, tags;
    WalkOverrideBlocks(line, Marked, blocks);
    WalkTags(line, Marked, tags);
    EXPECT_EQ(blocks, tags);
  }
}

TEST(ConvertTextLine, ReverseOnlyLine) {
  const ConvertOptions reverse{.chkReverse = false, .chkJustReverse = true};
  EXPECT_EQ(ConvertTextLine(u"<i>abc</i> de", reverse), u"<i>cba </i>ed  ");
  EXPECT_EQ(ConvertTextLine(u"  \u200C  ", reverse), u"  ");
  EXPECT_EQ(ConvertTextLine(u"\t", reverse), u"");
  // Both options set: reverse only wins.
  EXPECT_EQ(ConvertTextLine(u"ab", {.chkReverse = true, .chkJustReverse = true}), u"ba ");
  EXPECT_EQ(ConvertTextLine(u"{\\an8}ab {\\i1}cd", reverse), u"{\\an8} ba {\\i1}dc ");
}

// A TV line's pieces stand where a right-to-left line draws them, each with the tags that close
// around it; a line whose markup does not close around single pieces keeps text order.
TEST(ConvertTextLine, PiecesBetweenTagsStandInScreenOrder) {
  ConvertOptions tv;
  tv.letters = LetterStyle::kPersian;
  const auto piece = [&tv](std::u16string_view text) { return ConvertText(text, tv); };
  struct Case {
    std::u16string line, screen;
  };
  const Case kCases[] = {
      {u"<i>سلام</i> دنیا", piece(u" دنیا") + u"<i>" + piece(u"سلام") + u"</i>"},
      {u"{\\an8}<i>سلام</i> دنیا",
       u"{\\an8}" + piece(u" دنیا") + u"<i>" + piece(u"سلام") + u"</i>"},
      {u"{\\i1}سلام{\\i0} دنیا", piece(u" دنیا") + u"{\\i1}" + piece(u"سلام") + u"{\\i0}"},
      // Left-to-right pieces keep their order; their spaces next to Persian go to its side.
      {u"به <i>Velorin</i> <b>2</b> خوش",
       piece(u" خوش") + u"<i>Velorin</i> <b>2</b>" + piece(u"به ")},
      {u"من <b> 25</b> سال", piece(u" سال") + u"<b>25 </b>" + piece(u"من ")},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(EncodeUtf8(ConvertTextLine(c.line, tv)), EncodeUtf8(c.screen)) << EncodeUtf8(c.line);
  }
  for (const std::u16string& line :
       {u"<i>سلام <b>دنیا</b></i> خوب"s, u"سلام <i>دنیا"s, u"</i>سلام <b>دنیا</b>"s,
        u"سلام {\\c&H00FF00&}دنیا"s, u"<i>Hello</i> <b>World</b>"s}) {
    EXPECT_EQ(EncodeUtf8(ConvertTextLine(line, tv)),
              EncodeUtf8(ConvertTextLineInTextOrder(line, tv)))
        << EncodeUtf8(line);
  }
}

}  // namespace
}  // namespace velorin
