// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

using namespace std::string_literals;

std::string Repeat(std::string_view unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

std::string Utf8Error(std::string_view bytes) {
  try {
    DecodeSubtitleText(bytes, "x.srt");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

TEST(Utf8, StrictDecodingRefusesEveryMalformedForm) {
  const std::string invalid[] = {
      "\xC0\x80",            // overlong U+0000
      "\xC1\xBF",            // overlong two-byte
      "\xE0\x9F\xBF",        // overlong three-byte
      "\xF0\x8F\xBF\xBF",    // overlong four-byte
      "\xED\xA0\x80",        // encoded high surrogate
      "\xED\xBF\xBF",        // encoded low surrogate
      "\xF4\x90\x80\x80",    // above U+10FFFF
      "\xF5\x80\x80\x80",    // lead byte beyond the range
      "\xE2\x82",            // truncated at the end
      "\xE2\x28\xA1",        // bad continuation
      "\x80",                // stray continuation
      "\xFF",                //
      "ok\0then \xE2\x82"s,  // after a U+0000 still counts
  };
  for (const std::string& bytes : invalid) {
    std::u16string out;
    EXPECT_NE(DecodeUtf8(bytes, out), std::string_view::npos) << testing::PrintToString(bytes);
  }
}

TEST(Utf8, DecodesBoundariesAndSupplementaryCharacters) {
  std::u16string out;
  ASSERT_EQ(DecodeUtf8("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"
                       "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\xF0\x9F\x98\x80"s,
                       out),
            std::string_view::npos);
  EXPECT_EQ(out, u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF\U0001F600");
}

TEST(Utf8, EncodingKeepsPairsAndReplacesLoneSurrogates) {
  EXPECT_EQ(EncodeUtf8(u"a\u06CC\U0001F600"), "a\xDB\x8C\xF0\x9F\x98\x80");
  const std::u16string lone = {0xDE00, u'x', 0xD83D};
  EXPECT_EQ(EncodeUtf8(lone), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(DecodeSubtitleText, ChoosesTheEncodingByMarkOrContent) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF\xD8\xB3 \xDB\x8C", u"\u0633 \u06CC"},       // UTF-8 with mark
      {"\xD8\xB3 \xDB\x8C", u"\u0633 \u06CC"},                   // UTF-8 without mark
      {"\xFF\xFE\x33\x06\x20\x00\x00\xD8"s, u"\u0633 \xD800"s},  // UTF-16 LE, lone surrogate kept
      {"\xFE\xFF\x06\x33\x00\x20"s, u"\u0633 "},                 // UTF-16 BE
      {"\xD3 \x98\x81", u"\u0633 \u06A9\u067E"},                 // not UTF-8: Windows-1256
      {"plain", u"plain"},                                       // ASCII
      {"\xEF\xBB\xBF", u""},                                     // the mark alone
      {"", u""},
      // The marks are tested in order; FF FE wins over a following 00 00.
      {"\xFF\xFE\x00\x00"s, u"\0"s},
      // Without a mark a U+0000 does not stop the validity test: invalid bytes after it make
      // the whole file Windows-1256.
      {"\xD8\xB3\0\xFF"s, u"\u0637\u00B3\0\u06D2"s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeSubtitleText(c.bytes, "x.srt"), c.text) << testing::PrintToString(c.bytes);
  }
}

// UTF-16 without a mark: a subtitle's first lines are ASCII, so every other byte is zero.
TEST(DecodeSubtitleText, RecognisesUtf16WithoutMark) {
  const std::u16string text = u"1\r\n00:00:01,000 --> 00:00:02,000\r\n\u0633\u0644\u0627\u0645\r\n";
  std::string le, be;
  for (const char16_t c : text) {
    le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  SourceEncoding encoding{};
  EXPECT_EQ(DecodeSubtitleText(le, "x", &encoding), text);
  EXPECT_EQ(encoding, SourceEncoding::Utf16Le);
  EXPECT_EQ(DecodeSubtitleText(be, "x", &encoding), text);
  EXPECT_EQ(encoding, SourceEncoding::Utf16Be);
  // An odd length, or zeros in both positions, is no UTF-16.
  DecodeSubtitleText(le + "x", "x", &encoding);
  EXPECT_EQ(encoding, SourceEncoding::Utf8);
  DecodeSubtitleText(std::string(64, '\0'), "x", &encoding);
  EXPECT_EQ(encoding, SourceEncoding::Utf8);
}

TEST(DecodeSubtitleText, FailsOnBadMarkedBodiesNamingTheFile) {
  EXPECT_EQ(Utf8Error("\xEF\xBB\xBFok\xC0\x80"),
            "Cannot read file \"x.srt\". The text is not valid UTF-8 (invalid byte sequence at "
            "byte 5)");
  EXPECT_NE(Utf8Error("\xEF\xBB\xBF"
                      "a\0\xFF"s)
                .find("not valid UTF-8"),
            std::string::npos);
  // Mostly invalid behind the mark: not repaired but refused, at the first invalid byte.
  EXPECT_EQ(Utf8Error("\xEF\xBB\xBF" + Repeat("\xD8\xB3", 98) + "\xE9"),
            "Cannot read file \"x.srt\". The text is not valid UTF-8 (invalid byte sequence at "
            "byte 199)");
}

// Persian letters in UTF-8, `count` of them, each a valid two-byte sequence.
std::string Utf8Letters(int count) {
  return Repeat("\xD8\xB3", count);
}

// A few invalid bytes in overwhelmingly valid UTF-8 become U+FFFD each, counted with the
// first one's file offset; below the share, or in plain Windows-1256, the file is Windows-1256.
// A UTF-16 file with a mark keeps its text when a stray last byte makes its length odd.
TEST(DecodeSubtitleText, ReplacesAFewInvalidBytesAndCountsThem) {
  const std::string s99 = Utf8Letters(99);
  const struct {
    const char* what;
    std::string bytes;
    SourceEncoding encoding;
    std::size_t invalid, first;
    std::u16string tail;  // the end of the decoded text
  } cases[] = {
      {"one stray byte in 99 letters", "1\n" + s99 + "\xE9\n", SourceEncoding::Utf8, 1, 200,
       u"\u0633\uFFFD\n"},
      {"the same behind a mark", "\xEF\xBB\xBF" + s99 + "\xE9", SourceEncoding::Utf8Mark, 1, 201,
       u"\u0633\uFFFD"},
      {"a truncated sequence: one per byte", s99 + s99 + "\xE2\x82" + "a", SourceEncoding::Utf8, 2,
       396, u"\uFFFD\uFFFDa"},
      {"a stray continuation byte first", "\x80" + s99, SourceEncoding::Utf8, 1, 0, u"\u0633"},
      {"one stray byte in 98 letters", Utf8Letters(98) + "\xE9", SourceEncoding::Windows1256, 0, 0,
       u"\u0637\u00B3\u00E9"},
      // Windows-1256 Persian: some pairs happen to be valid UTF-8 (beh + gaf), most are not.
      {"plain Windows-1256", Repeat("\xC8\x90\xE6 \xD3\xE1\xC7\xE3 ", 60),
       SourceEncoding::Windows1256, 0, 0, u"\u0633\u0644\u0627\u0645 "},
      {"UTF-16 LE, mark, stray last byte", "\xFF\xFE\x33\x06\n\0x"s, SourceEncoding::Utf16LeMark, 1,
       6, u"\u0633\n\uFFFD"},
      {"UTF-16 BE, mark, stray last byte", "\xFE\xFF\x06\x33x"s, SourceEncoding::Utf16BeMark, 1, 4,
       u"\u0633\uFFFD"},
      {"UTF-16 LE, mark, even", "\xFF\xFE\x33\x06"s, SourceEncoding::Utf16LeMark, 0, 0, u"\u0633"},
  };
  for (const auto& c : cases) {
    SourceDecoding decoding;
    const std::u16string text = DecodeSubtitleText(c.bytes, "x.srt", decoding);
    EXPECT_EQ(decoding.encoding, c.encoding) << c.what;
    EXPECT_EQ(decoding.invalidBytes, c.invalid) << c.what;
    EXPECT_EQ(decoding.firstInvalidByte, c.first) << c.what;
    EXPECT_TRUE(text.ends_with(c.tail)) << c.what;
  }
}

// UTF-16 LE or BE without a mark whose first line is Persian text, before any ASCII number or
// timing line: its spaces and line breaks are enough.
TEST(DecodeSubtitleText, RecognisesUtf16WithoutMarkStartingWithPersian) {
  const std::u16string title =
      u"\u062A\u0631\u062C\u0645\u0647 \u0648 \u0632\u06CC\u0631\u0646\u0648\u06CC\u0633 "
      u"\u0627\u0632 \u06AF\u0631\u0648\u0647 \u0641\u06CC\u0644\u0645 \u0648 "
      u"\u0633\u0631\u06CC\u0627\u0644 \u0647\u0627\u06CC \u0627\u06CC\u0631\u0627\u0646\u06CC";
  const std::u16string text =
      title + u"\r\n\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\n\u0633\u0644\u0627\u0645\r\n";
  std::string le, be;
  for (const char16_t c : text) {
    le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  SourceEncoding encoding{};
  EXPECT_EQ(DecodeSubtitleText(le, "x", &encoding), text);
  EXPECT_EQ(encoding, SourceEncoding::Utf16Le);
  EXPECT_EQ(DecodeSubtitleText(be, "x", &encoding), text);
  EXPECT_EQ(encoding, SourceEncoding::Utf16Be);
  // NUL padding after it gives no evidence either way.
  DecodeSubtitleText(le + std::string(600, '\0'), "x", &encoding);
  EXPECT_EQ(encoding, SourceEncoding::Utf16Le);
  // One-byte text with a single NUL, or with NULs in both positions, is no UTF-16.
  DecodeSubtitleText(Utf8Letters(20) + "\0"s + Utf8Letters(20), "x", &encoding);
  EXPECT_EQ(encoding, SourceEncoding::Utf8);
}

TEST(Cp1256, EveryByteDecodesToOneCharacterAndEncodesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::u16string text = AnsiTo1256(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(text[0x80], u'\u20AC');
  EXPECT_EQ(text[0x98], u'\u06A9');
  EXPECT_EQ(text[0x9D], u'\u200C');
  EXPECT_EQ(text[0xED], u'\u064A');
  EXPECT_EQ(UnicodeTo1256(text), all);
  EXPECT_EQ(AnsiTo1256(""), u"");
}

TEST(Cp1256, ReverseOnlyEncodingSubstitutesWhatTheCodePageLacks) {
  // Persian and Arabic-Indic digits become ASCII digits; anything else missing becomes one
  // '?' per code unit, so a surrogate pair gives two.
  EXPECT_EQ(UnicodeTo1256(u"\u06F1\u06F9\u0660\u0669"), "1909");
  EXPECT_EQ(UnicodeTo1256(u"\u06CC\u266A\U0001F600a"), "????a");
  EXPECT_EQ(UnicodeTo1256(std::u16string{0xDC00, u'b', 0xD800}), "?b?");
  EXPECT_EQ(UnicodeTo1256(u""), "");
}

}  // namespace
}  // namespace velorin
