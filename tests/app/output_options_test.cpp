// The device options: each changes exactly what it says, and the defaults change nothing.
#include <gtest/gtest.h>

#include <string>

#include "test_files.h"
#include "velorin/app/convert_subtitle.h"
#include "velorin/app/convert_text.h"
#include "velorin/app/output_encoding.h"
#include "velorin/app/utf.h"

namespace velorin {
namespace {

constexpr ConvertOptions kFull{};
constexpr ConvertOptions kShape{.chkReverse = false};
constexpr ConvertOptions kReverse{.chkJustReverse = true};

ConvertOptions With(ConvertOptions options, UnicodeEncoding encoding, bool windows1256) {
  options.encoding = encoding;
  options.reverseOnlyWindows1256 = windows1256;
  return options;
}

TEST(OutputEncoding, FollowsTheModeAndTheChoice) {
  using enum UnicodeEncoding;
  struct Case {
    ConvertOptions options;
    OutputEncoding expected;
  };
  const Case cases[] = {
      {kFull, OutputEncoding::kUtf16Le},
      {kShape, OutputEncoding::kUtf16Le},
      {kReverse, OutputEncoding::kWindows1256},
      {With(kFull, kUtf8Bom, true), OutputEncoding::kUtf8Bom},
      {With(kShape, kUtf8, true), OutputEncoding::kUtf8},
      {With(kReverse, kUtf8, true), OutputEncoding::kWindows1256},
      {With(kReverse, kUtf16Le, false), OutputEncoding::kUtf16Le},
      {With(kReverse, kUtf8Bom, false), OutputEncoding::kUtf8Bom},
      {With(kReverse, kUtf8, false), OutputEncoding::kUtf8},
      // Windows-1256 is for reverse only: the other modes write their Unicode encoding.
      {With(kFull, kUtf8, false), OutputEncoding::kUtf8},
      {With({.chkReverse = true, .chkJustReverse = true}, kUtf8, true),
       OutputEncoding::kWindows1256},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputEncodingOf(c.options), c.expected)
        << c.options.chkReverse << c.options.chkJustReverse << int(c.options.encoding)
        << c.options.reverseOnlyWindows1256;
  }
}

// One Persian line with a Farsi yeh and a music note, which Windows-1256 lacks: the same text in
// every encoding, only the bytes differ.
TEST(OutputEncoding, WritesTheSameTextInEachEncoding) {
  const std::string source =
      "1\n00:00:01,000 --> 00:00:02,000\n"
      "\xD9\x85\xDB\x8C \xE2\x99\xAA\n";  // "می ♪"
  const std::u16string head = u"1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  const std::u16string full = head + u"\u266A \uFEF0\uFEE3\r\n\r\n";  // shaped, right to left
  const std::u16string reversed = head + u"\u266A \u064A\u0645 \r\n\r\n";
  using enum UnicodeEncoding;
  struct Case {
    ConvertOptions options;
    std::string expected;
  };
  const Case cases[] = {
      {kFull, testing::MarkedUtf16Le(full)},
      {With(kFull, kUtf8Bom, true), "\xEF\xBB\xBF" + EncodeUtf8(full)},
      {With(kFull, kUtf8, true), EncodeUtf8(full)},
      {kReverse, "1\r\n00:00:01,000 --> 00:00:02,000\r\n? \xED\xE3 \r\n\r\n"},  // ♪ lacking: '?'
      {With(kReverse, kUtf16Le, false), testing::MarkedUtf16Le(reversed)},
      {With(kReverse, kUtf8Bom, false), "\xEF\xBB\xBF" + EncodeUtf8(reversed)},
      {With(kReverse, kUtf8, false), EncodeUtf8(reversed)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSubtitleBytes(source, c.options, "x"), c.expected)
        << int(OutputEncodingOf(c.options));
  }
  // No cue: just the mark.
  EXPECT_EQ(ConvertSubtitleBytes("", With(kShape, kUtf8Bom, true), "x"), "\xEF\xBB\xBF");
  EXPECT_EQ(ConvertSubtitleBytes("", With(kShape, kUtf8, true), "x"), "");
}

// Reverse only swaps the halves of a surrogate pair; UTF-8 cannot hold a lone half and writes
// U+FFFD for each, UTF-16 keeps the units as they are.
TEST(OutputEncoding, LoneSurrogates) {
  const std::u16string swapped =
      u"\xDE00\xD83D"
      u"a";
  EXPECT_EQ(EncodeText(swapped, OutputEncoding::kUtf8),
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(EncodeText(swapped, OutputEncoding::kUtf16Le), std::string("\x00\xDE\x3D\xD8"
                                                                       "a\x00",
                                                                       6));
  EXPECT_EQ(EncodeText(swapped, OutputEncoding::kWindows1256), "??a");
}

}  // namespace
}  // namespace velorin
