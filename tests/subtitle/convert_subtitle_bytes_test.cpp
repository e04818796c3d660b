// SPDX-License-Identifier: MIT
// Whole conversions on small fixture files, compared byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"

namespace velorin {
namespace {

using testing::Fixture;

constexpr ConvertOptions kFull{};
constexpr ConvertOptions kShape{.chkReverse = false, .chkJustReverse = false};
constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

std::string Convert(const std::string& fixture, const ConvertOptions& options) {
  return ConvertSubtitleBytes(Fixture(fixture), options, fixture);
}

// Numbers renumbered from 1, text before the first cue dropped, unrecognised timing lines
// dropping their cues, a timing line inside text, two cues without a blank line, a blank line
// inside a cue, blank-looking lines, tags, and a last cue without a final line break.
TEST(ConvertSubtitleBytes, StructureInEachMode) {
  EXPECT_EQ(Convert("structure.srt", kReverse), Fixture("structure.reverse.expected"));
  EXPECT_EQ(Convert("structure.srt", kFull), Fixture("structure.full.expected"));
  EXPECT_EQ(Convert("structure.srt", kShape), Fixture("structure.shape.expected"));
  // Both options set: reverse only, text and output encoding alike.
  EXPECT_EQ(Convert("structure.srt", {.chkReverse = true, .chkJustReverse = true}),
            Fixture("structure.reverse.expected"));
}

// Persian lines with a tag and a number: every piece is shaped and reordered on its own.
TEST(ConvertSubtitleBytes, PersianInEachMode) {
  EXPECT_EQ(Convert("persian.srt", kFull), Fixture("persian.full.expected"));
  EXPECT_EQ(Convert("persian.srt", kShape), Fixture("persian.shape.expected"));
  EXPECT_EQ(Convert("persian.srt", kReverse), Fixture("persian.reverse.expected"));
}

// Override blocks ({\an8} at the start, blocks between text and tags, "{\" without '}', a
// block in a tag's text) are copied; a U+202B before a tag at the start of a line is dropped
// by full reversal and reverse only and kept by shaping only.
TEST(ConvertSubtitleBytes, OverrideBlocksAndDirectionalCharactersInEachMode) {
  EXPECT_EQ(Convert("overrides.srt", kFull), Fixture("overrides.full.expected"));
  EXPECT_EQ(Convert("overrides.srt", kShape), Fixture("overrides.shape.expected"));
  EXPECT_EQ(Convert("overrides.srt", kReverse), Fixture("overrides.reverse.expected"));
}

// Some editors start every line with U+202B, which Windows-1256 lacks: no line may end in '?'.
TEST(ConvertSubtitleBytes, ReverseOnlyLinesStartingWithAnEmbeddingGetNoQuestionMark) {
  const std::string out = Convert("rle-lines.srt", kReverse);
  EXPECT_EQ(out, Fixture("rle-lines.reverse.expected"));
  EXPECT_EQ(out.find('?'), std::string::npos);
}

TEST(ConvertSubtitleBytes, EveryInputEncodingAndLineEnding) {
  for (const char* name : {"enc-utf8bom-lf.srt", "enc-utf8-crlf.srt", "enc-utf16le-cr.srt",
                           "enc-utf16be-crlf.srt", "enc-cp1256-mixed.srt"}) {
    EXPECT_EQ(Convert(name, kReverse), Fixture("enc.reverse.expected")) << name;
  }
}

std::string ErrorOf(std::string_view source) {
  try {
    ConvertSubtitleBytes(source, kFull, "x.srt");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

// Converting only what comes before a NUL would drop the rest: such a file is refused. NUL
// padding at the very end is cut.
TEST(ConvertSubtitleBytes, TextAfterANulIsRefusedPaddingIsCut) {
  EXPECT_EQ(ErrorOf(Fixture("nul.srt")),
            "Cannot convert \"x.srt\": it holds a NUL character (U+0000) at character 35 with "
            "more text after it, so it is not a text subtitle or its encoding was not recognised; "
            "nothing was written.");
  const std::string nul = Fixture("nul.srt");
  const std::string padded = nul.substr(0, nul.find('\0')) + "\n" + std::string(5, '\0');
  EXPECT_EQ(ConvertSubtitleBytes(padded, kReverse, "x"), Fixture("nul.reverse.expected"));
}

// An empty or blank source gives the empty output; text without any cue is refused.
TEST(ConvertSubtitleBytes, NoCue) {
  for (const char* source : {"", " \r\n\t\n"}) {
    EXPECT_EQ(ConvertSubtitleBytes(source, kFull, "x"), "\xFF\xFE");
    EXPECT_EQ(ConvertSubtitleBytes(source, kShape, "x"), "\xFF\xFE");
    EXPECT_EQ(ConvertSubtitleBytes(source, kReverse, "x"), "");
  }
  const std::string refused =
      "Cannot convert \"x.srt\": no subtitle cue found in it (no timing line such as "
      "\"00:00:01,000 --> 00:00:04,000\"); nothing was written.";
  for (const char* source : {"1\nno timing line here\n", "1\n00:00:01.000 --> 00:00:02.000\nx\n",
                             "#!/bin/sh\necho hi\n"}) {
    EXPECT_EQ(ErrorOf(source), refused) << source;
  }
}

TEST(ConvertSubtitleBytes, ReportsEncodingCuesAndSkippedTimingLines) {
  ConversionReport report;
  ConvertSubtitleBytes(Fixture("structure.srt"), kFull, "x", &report);
  EXPECT_EQ(report.encoding, SourceEncoding::Utf8Mark);
  EXPECT_GT(report.cues, 0u);
  EXPECT_EQ(report.skippedTimingLines, 4u);
  EXPECT_FALSE(report.alreadyConverted);
  ConvertSubtitleBytes(Fixture("enc-utf16be-crlf.srt"), kFull, "x", &report);
  EXPECT_EQ(report.encoding, SourceEncoding::Utf16BeMark);
}

// A UTF-8 file with one stray byte converts as UTF-8, the byte shown as U+FFFD; what it loses
// and what it cannot read is told in the report.
TEST(ConvertSubtitleBytes, ReportsInvalidBytesAndTextLeftOut) {
  std::string letters;
  for (int i = 0; i < 100; ++i) letters += "\xD8\xB3";
  const std::string source =
      "Intro\n\n1\n00:00:01,000 --> 00:00:02,000\n" + letters + "\xE9\n\nafter a blank line\n";
  ConversionReport report;
  const std::string out = ConvertSubtitleBytes(source, kReverse, "x", &report);
  EXPECT_EQ(report.encoding, SourceEncoding::Utf8);
  EXPECT_EQ(report.invalidBytes, 1u);
  EXPECT_EQ(report.firstInvalidByte, 239u);
  EXPECT_EQ(report.cues, 1u);
  EXPECT_EQ(report.skippedTextLines, 2u);
  // Reverse only: the replacement character first, then the letters, as Windows-1256.
  EXPECT_EQ(out,
            "1\r\n00:00:01,000 --> 00:00:02,000\r\n?" + std::string(100, '\xD3') + " \r\n\r\n");
}

// The UTF-16 modes keep what Windows-1256 lacks; reverse only substitutes it on writing.
TEST(ConvertSubtitleBytes, CharactersOutsideWindows1256) {
  const std::string source =
      "1\n00:00:01,000 --> 00:00:02,000\n\xE2\x99\xAA \xDB\xB1\xDB\xB2 \xF0\x9F\x98\x80\n";
  // No Arabic letter in the line: copied unchanged, surrogate pair included.
  EXPECT_EQ(ConvertSubtitleBytes(source, kFull, "x"),
            testing::MarkedUtf16Le(u"1\r\n00:00:01,000 --> 00:00:02,000\r\n"
                                   u"\u266A \u06F1\u06F2 \U0001F600\r\n\r\n"));
  EXPECT_EQ(ConvertSubtitleBytes(source, kReverse, "x"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\n?? 21 ? \r\n\r\n");
}

}  // namespace
}  // namespace velorin
