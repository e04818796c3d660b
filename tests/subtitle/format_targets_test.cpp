// SPDX-License-Identifier: MIT
// Every target converts an ASS or WebVTT file as it converts the same subtitle in SubRip: the
// conversion sees references and hard spaces as their characters, reads the file's kind from
// its lines, and the writer puts the result back in the format's own spelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format_cues.h"
#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

using testing::ConvertedTextCues;

// One cue spelled in each format: SubRip lines joined by "\n", WebVTT cue text, ASS Text field.
struct CueSpelling {
  std::u16string_view srt, vtt, ass;
};

constexpr CueSpelling kCues[] = {
    {u"\u200Fسلام دنیا!", u"&rlm;سلام دنیا!", u"\u200Fسلام دنیا!"},
    {u"\u200Eok سلام", u"&lrm;ok سلام", u"\u200Eok سلام"},
    {u"نان & پنیر", u"نان &amp; پنیر", u"نان & پنیر"},
    {u"سلام\u00A0دنیا.", u"سلام&nbsp;دنیا.", u"سلام\\hدنیا."},
    {u"سلام، رضا", u"<v Reza>سلام، رضا</v>", u"سلام، رضا"},
    {u"<i>سلام</i> دنیا", u"<i>سلام</i> دنیا", u"{\\i1}سلام{\\i0} دنیا"},
    {u"یک\nدو؟", u"یک\nدو؟", u"یک\\Nدو؟"},
    {u"a < b سلام", u"a &lt; b سلام", u"a < b سلام"},
    {u"Hello, world", u"Hello, world", u"Hello, world"},
    {u"خوب است", u"خوب است", u"خوب است{a note}"},
};

// A traditional file: final punctuation written at the start of each line.
constexpr CueSpelling kTraditionalCues[] = {
    {u".سلام دنیا", u".سلام دنیا", u".سلام دنیا"},
    {u"?کجا می‌روی", u"?کجا می&#x200C;روی", u"?کجا می‌روی"},
    {u"!خداحافظ", u"<i>!خداحافظ</i>", u"{\\i1}!خداحافظ"},
};

// A number in ASCII digits, at least `width` of them.
std::u16string Number(std::size_t n, std::size_t width = 1) {
  std::u16string digits;
  for (const char c : std::to_string(n)) digits.push_back(static_cast<char16_t>(c));
  return std::u16string(width > digits.size() ? width - digits.size() : 0, u'0') + digits;
}

std::u16string Time(std::size_t second) {
  return u"00:00:" + Number(second, 2);
}

template <std::size_t N>
std::u16string SubRip(const CueSpelling (&cues)[N]) {
  std::u16string out;
  for (std::size_t i = 0; i < N; ++i) {
    out += Number(i + 1) + u"\n" + Time(i) + u",000 --> " + Time(i + 1) + u",000\n" +
           std::u16string(cues[i].srt) + u"\n\n";
  }
  return out;
}

template <std::size_t N>
std::u16string WebVtt(const CueSpelling (&cues)[N]) {
  std::u16string out = u"WEBVTT\n\nNOTE kept\n\n";
  for (std::size_t i = 0; i < N; ++i) {
    out += Time(i).substr(3) + u".000 --> " + Time(i + 1).substr(3) + u".000 line:90%\n" +
           std::u16string(cues[i].vtt) + u"\n\n";
  }
  return out;
}

template <std::size_t N>
std::u16string Ass(const CueSpelling (&cues)[N]) {
  std::u16string out =
      u"[Script Info]\r\nScriptType: v4.00+\r\n\r\n[Events]\r\nFormat: Layer, Start, End, Style, "
      u"Name, MarginL, MarginR, MarginV, Effect, Text\r\n";
  for (std::size_t i = 0; i < N; ++i) {
    out += u"Dialogue: 0,0:00:" + Number(i, 2) + u".00,0:00:" + Number(i, 2) +
           u".50,Default,,0,0,0,," + std::u16string(cues[i].ass) + u"\r\n";
  }
  return out + u"Comment: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,.نه\r\n";
}

ConvertOptions For(Target target) {
  ConvertOptions options;
  options.target = target;
  return options;
}

constexpr Target kTargets[] = {Target::kTv, Target::kPlayer, Target::kTraditional, Target::kPlain};

template <std::size_t N>
void ExpectSameTextInEveryFormat(const CueSpelling (&cues)[N]) {
  for (const Target target : kTargets) {
    SCOPED_TRACE(static_cast<int>(target));
    const auto expected = ConvertedTextCues(SubRip(cues), SubtitleFormat::kSubRip, For(target));
    ASSERT_EQ(expected.size(), N);
    EXPECT_EQ(ConvertedTextCues(WebVtt(cues), SubtitleFormat::kWebVtt, For(target)), expected);
    EXPECT_EQ(ConvertedTextCues(Ass(cues), SubtitleFormat::kAss, For(target)), expected);
  }
}

TEST(FormatTargets, EveryTargetGivesTheTextOfTheSubRipForm) {
  ExpectSameTextInEveryFormat(kCues);
}

// Read as traditional, the lines get their punctuation back before any target writes them.
TEST(FormatTargets, TraditionalFilesGetTheirPunctuationBackInEveryFormat) {
  ExpectSameTextInEveryFormat(kTraditionalCues);
  ConversionReport report;
  ConvertOptions plain = For(Target::kPlain);
  const std::u16string out = ConvertSubtitleText(Ass(kTraditionalCues), plain, "t.ass", report);
  EXPECT_EQ(report.found.kind, TextKind::kTraditional);
  EXPECT_NE(out.find(u",,سلام دنیا.\r\n"), std::u16string::npos);
  EXPECT_NE(out.find(u",,{\\i1}خداحافظ!\r\n"), std::u16string::npos);
}

std::u16string Converted(std::u16string_view text, Target target) {
  ConversionReport report;
  return ConvertSubtitleText(text, For(target), "film", report);
}

// What the writers put back: marks and other characters spelled as the line or the file spells
// them, tags and blocks where they were, and a line the target leaves alone byte for byte.
TEST(FormatTargets, WritersSpellTheResultAsTheFileDoes) {
  const std::u16string head = u"WEBVTT\n\n00:01.000 --> 00:02.000\n";
  struct Case {
    std::u16string_view name;
    std::u16string source;  // a file
    Target target;
    std::u16string expected;
  };
  const Case cases[] = {
      // The file spells its marks as references: the added ones are references too.
      {u"vtt marks as references", head + u"&rlm;سلام &amp; <b>دنیا</b>\n", Target::kPlayer,
       head + u"&rlm;&#x202B;سلام &amp; <b>دنیا&#x202C;</b>\n"},
      // No reference in the file: the added marks are characters.
      {u"vtt marks as characters", head + u"سلام <b>دنیا</b>\n", Target::kPlayer,
       head + u"\u200F\u202Bسلام <b>دنیا\u202C</b>\n"},
      // Marks removed by the plain target leave no reference behind; "&lt;" stays text.
      {u"vtt plain", head + u"&rlm;&#x202B;a &lt;b&gt; سلام&#x202C;\n", Target::kPlain,
       head + u"a &lt;b&gt; سلام\n"},
      {u"vtt latin kept", head + u"<c.x>Hi &#38; bye</c>\n", Target::kPlayer,
       head + u"<c.x>Hi &#38; bye</c>\n"},
      {u"ass hard space and blocks", Ass(kCues), Target::kPlayer, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    const std::u16string out = Converted(c.source, c.target);
    if (!c.expected.empty()) {
      EXPECT_EQ(out, c.expected);
      continue;
    }
    EXPECT_NE(out.find(u",,\u200F\u202Bسلام\\hدنیا.\u202C\r\n"), std::u16string::npos);
    EXPECT_NE(out.find(u",,{\\i1}\u200F\u202Bسلام{\\i0} دنیا\u202C\r\n"), std::u16string::npos);
    EXPECT_NE(out.find(u",,\u200F\u202Bیک\u202C\\N\u200F\u202Bدو؟\u202C\r\n"),
              std::u16string::npos);
    EXPECT_NE(out.find(u",,Hello, world\r\n"), std::u16string::npos);
    // A block without a backslash (a note) is markup too, kept as it was where it was.
    EXPECT_NE(out.find(u",,\u200F\u202Bخوب است\u202C{a note}\r\n"), std::u16string::npos);
    EXPECT_NE(out.find(u"Comment: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,.نه\r\n"),
              std::u16string::npos);
  }
}

// The way back: an ASS or WebVTT file converted for a TV and turned back is the file converted
// to plain text, byte for byte, in every mode: the text turned back, everything else as it was.
// Found by fuzzing the WebVTT reader (each once took about a second under the sanitizers, turning
// back a line of 1.2 to 1.7 KB of replacement characters, digits and presentation forms with 512
// whole conversions): the reader's promises hold for them in every target.
TEST(FormatTargets, LongLinesOfConvertedLookingTextFromFuzzing) {
  for (const char* name : {"fuzz-long-line.vtt", "fuzz-long-line-2.vtt"}) {
    SCOPED_TRACE(name);
    std::u16string text;
    DecodeUtf8Replacing(testing::Fixture(name), text);
    ConvertOptions keep;
    keep.format = SubtitleFormat::kWebVtt;
    ConversionReport kept;
    EXPECT_EQ(ConvertSubtitleText(text, keep, name, kept, KeepingLineConverter()), text);
    for (const Target target : kTargets) {
      ConvertOptions options = For(target);
      options.format = SubtitleFormat::kWebVtt;
      ConversionReport report;
      static_cast<void>(ConvertSubtitleText(text, options, name, report));
      EXPECT_EQ(report.cues, kept.cues) << static_cast<int>(target);
    }
  }
}

TEST(FormatTargets, TurningBackGivesThePlainFile) {
  // Persian only: reverse only keeps no trace of a Latin word's place.
  constexpr CueSpelling kPersian[] = {
      {u"سلام دنیا!", u"&rlm;سلام دنیا!", u"سلام دنیا!"},
      {u"نان و پنیر", u"<v Reza>نان &amp; پنیر</v>", u"نان & پنیر"},
      {u"<i>سلام</i> دنیا", u"<i>سلام</i>&nbsp;دنیا", u"{\\i1}سلام{\\i0}\\hدنیا"},
      {u"یک\nدو", u"یک\nدو", u"یک\\Nدو"},
  };
  for (const std::u16string& source : {WebVtt(kPersian), Ass(kPersian)}) {
    const std::u16string plain = Converted(source, Target::kPlain);
    for (const ConvertMode mode :
         {ConvertMode::FullReversal, ConvertMode::ShapingOnly, ConvertMode::ReverseOnly}) {
      SCOPED_TRACE(static_cast<int>(mode));
      ConvertOptions tv;
      SetMode(tv, mode);
      ConversionReport converted;
      const std::u16string forTv = ConvertSubtitleText(source, tv, "film", converted);
      ASSERT_NE(forTv, source);
      UnconversionReport report;
      const std::string back =
          UnconvertSubtitleBytes(EncodeUtf8(forTv), UnconvertRequest{}, false, "film", &report);
      EXPECT_EQ(report.keptLines, 0u);
      EXPECT_EQ(DecodeSubtitleText(back, "film"), plain);
      EXPECT_FALSE(back.starts_with("\xEF\xBB\xBF"));  // UTF-8 as the source, without a mark
    }
  }
}

}  // namespace
}  // namespace velorin
