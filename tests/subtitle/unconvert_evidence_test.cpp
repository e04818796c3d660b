// SPDX-License-Identifier: MIT
// Turning back what the text alone must tell: the yeh and kaf Arabic and Persian writers typed,
// digits kept with a few typed ones among them, a line left as it was in a reverse file, lines
// the walk of tags cannot reach, and a mode that turns nearly nothing back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

// A subtitle of one cue a line.
std::string Subtitle(const std::vector<std::u16string>& lines) {
  std::u16string text;
  int second = 1;
  for (const std::u16string& line : lines) {
    const std::u16string time = u"0" + std::u16string(1, static_cast<char16_t>(u'0' + second % 10));
    text += std::u16string(1, static_cast<char16_t>(u'0' + second % 10)) + u"\r\n00:00:" + time +
            u",000 --> 00:00:" + time + u",900\r\n" + line + u"\r\n\r\n";
    ++second;
  }
  return EncodeUtf8(text);
}

// The text lines of a subtitle turned back (UTF-8 without a mark), in order.
std::vector<std::u16string> TextLines(const std::string& bytes) {
  std::vector<std::u16string> lines;
  const std::u16string text = DecodeSubtitleText(bytes, "back.srt");
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos;
       start = end + 2) {
    const std::u16string line = text.substr(start, end - start);
    if (line.empty() || line.find(u"-->") != std::u16string::npos ||
        line.find_first_not_of(u"0123456789") == std::u16string::npos) {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// Option names: the mode, then encoding, letters and digits where given.
OptionNames Names(const char* mode, const char* encoding = "", const char* letters = "persian",
                  const char* digits = "arabic-indic") {
  return {mode, encoding, letters, digits, "separate"};
}

struct FileCase {
  const char* what;
  OptionNames convertedWith;
  std::vector<std::u16string> lines;     // the original
  std::vector<std::u16string> expected;  // turned back
};

// Converted with the options named, then turned back with what the detection finds: every line
// proven, as typed.
TEST(UnconvertEvidence, LettersAndDigitsComeBackAsTyped) {
  const std::vector<std::u16string> arabic = {u"نحن في البيت", u"كتب الولد رسالة إلى أبيه",
                                              u"هل رأيت الكتاب الذي عندي"};
  // The substitution writes teh marbuta as heh, and every yeh at a word's end the same way: the
  // Arabic yeh comes back, the rarer alef maksura and teh marbuta need the dictionary.
  const std::vector<std::u16string> arabicBack = {u"نحن في البيت", u"كتب الولد رساله إلي أبيه",
                                                  u"هل رأيت الكتاب الذي عندي"};
  const std::vector<std::u16string> arabicYehPersian = {u"گزارش عمليات", u"پارسي زبان",
                                                        u"کتاب خوبي بود"};
  const std::vector<std::u16string> fewTypedDigits = {u"ساعت ۱۰ میام", u"اینجا 20 هزار دلار پوله",
                                                      u"سلام John 7"};
  const FileCase cases[] = {
      {"Arabic, full", Names("full"), arabic, arabicBack},
      {"Arabic, shape", Names("shape"), arabic, arabicBack},
      {"Persian typed with Arabic yeh, full, letters as typed", Names("full", "", "arabic"),
       arabicYehPersian, arabicYehPersian},
      {"Persian typed with Arabic yeh, shape, letters as typed", Names("shape", "", "arabic"),
       arabicYehPersian, arabicYehPersian},
      {"digits kept, a few typed", Names("full", "", "persian", "keep"), fewTypedDigits,
       fewTypedDigits},
      {"digits kept, a few typed, shape", Names("shape", "", "persian", "keep"), fewTypedDigits,
       fewTypedDigits},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ConvertOptions options = OptionsNamed(c.convertedWith);
    const std::string converted = ConvertSubtitleBytes(Subtitle(c.lines), options, "film.srt");
    UnconvertRequest request;
    request.encoding = UnicodeEncoding::kUtf8;
    UnconversionReport report;
    const std::string back = UnconvertSubtitleBytes(converted, request, false, "film.srt", &report);
    EXPECT_EQ(report.keptLines, 0u);
    const std::vector<std::u16string> lines = TextLines(back);
    ASSERT_EQ(lines.size(), c.expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(EncodeUtf8(lines[i]), EncodeUtf8(c.expected[i]));
    }
  }
}

// Where the file's own lines of base letters write a word's last yeh as alef maksura, so does the
// text turned back.
TEST(UnconvertEvidence, TheFileShowsTheFinalYeh) {
  const ConvertOptions full = OptionsNamed(Names("full", "utf8"));
  std::string converted =
      ConvertSubtitleBytes(Subtitle({u"ذهبت إلى المستشفى", u"كان في البيت الكبير مع أصدقائه",
                                     u"رأيت الطالب في المدرسة", u"هذا كتاب جميل جدا"}),
                           full, "film.srt");
  // A line the conversion left as it was, in base letters.
  converted += Subtitle({u"على الطاولة حتى"});
  UnconvertRequest request;
  request.encoding = UnicodeEncoding::kUtf8;
  const std::vector<std::u16string> lines =
      TextLines(UnconvertSubtitleBytes(converted, request, false, "film.srt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(EncodeUtf8(lines[0]), EncodeUtf8(u"ذهبت إلى المستشفى"));
}

// A reverse file in which the conversion left one line as it was (it kept a Farsi yeh) is still
// a reverse file, turned back whole but for that line.
TEST(UnconvertEvidence, ALineLeftAsItWasDoesNotMakeAReverseFileOrdinary) {
  const std::vector<std::u16string> lines = {u"سلام دوست من", u"کجا بودی تا حالا",
                                             u"فردا میام خونتون", u"خیلی خوشحالم", u"بریم سینما"};
  const ConvertOptions reverse = OptionsNamed(Names("reverse", "utf8"));
  std::string converted = ConvertSubtitleBytes(Subtitle(lines), reverse, "film.srt");
  converted += Subtitle({u"این یکی مانده"});
  const DetectedConversion found = DetectConversion(DecodeSubtitleText(converted, "film.srt"));
  ASSERT_TRUE(found.converted);
  EXPECT_EQ(ModeOf(found.options), ConvertMode::ReverseOnly);
  UnconversionReport report;
  UnconvertSubtitleBytes(converted, {}, false, "film.srt", &report);
  EXPECT_EQ(report.keptLines, 1u);
}

TEST(UnconvertEvidence, ALineTurnedBackIsOrdinaryTextOrKept) {
  // A '>' typed as text comes out of full reversal as a '<' that the walk takes for a tag.
  const std::u16string original = u"<i>جشن تولد >>فاطمه>> تبریک</i>";
  UnconvertOptions back;
  back.persianYeh = true;
  const std::u16string converted = ConvertTextLine(original, back.convertedWith);
  const std::optional<std::u16string> result = UnconvertTextLine(converted, back);
  ASSERT_TRUE(result);
  EXPECT_EQ(EncodeUtf8(*result), EncodeUtf8(original));

  // What the walk takes for a tag holds presentation forms: no proven ordinary text.
  const std::u16string formsInTag = ConvertTextLine(u"سلام", back.convertedWith) + u" <" +
                                    ConvertTextLine(u"دنیا", back.convertedWith) + u">";
  EXPECT_FALSE(UnconvertTextLine(formsInTag, back));
}

TEST(UnconvertEvidence, AModeThatKeepsMostLinesFails) {
  const std::string source = Subtitle(
      {u"سلام، حالت چطوره؟", u"ساعت 12:30 می‌بینمت", u"پنجشنبه با John میام"});
  const std::string converted =
      ConvertSubtitleBytes(source, OptionsNamed(Names("full")), "film.srt");
  UnconvertRequest wrong;
  wrong.from = ConvertMode::ReverseOnly;
  try {
    UnconvertSubtitleBytes(converted, wrong, false, "film.srt");
    FAIL() << "a wrong mode wrote the file";
  } catch (const ConversionFailure& e) {
    EXPECT_EQ(e.failure().kind, FailureKind::kMostLinesKept);
    const std::string words = e.what();
    EXPECT_NE(words.find("velorin detect film.srt"), std::string::npos) << words;
    EXPECT_NE(words.find("--from"), std::string::npos) << words;
    EXPECT_NE(words.find("nothing was written"), std::string::npos) << words;
  }
  // Asked for with --force, it is done, and the lines kept are counted.
  UnconversionReport report;
  UnconvertSubtitleBytes(converted, wrong, true, "film.srt", &report);
  EXPECT_EQ(report.keptLines, 3u);
  // The right mode keeps none.
  UnconvertSubtitleBytes(converted, {}, false, "film.srt", &report);
  EXPECT_EQ(report.keptLines, 0u);
}

// Every step is linear in the marks after one letter (measured in bench_unconvert); here the
// result is checked.
TEST(UnconvertEvidence, ALetterWithManyMarksComesBack) {
  const std::u16string original = u"ب" + std::u16string(20000, u'\u064E');
  for (const char* mode : {"full", "shape"}) {
    UnconvertOptions back;
    back.convertedWith = OptionsNamed(Names(mode, "", "arabic"));
    const std::optional<std::u16string> result =
        UnconvertTextLine(ConvertTextLine(original, back.convertedWith), back);
    ASSERT_TRUE(result) << mode;
    EXPECT_EQ(*result, original) << mode;
  }
}

}  // namespace
}  // namespace velorin
