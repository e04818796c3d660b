// SPDX-License-Identifier: MIT
// Putting back half-spaces and letters with a dictionary: the rule over a table of lines with a
// small fixed word list, and a whole file turned back with it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/restore_words.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

class FixedWords final : public WordList {
 public:
  explicit FixedWords(std::set<std::u16string> words) : words_(std::move(words)) {}
  bool Knows(std::u16string_view word) const override {
    return words_.count(std::u16string(word)) > 0;
  }

 private:
  std::set<std::u16string> words_;
};

const FixedWords kWords({
    u"می\u200Cخواهم",
    u"خواهم",
    u"می",  // prefix + verb; می alone is a word too
    u"کتاب",
    u"کتاب\u200Cها",  // noun + plural
    u"نمی\u200Cخواسته",
    u"نمی\u200Cخواسته\u200Cاند",  // a chain of three
    u"خانه",
    u"دار",
    u"خانه\u200Cدار",  // both parts words alone: kept apart
    u"بچه",
    u"بچه\u200Cگانه",             // second part no word alone: joined
    u"رود",                       // می‌رود unknown: kept apart
    u"الف\u200Cب\u200Cپ\u200Cت",  // four parts, the most joined
    u"مدرسة",
    u"على",
    u"علي",
    u"حتى",
    u"فتاةٌ",  // Arabic spellings
});

struct Case {
  const char* what;
  std::u16string line, expected;
  bool arabicLetters = false;
};

TEST(RestoreWords, PutsBackHalfSpacesAndLettersTheDictionaryKnowsOnlySo) {
  const Case cases[] = {
      {"verb prefix", u"من می خواهم", u"من می\u200Cخواهم"},
      {"plural suffix", u"کتاب ها را", u"کتاب\u200Cها را"},
      {"chain of three parts", u"نمی خواسته اند", u"نمی\u200Cخواسته\u200Cاند"},
      {"both parts words alone", u"خانه دار", u"خانه دار"},
      {"a part that is no word alone", u"بچه گانه", u"بچه\u200Cگانه"},
      {"joined word unknown", u"می رود", u"می رود"},
      {"at most four parts", u"الف ب پ ت ث", u"الف\u200Cب\u200Cپ\u200Cت ث"},
      {"two spaces are not a half-space", u"می  خواهم", u"می  خواهم"},
      {"a tag between", u"می <i>خواهم</i>", u"می <i>خواهم</i>"},
      {"punctuation between", u"می، خواهم", u"می، خواهم"},
      {"Latin words", u"a b", u"a b"},
      {"teh marbuta known only so", u"في مدرسه", u"في مدرسة", true},
      {"both spellings known", u"علي على", u"علي على", true},
      {"alef maksura", u"حتي", u"حتى", true},
      {"unknown either way", u"مدرسی", u"مدرسی", true},
      {"vowel mark after the letter", u"فتاهٌ", u"فتاةٌ", true},
      {"letters of Persian text stay", u"مدرسه", u"مدرسه", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeUtf8(RestoreWords(c.line, kWords, c.arabicLetters)), EncodeUtf8(c.expected))
        << c.what;
  }
}

// A Persian file converted in every mode comes back with its half-spaces, and every line still
// converts to exactly the converted one.
TEST(RestoreWords, AFileTurnedBackWithTheDictionary) {
  const std::u16string original = u"من می\u200Cخواهم کتاب\u200Cها را";
  const std::string source =
      EncodeUtf8(u"1\r\n00:00:01,000 --> 00:00:02,000\r\n" + original + u"\r\n\r\n");
  for (const ConvertMode mode :
       {ConvertMode::FullReversal, ConvertMode::ShapingOnly, ConvertMode::ReverseOnly}) {
    ConvertOptions options;
    SetMode(options, mode);
    const std::string converted = ConvertSubtitleBytes(source, options, "film.srt");
    UnconvertRequest request;
    request.encoding = UnicodeEncoding::kUtf8;
    request.words = &kWords;
    UnconversionReport report;
    const std::string back = UnconvertSubtitleBytes(converted, request, false, "film.srt", &report);
    EXPECT_NE(back.find(EncodeUtf8(original)), std::string::npos) << back;
    EXPECT_EQ(report.respeltLines, 1u);
    EXPECT_EQ(ConvertSubtitleBytes(back, options, "film.srt"), converted);
  }
}

}  // namespace
}  // namespace velorin
