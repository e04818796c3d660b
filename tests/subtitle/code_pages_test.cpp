// SPDX-License-Identifier: MIT
// Legacy code pages: which one a file's bytes are written in, and the refusal when none reads as
// text.
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "corpus_dir.h"
#include "test_files.h"
#include "velorin/subtitle/code_pages.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

// `utf8` in the code page `page` (iconv's name); fails the test when a character is missing.
std::string Encoded(const std::string& utf8, const char* page) {
  const iconv_t cd = iconv_open(page, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no iconv for the page");
  std::string in = utf8, out(utf8.size() * 2 + 8, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const bool failed = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (failed) throw std::runtime_error("the page lacks a character of the text");
  out.resize(out.size() - outLeft);
  return out;
}

std::string Cue(int n, const std::string& text) {
  return std::to_string(n) + "\r\n00:00:0" + std::to_string(n) + ",000 --> 00:00:0" +
         std::to_string(n) + ",900\r\n" + text + "\r\n\r\n";
}

// Hebrew lines written for these tests: dialogue, a name, a number, punctuation.
const std::string kHebrew = Cue(1, "שלום, מה שלומך?") + Cue(2, "אני לא יודע איפה הוא גר.") +
                            Cue(3, "- תן לי את המפתח!\r\n- אין לי אותו.") +
                            Cue(4, "המכונית של דני עומדת ליד הבית ברחוב 12.") +
                            Cue(5, "נתראה מחר בבוקר, בסדר?");
// The same with points (niqqud), which only Windows-1255 has.
const std::string kPointed = Cue(1, "שָׁלוֹם, מַה שְּׁלוֹמְךָ?") + Cue(2, "בְּרֵאשִׁית הָיָה הַדָּבָר.");
const std::string kArabic = Cue(1, "ذهبت إلى المدرسة في الصباح.") + Cue(2, "هل رأيت القطة؟") +
                            Cue(3, "- نعم، إنها في الحديقة.");
const std::string kPersian = Cue(1, "من نمي‌دانم چرا رفت.") +
                             Cue(2, "پدرم گفت كه فردا مي‌آيد.");

std::u16string Utf16(const std::string& utf8) {
  std::u16string text;
  DecodeUtf8(utf8, text);
  return text;
}

TEST(CodePages, EachTextIsReadInItsOwnPage) {
  const struct {
    std::string text;
    const char* page;
    SourceEncoding expected;
  } cases[] = {
      {kHebrew, "CP1255", SourceEncoding::Windows1255},
      {kPointed, "CP1255", SourceEncoding::Windows1255},
      // Letters only: the two Hebrew pages agree on every byte of it.
      {kHebrew, "ISO-8859-8", SourceEncoding::Windows1255},
      {kArabic, "CP1256", SourceEncoding::Windows1256},
      {kPersian, "CP1256", SourceEncoding::Windows1256},
  };
  for (const auto& c : cases) {
    SourceDecoding decoding;
    const std::u16string text = DecodeSubtitleText(Encoded(c.text, c.page), "x.srt", decoding);
    EXPECT_EQ(decoding.encoding, c.expected) << c.page << ": " << c.text;
    EXPECT_EQ(text, Utf16(c.text)) << c.page;
  }
  // A byte only ISO-8859-8 gives a character (0xDF, U+2017): that page.
  SourceDecoding decoding;
  DecodeSubtitleText(Encoded(kHebrew + Cue(6, "‗‗ סוף ‗‗"), "ISO-8859-8"), "x.srt", decoding);
  EXPECT_EQ(decoding.encoding, SourceEncoding::Iso8859_8);
}

TEST(CodePages, HebrewIsNeverConvertedAsArabic) {
  // Read as Windows-1256 this was "ùىهي, îن ùىهîê?"; the conversion leaves Hebrew letters.
  const std::string bytes = Encoded(kHebrew, "CP1255");
  ConversionReport report;
  const std::string out = ConvertSubtitleBytes(bytes, {}, "he.srt", &report);
  EXPECT_EQ(report.encoding, SourceEncoding::Windows1255);
  const std::u16string written = DecodeSubtitleText(out, "he.srt");
  EXPECT_NE(written.find(u'ש'), std::u16string::npos);
  EXPECT_EQ(written.find(u'\u0649'), std::u16string::npos);  // no alef maksura: no mojibake
}

FailureKind KindOfFailure(const std::string& bytes) {
  try {
    DecodeSubtitleText(bytes, "x.srt");
  } catch (const ConversionFailure& f) {
    return f.failure().kind;
  }
  return FailureKind::kSystem;  // stands for "no failure"
}

TEST(CodePages, TextOfNoPageIsRefusedWithTheFileAndTheWayOut) {
  // Spanish in Latin-1: á é í ó ñ read as Arabic letters inside Latin words.
  const std::string spanish =
      Encoded(Cue(1, "¿Dónde está la estación? Mañana llegarán más niños."), "ISO-8859-1");
  EXPECT_EQ(KindOfFailure(spanish), FailureKind::kUnknownEncoding);
  try {
    DecodeSubtitleText(spanish, "film.srt");
    FAIL();
  } catch (const ConversionFailure& f) {
    const std::string message = f.what();
    EXPECT_NE(message.find("film.srt"), std::string::npos) << message;
    EXPECT_NE(message.find("--source-encoding"), std::string::npos) << message;
  }
  // Named, the same bytes read in the page the user chose.
  SourceDecoding decoding;
  const std::u16string text =
      DecodeSubtitleText(spanish, "film.srt", decoding, SourceEncodingChoice::kWindows1256);
  EXPECT_EQ(decoding.encoding, SourceEncoding::Windows1256);
  EXPECT_EQ(text.size(), spanish.size());
}

// Latin text in Latin-1 or Windows-1252 is no right-to-left subtitle: read as Windows-1256 it
// keeps most accented letters (à é è ç ô ü are in that page too) and would pass for text, with a
// few Arabic letters inside its words. Refused, while right-to-left text with a few accented
// Latin words still reads in its page.
TEST(CodePages, LatinTextIsRefusedAndRightToLeftTextWithLatinWordsIsNot) {
  const struct {
    std::string text;
    const char* page;
    std::optional<SourceEncoding> expected;  // nullopt: refused
  } cases[] = {
      {Cue(1, "Très bien, à bientôt. C'était génial, même après la fête !") +
           Cue(2, "Où est la clé ? Je l'ai laissée près de la fenêtre."),
       "ISO-8859-1", std::nullopt},
      {Cue(1, "Ça ne va pas, François. Il a reçu une lettre de sa sœur."), "CP1252", std::nullopt},
      {Cue(1, "Schöne Grüße aus München! Wir müssen später über die Straße gehen."), "ISO-8859-1",
       std::nullopt},
      {Cue(1, "¿Dónde está el niño? ¡Mañana será otro día!"), "CP1252", std::nullopt},
      {Cue(1, "Não sei, mãe. A informação está no coração da questão."), "ISO-8859-1",
       std::nullopt},
      {Cue(1, "Il est très fatigué."), "ISO-8859-1", std::nullopt},
      {Cue(1, "ذهبت إلى المقهى café مع أصدقائي.") + Cue(2, "فيلم Amélie جميل جداً."), "CP1256",
       SourceEncoding::Windows1256},
      {kPersian + Cue(3, "رستوران Café de Flore بسته است."), "CP1256", SourceEncoding::Windows1256},
      {kHebrew + Cue(6, "נפגשנו ב-Starbucks עם John."), "CP1255", SourceEncoding::Windows1255},
  };
  for (const auto& c : cases) {
    const std::string bytes = Encoded(c.text, c.page);
    if (!c.expected) {
      EXPECT_EQ(KindOfFailure(bytes), FailureKind::kUnknownEncoding) << c.page << ": " << c.text;
      continue;
    }
    SourceDecoding decoding;
    EXPECT_EQ(DecodeSubtitleText(bytes, "x.srt", decoding), Utf16(c.text)) << c.text;
    EXPECT_EQ(decoding.encoding, *c.expected) << c.text;
  }
}

// Random single-byte text is refused, or read as text of one script per word: never as Arabic
// made of another script's bytes.
TEST(CodePages, RandomBytesAreRefused) {
  std::mt19937 random(32);
  std::uniform_int_distribution<int> byte(0, 255), ascii(0x20, 0x7E), coin(0, 2);
  int refused = 0;
  constexpr int kFiles = 200;
  for (int i = 0; i < kFiles; ++i) {
    std::string text = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
    for (int k = 0; k < 400; ++k) {
      text.push_back(static_cast<char>(coin(random) == 0 ? byte(random) : ascii(random)));
    }
    if (KindOfFailure(text) == FailureKind::kUnknownEncoding) ++refused;
  }
  EXPECT_EQ(refused, kFiles);
}

TEST(CodePages, ChosenEncodingsReadEveryByte) {
  const std::string hebrew = Encoded(kPointed, "CP1255");
  const struct {
    std::string bytes;
    SourceEncodingChoice choice;
    SourceEncoding expected;
    std::u16string text;
  } cases[] = {
      {hebrew, SourceEncodingChoice::kWindows1255, SourceEncoding::Windows1255, Utf16(kPointed)},
      {Encoded(kHebrew, "ISO-8859-8"), SourceEncodingChoice::kIso8859_8, SourceEncoding::Iso8859_8,
       Utf16(kHebrew)},
      {Encoded(kArabic, "CP1256"), SourceEncodingChoice::kWindows1256, SourceEncoding::Windows1256,
       Utf16(kArabic)},
      {"\xEF\xBB\xBF" + kArabic, SourceEncodingChoice::kUtf8, SourceEncoding::Utf8Mark,
       Utf16(kArabic)},
      {kArabic + "\xFF", SourceEncodingChoice::kUtf8, SourceEncoding::Utf8,
       Utf16(kArabic) + u"\uFFFD"},
      {Encoded(kArabic, "UTF-16LE"), SourceEncodingChoice::kUtf16, SourceEncoding::Utf16Le,
       Utf16(kArabic)},
      {"\xFE\xFF" + Encoded(kArabic, "UTF-16BE"), SourceEncodingChoice::kUtf16,
       SourceEncoding::Utf16BeMark, Utf16(kArabic)},
  };
  for (const auto& c : cases) {
    SourceDecoding decoding;
    EXPECT_EQ(DecodeSubtitleText(c.bytes, "x.srt", decoding, c.choice), c.text);
    EXPECT_EQ(decoding.encoding, c.expected);
  }
}

// Every real file decodes as it always did; re-encoded in Windows-1256, the Unicode files of the
// corpus are read back in that page.
TEST(CodePages, CorpusFilesDecodeAsBefore) {
  const auto dir = testing::CorpusDir();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".srt") continue;
    const std::string name = entry.path().filename().string();
    const std::string bytes = testing::ReadBytes(entry.path());
    SourceDecoding decoding;
    const std::u16string text = DecodeSubtitleText(bytes, name, decoding);
    if (name.find("cp1256") != std::string::npos) {
      EXPECT_EQ(decoding.encoding, SourceEncoding::Windows1256) << name;
      EXPECT_EQ(text, DecodeCodePage(bytes, CodePage::kWindows1256)) << name;
      continue;
    }
    // Farsi yeh, which Windows-1256 lacks, as the Arabic yeh such files are typed with.
    std::u16string typed = text;
    std::replace(typed.begin(), typed.end(), u'\u06CC', u'\u064A');
    std::string utf8 = EncodeUtf8(typed);
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.erase(0, 3);
    const std::string legacy = Encoded(utf8, "CP1256//TRANSLIT");
    EXPECT_EQ(PlausibleCodePage(legacy), CodePage::kWindows1256) << name;
  }
}

}  // namespace
}  // namespace velorin
