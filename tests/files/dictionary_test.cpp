// SPDX-License-Identifier: MIT
// The hunspell dictionaries as word lists: the installed Persian and Arabic ones know the
// spellings turning text back asks about, and a missing dictionary is named with its package.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_files.h"
#include "velorin/files/hunspell_word_list.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

bool Installed(const DictionaryFiles& files) {
  return fs::exists(files.dic) && fs::exists(files.aff);
}

TEST(HunspellWordList, InstalledDictionariesKnowTheSpellings) {
  struct Case {
    bool persian;
    std::u16string word;
    bool known;
  };
  const Case cases[] = {
      {true, u"می\u200Cخواهم", true},  // with its half-space
      {true, u"خانه\u200Cها", true},
      {true, u"خانه\u200Cهای", false},  // a dictionary without every form
      {true, u"می\u200Cشه", false},
      {true, u"کتاب", true},
      {false, u"مدرسة", true},  // teh marbuta
      {false, u"مدرسه", true},  // "his teacher"
      {false, u"حتى", true},
      {false, u"على", true},  // alef maksura
      {false, u"علي", true},  // a name: both spellings are words
      {false, u"\u0627\u0644\u0645\u062F\u0631\u0633\u0629", true},  // with the article
  };
  for (const bool persian : {true, false}) {
    const DictionaryFiles files = InstalledDictionary(persian);
    if (!Installed(files)) {
      std::cout << "skipped: no " << files.dic << "\n";
      continue;
    }
    const HunspellWordList words(files);
    for (const Case& c : cases) {
      if (c.persian != persian) continue;
      EXPECT_EQ(words.Knows(c.word), c.known) << files.dic << ": " << c.word.size();
      EXPECT_EQ(words.Knows(c.word), c.known) << "looked up again";
    }
  }
}

TEST(HunspellWordList, AMissingDictionaryIsNamedWithItsPackage) {
  const fs::path dir = fs::temp_directory_path() / "velorin-no-dictionary";
  DictionaryFiles files = InstalledDictionary(true);
  files.dic = (dir / "fa_IR.dic").string();
  files.aff = (dir / "fa_IR.aff").string();
  const std::string error = testing::ErrorOf([&] { HunspellWordList words(files); });
  EXPECT_NE(error.find(files.dic), std::string::npos) << error;
  EXPECT_NE(error.find("myspell-fa"), std::string::npos) << error;
  EXPECT_NE(
      testing::ErrorOf([&] { HunspellWordList words(DictionaryAt(files.dic)); }).find(files.dic),
      std::string::npos);
}

}  // namespace
}  // namespace velorin
