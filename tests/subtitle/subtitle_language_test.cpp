// SPDX-License-Identifier: MIT
#include "velorin/subtitle/subtitle_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "corpus_dir.h"
#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"

namespace velorin {
namespace {

// Names as media servers and their helpers write them.
TEST(SubtitleLanguage, ReadsSidecarNames) {
  struct Case {
    const char* name;
    const char* stem;
    const char* language;
    const char* flags;
  };
  const Case cases[] = {
      {"Movie.fa.srt", "Movie", "fa", ""},
      {"Movie (2020).per.srt", "Movie (2020)", "fa", ""},
      {"Movie.fas.SRT", "Movie", "fa", ""},
      {"Movie.Farsi.srt", "Movie", "fa", ""},
      {"Movie.persian.srt", "Movie", "fa", ""},
      {"Movie.fa-IR.srt", "Movie", "fa", ""},
      {"Movie.ara.forced.srt", "Movie", "ar", ".forced"},
      {"Movie.arabic.srt", "Movie", "ar", ""},
      {"Movie.he.sdh.srt", "Movie", "he", ".sdh"},
      {"Movie.heb.srt", "Movie", "he", ""},
      {"Movie.hebrew.default.forced.srt", "Movie", "he", ".default.forced"},
      {"Movie.fa.hi.srt", "Movie", "fa", ".hi"},
      {"Movie.fa.cc.srt", "Movie", "fa", ".cc"},
      {"Movie.fa:forced.srt", "Movie", "fa", ".forced"},  // Bazarr's own way
      {"Movie.fa:hi.srt", "Movie", "fa", ".hi"},
      {"Movie.tv.fa.srt", "Movie.tv", "fa", ""},  // a title before the language
      {"Show - S01E01.en.srt", "Show - S01E01", "en", ""},
      {"Show.S01E01.eng.srt", "Show.S01E01", "eng", ""},
      {"Film.French.srt", "Film", "french", ""},
      {"Film.pt-BR.forced.srt", "Film", "pt", ".forced"},
      // The name says nothing: no language.
      {"Movie.srt", "Movie", "", ""},
      {"Movie.2019.1080p.WEB-DL.x264.srt", "Movie.2019.1080p.WEB-DL.x264", "", ""},
      {"fa.srt", "fa", "", ""},  // the video's own name is never a language
      {"Movie.forced.srt", "Movie", "", ".forced"},
      {"Movie", "Movie", "", ""},
  };
  for (const Case& c : cases) {
    const SidecarName read = ReadSidecarName(c.name);
    EXPECT_EQ(read.stem, c.stem) << c.name;
    EXPECT_EQ(read.language, c.language) << c.name;
    EXPECT_EQ(read.flags, c.flags) << c.name;
  }
  EXPECT_EQ(ReadSidecarName("Movie.fa.SRT").extension, ".SRT");
}

TEST(SubtitleLanguage, ReadsLanguageLists) {
  std::vector<std::string> unknown;
  EXPECT_EQ(ReadLanguageList(" fa, per,Arabic,he:forced,,klingon", &unknown),
            (std::vector<std::string>{"fa", "ar", "he"}));
  EXPECT_EQ(unknown, std::vector<std::string>{"klingon"});
  EXPECT_EQ(LanguageOfWord("fa:hi"), "fa");
  EXPECT_EQ(LanguageOfWord("subs"), "");
}

TEST(SubtitleLanguage, TellsLanguagesFromLetters) {
  struct Case {
    const char16_t* text;
    const char* language;
  };
  const Case cases[] = {
      {u"من نمی‌دانم چرا اینجا هستم.", "fa"},
      {u"مي خواهم برگردم", "fa"},  // Persian typed with an Arabic yeh still has gaf
      {u"لا أعرف لماذا أنا هنا في المدينة.", "ar"},
      {u"אני לא יודע למה אני כאן.", "he"},
      {u"I don't know why I am here.", ""},
      {u"", ""},
      {u"ﻣﻦ ﻧﻤﯽ ﮔﻮﯾﻢ", "fa"},  // converted text: presentation forms
      {u"ﺍﻟﻤﺪﻳﻨﺔ", "ar"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfText(c.text), c.language);
}

// Every real file of the corpus is told right (the rule compares counts and has no threshold
// tuned on these files), as written and converted for a TV: there a Persian final yeh is drawn
// with the forms of alef maksura, which Arabic alone writes as a letter.
TEST(SubtitleLanguage, TellsTheCorpusFiles) {
  const std::filesystem::path dir = testing::CorpusDir();
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no corpus at " << dir;
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".srt") continue;
    const std::u16string text = DecodeSubtitleText(testing::ReadBytes(entry.path()), name, nullptr);
    EXPECT_EQ(LanguageOfText(text), name.substr(0, 2)) << name;
    ConversionReport report;
    EXPECT_EQ(LanguageOfText(ConvertSubtitleText(text, ConvertOptions{}, name, report)),
              name.substr(0, 2))
        << name << " converted for a TV";
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace velorin
