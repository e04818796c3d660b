// SPDX-License-Identifier: MIT
// Turning converted text back: a table of pieces per mode, the detection of each mode and of
// ordinary text, and the refusal of ordinary text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/screen_order.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/unconvert_text.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

struct PieceCase {
  const char* what;
  std::u16string original;
  bool persian;
};

// Each line is converted with `options`, then turned back: the result is the original (in the
// spelling the conversion keeps) and converts forward to exactly the converted line.
void ExpectRoundTrip(const PieceCase& c, const ConvertOptions& options) {
  const std::u16string converted = ConvertTextLine(c.original, options);
  UnconvertOptions back;
  back.convertedWith = options;
  back.persianYeh = c.persian;
  const std::optional<std::u16string> result = UnconvertTextLine(converted, back);
  ASSERT_TRUE(result) << c.what << ": " << EncodeUtf8(converted);
  EXPECT_EQ(EncodeUtf8(*result), EncodeUtf8(c.original)) << c.what;
  EXPECT_EQ(ConvertTextLine(*result, options), converted) << c.what;
}

const PieceCase kPieces[] = {
    {"time with a colon", u"ساعت 12:30 است", true},
    {"date with slashes", u"تاریخ 1399/05/12 بود", true},
    {"Latin name", u"من با John Smith رفتم", true},
    {"Latin runs with a neutral between", u"گفت gat , pat و رفت", true},
    {"number next to Latin", u"ویندوز Windows 10 است", true},
    {"brackets and guillemets", u"(سلام) [دنیا] «خوب»", true},
    {"question mark at the end", u"چطوری؟ خوبی!", true},
    {"tags", u"<i>سلام</i> <font color=\"red\">دنیا</font>", true},
    {"override block", u"{\\an8}سلام <b>دنیا</b>", true},
    {"tag around a Latin word", u"به <i>Velorin</i> خوش آمدید!", true},
    {"tag around a number", u"من <b>25</b> سال دارم.", true},
    {"tags that do not close in their piece", u"<i>سلام <b>دنیا</b></i> خوب", true},
    {"Hebrew with a tag", u"<b>זהירות!</b> הכביש חלקלק.", false},
    {"lam-alef", u"لا اله الا الله و سلام", false},
    {"vowel marks", u"كَتَبَ الوَلَدُ", false},
    {"dialogue dashes", u"- کجا؟ - خونه", true},
    // Splits of a run this long are not searched (their number grows with its square).
    {"a long run of spaces between Latin words", u"سلام a" + std::u16string(3000, u' ') + u"b دنیا",
     true},
};

TEST(UnconvertTextLine, EveryModeGivesBackTheOriginal) {
  for (const char* mode : {"full", "shape", "reverse"}) {
    for (const PieceCase& c : kPieces) {
      SCOPED_TRACE(mode);
      if (std::string(mode) == "reverse" && c.original.find(u'\u064E') != std::u16string::npos) {
        continue;  // reverse only moves a mark before its letter: no longer the same text
      }
      OptionNames names;
      names.mode = mode;
      names.letters = c.persian ? "persian" : "arabic";
      ExpectRoundTrip(c, OptionsNamed(names));
    }
  }
}

TEST(UnconvertTextLine, DeviceOptionsGiveBackTheOriginal) {
  const PieceCase arabic[] = {
      {"arabic letters", u"كتاب يكتب في المدرسة 12", false},
      {"lam-alef ligature", u"لا الله ألا إلا آلام", false},
  };
  for (const PieceCase& c : arabic) {
    for (const char* mode : {"full", "shape"}) {
      for (const char* lamAlef : {"separate", "ligature"}) {
        SCOPED_TRACE(std::string(mode) + " " + lamAlef);
        ExpectRoundTrip(c, OptionsNamed({mode, "", "arabic", "persian", lamAlef}));
      }
    }
  }
}

TEST(UnconvertTextLine, LinesWrittenWithPiecesInTextOrderAreReadToo) {
  // Before the pieces of a line stood in screen order, a TV line kept them in text order; such
  // files are still read back to the same text, not to a reading that starts with a half-space.
  ConvertOptions options;
  options.letters = LetterStyle::kPersian;
  UnconvertOptions back;
  back.convertedWith = options;
  back.persianYeh = true;
  for (const std::u16string& original :
       {std::u16string(u"<i>سلام</i> دنیا"), std::u16string(u"امروز <i>خیلی</i> سرد است."),
        std::u16string(u"<b>قیمت:</b> 50 دلار")}) {
    const std::u16string old = ConvertTextLineInTextOrder(original, options);
    ASSERT_NE(old, ConvertTextLine(original, options)) << EncodeUtf8(original);
    const std::optional<std::u16string> result = UnconvertTextLine(old, back);
    ASSERT_TRUE(result) << EncodeUtf8(old);
    EXPECT_EQ(EncodeUtf8(*result), EncodeUtf8(original));
  }
}

TEST(UnconvertTextLine, ALongPieceIsSearchedWithinABoundedAmountOfConversion) {
  // Every trial converts the whole piece: the trials of a long piece are fewer, so that their
  // conversions together stay within a fixed number of code units. (A 1.7 KB WebVTT line found by
  // fuzzing had 512 trials of 1.7 KB each.)
  for (const std::size_t length : {std::size_t{0}, std::size_t{64}}) {
    EXPECT_EQ(UnconvertSearchBound(length), kUnconvertSearchBound) << length;
  }
  for (const std::size_t length :
       {std::size_t{257}, std::size_t{1716}, std::size_t{16384}, std::size_t{1} << 20}) {
    EXPECT_GE(UnconvertSearchBound(length), 1) << length;
    EXPECT_LE(static_cast<std::size_t>(UnconvertSearchBound(length)) * length,
              std::max(kUnconvertSearchUnits, length))
        << length;
  }
}

TEST(UnconvertTextLine, TextWithoutAProvenPreImageIsRefused) {
  UnconvertOptions reverse;
  SetMode(reverse.convertedWith, ConvertMode::ReverseOnly);
  EXPECT_FALSE(UnconvertTextLine(u"مالس", reverse));  // no appended space
  UnconvertOptions full;
  // Two initial behs side by side: no conversion writes this.
  EXPECT_FALSE(UnconvertTextLine(u"\uFE91\uFE91", full));
}

// A small subtitle with enough Persian text to be recognised once converted.
const std::u16string kSubtitle =
    u"1\r\n00:00:01,000 --> 00:00:02,000\r\nسلام، حالت چطوره؟\r\n\r\n"
    u"2\r\n00:00:03,000 --> 00:00:04,000\r\n<i>ساعت 12:30 می‌بینمت</i>\r\n\r\n"
    u"3\r\n00:00:05,000 --> 00:00:06,000\r\nپنجشنبه با John میام\r\n";

TEST(DetectConversion, FindsEachModeAndOrdinaryText) {
  const std::string source = EncodeUtf8(kSubtitle);
  EXPECT_FALSE(DetectConversion(kSubtitle).converted);
  for (const auto& [mode, name] : kModeNames) {
    OptionNames names;
    names.mode = std::string(name);
    const std::string converted = ConvertSubtitleBytes(source, OptionsNamed(names), "s.srt");
    const DetectedConversion found = DetectConversion(DecodeSubtitleText(converted, "s.srt"));
    EXPECT_TRUE(found.converted) << name;
    EXPECT_EQ(ModeOf(found.options), mode) << name;
    EXPECT_TRUE(found.persian) << name;

    UnconversionReport report;
    const std::string back = UnconvertSubtitleBytes(converted, {}, false, "s.srt", &report);
    EXPECT_EQ(report.keptLines, 0u) << name;
    std::u16string expected = kSubtitle + u"\r\n";
    // The half-space the conversion turned into a space stays a space.
    std::replace(expected.begin(), expected.end(), u'\u200C', u' ');
    EXPECT_EQ(EncodeUtf8(DecodeSubtitleText(back, "s.srt")), EncodeUtf8(expected)) << name;
    EXPECT_EQ(back.substr(0, 3), "\xEF\xBB\xBF") << name;
  }
}

TEST(UnconvertSubtitleBytes, OrdinaryTextIsRefusedUnlessForced) {
  const std::string source = EncodeUtf8(kSubtitle);
  try {
    UnconvertSubtitleBytes(source, {}, /*force=*/false, "film.srt");
    FAIL() << "ordinary text was turned back";
  } catch (const ConversionFailure& e) {
    EXPECT_EQ(e.failure().kind, FailureKind::kNotConverted);
    EXPECT_STREQ(e.what(), "\"film.srt\" is not a converted subtitle; nothing was written");
  }
  UnconvertRequest fromShape;
  fromShape.from = ConvertMode::ShapingOnly;
  // Shaping only turned back on text without presentation forms changes nothing.
  EXPECT_EQ(DecodeSubtitleText(UnconvertSubtitleBytes(source, fromShape, true, "film.srt"), "f"),
            kSubtitle + u"\r\n");
}

}  // namespace
}  // namespace velorin
