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
    u"خواهم", u"می",                            // می alone is a word too
    u"نمی\u200Cخواسته\u200Cاند",                // a personal ending the dictionary knows
    u"خانه", u"دار", u"خانه\u200Cدار",          // both parts words alone: kept apart
    u"بچه", u"بچه\u200Cگانه",                   // a compound: kept apart all the same
    u"هنگ\u200Cکنگ",                            // a fixed phrase: kept apart
    u"کرده",                                    // کرده‌ام unknown: kept apart
    u"مدرسة", u"على", u"علي", u"حتى", u"فتاةٌ",  // Arabic spellings
});

struct Case {
  const char* what;
  std::u16string line, expected;
};

TEST(RestoreWords, PutsBackHalfSpacesInTextWrittenWithThem) {
  const Case cases[] = {
      {"verb prefix", u"من می خواهم", u"من می\u200Cخواهم"},
      {"plural ending", u"کتاب ها را", u"کتاب\u200Cها را"},
      {"ezafe yeh", u"خانه ی من", u"خانه\u200Cی من"},
      // Endings that are words too, and compounds, stay apart even where the dictionary knows
      // the joined word: writers type a space there as often as a half-space.
      {"a personal ending after the prefix", u"نمی خواسته اند", u"نمی\u200Cخواسته اند"},
      {"a personal ending the dictionary does not know joined", u"کرده ام", u"کرده ام"},
      {"both parts words alone", u"خانه دار", u"خانه دار"},
      {"a compound the dictionary knows", u"بچه گانه", u"بچه گانه"},
      {"a fixed phrase", u"هنگ کنگ", u"هنگ کنگ"},
      {"joined word unknown", u"خانه بچه", u"خانه بچه"},
      {"at most four parts", u"کتاب ها ی ای ی", u"کتاب\u200Cها\u200Cی\u200Cای ی"},
      {"a repeated ending is a laugh", u"ها ها ها", u"ها ها ها"},
      {"two spaces are not a half-space", u"می  خواهم", u"می  خواهم"},
      {"a tag between", u"می <i>خواهم</i>", u"می <i>خواهم</i>"},
      {"punctuation between", u"می، خواهم", u"می، خواهم"},
      {"Latin words", u"a b", u"a b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeUtf8(RestoreWords(c.line, kWords, {.halfSpaces = true})),
              EncodeUtf8(c.expected))
        << c.what;
    // Text that shows no half-spaces keeps its spaces.
    EXPECT_EQ(RestoreWords(c.line, kWords, {}), c.line) << c.what;
  }
}

TEST(RestoreWords, PutsBackArabicLettersTheDictionaryKnowsOnlySo) {
  const Case cases[] = {
      {"teh marbuta known only so", u"في مدرسه", u"في مدرسة"},
      {"alef maksura known only so", u"حتي", u"حتى"},
      {"both spellings known", u"علي على", u"علي على"},
      {"unknown either way", u"مدرسی", u"مدرسی"},
      {"vowel mark after the letter", u"فتاهٌ", u"فتاةٌ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeUtf8(RestoreWords(c.line, kWords, {.arabicLetters = true})),
              EncodeUtf8(c.expected))
        << c.what;
    EXPECT_EQ(RestoreWords(c.line, kWords, {.halfSpaces = true}), c.line) << c.what;
  }
}

// What the conversion copies as markup (a tag, an override block) is no text to respell: a
// letter changed there would convert differently. The first case is a fuzzing find.
TEST(RestoreWords, LeavesMarkupAsItIs) {
  const Case cases[] = {
      {"a tag that holds a word", u"<مدرسه>", u"<مدرسه>"},
      {"a tag's value and the text after it", u"<font color=مدرسه>في مدرسه</font>",
       u"<font color=مدرسه>في مدرسة</font>"},
      {"an override block", u"{\\مدرسه}في مدرسه", u"{\\مدرسه}في مدرسة"},
      {"words joined inside a tag", u"<کتاب ها>کتاب ها", u"<کتاب ها>کتاب\u200Cها"},
      {"a '<' never closed is text", u"مدرسه <", u"مدرسة <"},
  };
  ConvertOptions persian;
  persian.letters = LetterStyle::kPersian;
  for (const Case& c : cases) {
    const std::u16string respelt =
        RestoreWords(c.line, kWords, {.halfSpaces = true, .arabicLetters = true});
    EXPECT_EQ(EncodeUtf8(respelt), EncodeUtf8(c.expected)) << c.what;
    EXPECT_EQ(ConvertTextLine(respelt, persian), ConvertTextLine(c.line, persian)) << c.what;
  }
}

TEST(RestoreWords, HalfSpaceEvidenceIsTheEzafeYehStandingAlone) {
  const std::pair<std::u16string, std::size_t> cases[] = {
      {u"خانه ی من و کوچه ی تو", 2},
      {u"خانه\u200Cی من", 0},  // still joined: the line was never converted
      {u"ی خانه", 0},          // no word before it
      {u"a ی", 0},
      {u"خانه  ی", 0},
      {u"کتاب های من", 0},
  };
  for (const auto& [line, evidence] : cases) {
    EXPECT_EQ(HalfSpaceEvidence(line), evidence) << EncodeUtf8(line);
  }
}

// A Persian file converted in every mode comes back with its half-spaces where it shows them,
// and every line still converts to exactly the converted one.
TEST(RestoreWords, AFileTurnedBackWithTheDictionary) {
  const std::u16string withHalfSpaces[] = {u"من می\u200Cخواهم کتاب\u200Cها را",
                                           u"خانه\u200Cی من و کوچه\u200Cی تو"};
  const auto file = [](std::u16string_view first, std::u16string_view second) {
    return EncodeUtf8(u"1\r\n00:00:01,000 --> 00:00:02,000\r\n" + std::u16string(first) + u"\r\n" +
                      std::u16string(second) + u"\r\n\r\n");
  };
  for (const ConvertMode mode :
       {ConvertMode::FullReversal, ConvertMode::ShapingOnly, ConvertMode::ReverseOnly}) {
    ConvertOptions options;
    SetMode(options, mode);
    UnconvertRequest request;
    request.encoding = UnicodeEncoding::kUtf8;
    request.words = &kWords;
    UnconversionReport report;
    const std::string source = file(withHalfSpaces[0], withHalfSpaces[1]);
    const std::string converted = ConvertSubtitleBytes(source, options, "film.srt");
    std::string back = UnconvertSubtitleBytes(converted, request, false, "film.srt", &report);
    EXPECT_EQ(back, source.substr(0, source.size() - 2) + "\r\n") << NameOf(kModeNames, mode);
    EXPECT_EQ(report.respeltLines, 2u);
    EXPECT_EQ(ConvertSubtitleBytes(back, options, "film.srt"), converted);

    // With one ezafe standing alone, too little to tell, the spaces stay.
    const std::string plain = file(withHalfSpaces[0], u"گربه\u200Cی من");
    back = UnconvertSubtitleBytes(ConvertSubtitleBytes(plain, options, "film.srt"), request, false,
                                  "film.srt", &report);
    EXPECT_NE(back.find(EncodeUtf8(u"من می خواهم کتاب ها را")), std::string::npos) << back;
    EXPECT_EQ(report.respeltLines, 0u);
  }
}

// A writer who glues the plural to its word types spaces where others put half-spaces: the
// ezafe standing alone in such a file was typed after a plain space, and no space becomes a
// half-space.
TEST(RestoreWords, AFileThatGluesItsPluralsKeepsItsSpaces) {
  const std::pair<std::u16string, SpacingEvidence> lines[] = {
      {u"خانه ی من و کوچه ی تو", {2, 0, 0}},
      {u"کتابها و دفترها را بیار", {0, 0, 2}},
      {u"بچه ها و آنها", {0, 1, 0}},  // "they" is no plural glued
  };
  SpacingEvidence file;
  std::u16string text;
  for (const auto& [line, evidence] : lines) {
    const SpacingEvidence found = SpacingEvidenceOf(line);
    EXPECT_EQ(found.ezafe, evidence.ezafe) << EncodeUtf8(line);
    EXPECT_EQ(found.spacedPlurals, evidence.spacedPlurals) << EncodeUtf8(line);
    EXPECT_EQ(found.gluedPlurals, evidence.gluedPlurals) << EncodeUtf8(line);
    file += found;
    text += u"1\r\n00:00:01,000 --> 00:00:02,000\r\n" + line + u"\r\n\r\n";
  }
  EXPECT_FALSE(WritesHalfSpaces(file));
  EXPECT_TRUE(WritesHalfSpaces({2, 3, 1}));  // one plural in four glued

  UnconvertRequest request;
  request.words = &kWords;
  UnconversionReport report;
  const std::string converted =
      ConvertSubtitleBytes(EncodeUtf8(text), ConvertOptions{}, "film.srt");
  const std::string back = UnconvertSubtitleBytes(converted, request, false, "film.srt", &report);
  EXPECT_EQ(report.respeltLines, 0u);
  EXPECT_NE(back.find(EncodeUtf8(u"خانه ی من")), std::string::npos);
}

}  // namespace
}  // namespace velorin
