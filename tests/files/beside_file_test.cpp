// SPDX-License-Identifier: MIT
// The language gate and results beside their sources, on real files.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_files.h"
#include "velorin/files/beside_file.h"
#include "velorin/files/language_gate.h"
#include "velorin/subtitle/convert_subtitle.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

const std::string kArabic = "1\n00:00:01,000 --> 00:00:02,000\nأنا في المدينة\n";
const std::string kEnglish = "1\n00:00:01,000 --> 00:00:02,000\nI am in the city.\n";

Failure FailureOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ConversionFailure& e) {
    return e.failure();
  }
  return Fact(FailureKind::kSystem, "no failure");
}

TEST(BesideName, PutsTheLabelWhereServersShowATitle) {
  const BesideChoice tv;
  struct Case {
    const char* source;
    const char* found;  // the language from the text
    const char* name;
  };
  const Case cases[] = {
      {"Movie.fa.srt", "", "Movie.tv.fa.srt"},
      {"Movie.per.forced.srt", "", "Movie.tv.fa.forced.srt"},
      {"Movie.he.sdh.SRT", "", "Movie.tv.he.sdh.SRT"},
      {"Movie.fa:hi.srt", "", "Movie.tv.fa.hi.srt"},
      {"Movie.srt", "ar", "Movie.tv.ar.srt"},
      {"Movie.srt", "", "Movie.tv.srt"},
  };
  for (const Case& c : cases) EXPECT_EQ(BesideName(c.source, c.found, tv), c.name) << c.source;
  EXPECT_EQ(BesideName("Movie.fa.forced.srt", "", {"{stem}.{lang}.{target}{flags}", "player"}),
            "Movie.fa.player.forced.srt");

  EXPECT_TRUE(IsBesideName("Movie.tv.fa.srt", ""));
  EXPECT_TRUE(IsBesideName("Movie.player.he.forced.srt", ""));
  EXPECT_FALSE(IsBesideName("Movie.fa.srt", ""));
  EXPECT_FALSE(IsBesideName("tv.fa.srt", ""));
  EXPECT_TRUE(IsBesideName("Movie.fa.tv.srt", "{stem}.{lang}.{target}"));
  EXPECT_FALSE(IsBesideName("Movie.fa.srt", "{stem}.{lang}.{target}"));

  EXPECT_EQ(BesideTemplateProblem("{stem}.{target}.{lang}"), "");
  EXPECT_NE(BesideTemplateProblem("{lang}.{target}"), "");
  EXPECT_NE(BesideTemplateProblem("../{stem}.{target}"), "");
  // Without a label its results could not be told from downloads (or be the source's name).
  EXPECT_NE(BesideTemplateProblem("{stem}.{lang}{flags}"), "");
}

TEST(LanguageGate, LeavesOtherLanguagesAlone) {
  ScratchDir dir;
  WriteBytes(dir / "Movie.en.srt", Fixture("persian.srt"));  // the name decides
  WriteBytes(dir / "Movie.srt", kEnglish);
  WriteBytes(dir / "Film.srt", kArabic);
  const std::vector<std::string> rtl = kDefaultLanguages;
  Failure f = FailureOf([&] { CheckLanguage(dir / "Movie.en.srt", rtl); });
  EXPECT_EQ(f.kind, FailureKind::kOtherLanguage);
  EXPECT_TRUE(f.leftAlone);
  EXPECT_EQ(f.other, "en");
  f = FailureOf([&] { CheckLanguage(dir / "Movie.srt", rtl); });
  EXPECT_EQ(f.kind, FailureKind::kOtherLanguage);
  EXPECT_EQ(f.other, "");
  EXPECT_NE(EnglishText(f).find("holds no Persian, Arabic or Hebrew letters"), std::string::npos);
  EXPECT_EQ(FailureOf([&] { CheckLanguage(dir / "Film.srt", rtl); }).file, "no failure");
  EXPECT_EQ(FailureOf([&] { CheckLanguage(dir / "Film.srt", {"fa"}); }).other, "ar");
  EXPECT_EQ(FailureOf([&] { CheckLanguage(dir / "Movie.srt", {}); }).file, "no failure");
  EXPECT_EQ(FailureOf([&] { CheckLanguage(dir / "missing.srt", rtl); }).file, "no failure");
}

// French or Spanish in Latin-1, which no right-to-left code page reads, is a subtitle in another
// language beside the Persian ones; bytes that read as nothing (controls, undefined bytes) and
// Arabic letters in a page Velorin does not read (ISO-8859-6) are left to the conversion, which
// says their encoding was not recognised.
TEST(LanguageGate, LatinTextInALegacyPageIsAnotherLanguage) {
  ScratchDir dir;
  const std::string cue = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  const struct {
    std::string bytes;
    bool leftAlone;
  } cases[] = {
      // "Je ne sais pas où il est allé, mais il reviendra demain."
      {cue + "Je ne sais pas o\xF9 il est all\xE9, mais il reviendra demain.\r\n", true},
      // "¿Dónde está el niño? No lo sé, pero mañana vamos a la playa con él."
      {cue + "\xBF"
             "D\xF3nde est\xE1 el ni\xF1o? No lo s\xE9, pero ma\xF1"
             "ana vamos a la "
             "playa con \xE9l.\r\n",
       true},
      {cue + "\xE1\xD3\xE7 \xE5\xEA\xC7 \xC7\xE4\xC7\xD1\r\n", false},  // ISO-8859-6
      {cue + "a\x01\xE9t\x02\xFF\r\n", false},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "Movie.srt", c.bytes);
    const Failure f = FailureOf([&] { CheckLanguage(dir / "Movie.srt", kDefaultLanguages); });
    EXPECT_EQ(f.kind == FailureKind::kOtherLanguage && f.other.empty(), c.leftAlone) << c.bytes;
  }
}

TEST(ConvertBeside, KeepsTheSourceAndReplacesOnlyItsOwnResult) {
  ScratchDir dir;
  const std::string source = dir / "Movie.fa.srt";
  WriteBytes(source, Fixture("persian.srt"));
  struct stat before {};
  ASSERT_EQ(::stat(source.c_str(), &before), 0);

  const ConvertResult first = ConvertBeside(source, {}, {}, nullptr);
  EXPECT_TRUE(first.converted);
  EXPECT_EQ(ReadBytes(dir / "Movie.tv.fa.srt"), Fixture("persian.full.expected"));
  // Again: its own earlier result is replaced, with no backup.
  EXPECT_TRUE(ConvertBeside(source, {}, {}, nullptr).converted);
  EXPECT_EQ(ReadBytes(dir / "Movie.tv.fa.srt"), Fixture("persian.full.expected"));

  struct stat after {};
  ASSERT_EQ(::stat(source.c_str(), &after), 0);
  EXPECT_EQ(ReadBytes(source), Fixture("persian.srt"));
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_ino, before.st_ino);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);  // no backup, no temporary file

  // The result is no source of its own.
  EXPECT_EQ(FailureOf([&] { ConvertBeside(dir / "Movie.tv.fa.srt", {}, {}, nullptr); }).kind,
            FailureKind::kResultName);
}

TEST(ConvertBeside, NeverTakesAnotherFilesName) {
  ScratchDir dir;
  const std::string source = dir / "Movie.fa.srt";
  WriteBytes(source, Fixture("persian.srt"));
  // Another file (the user's own edit) at the name: left alone, and so is a link.
  WriteBytes(dir / "Movie.tv.fa.srt", Fixture("persian.srt"));
  Failure f = FailureOf([&] { ConvertBeside(source, {}, {}, nullptr); });
  EXPECT_EQ(f.kind, FailureKind::kBesideTaken);
  EXPECT_TRUE(f.leftAlone);
  EXPECT_EQ(ReadBytes(dir / "Movie.tv.fa.srt"), Fixture("persian.srt"));

  fs::remove(dir / "Movie.tv.fa.srt");
  WriteBytes(dir / "elsewhere.srt", Fixture("persian.full.expected"));
  fs::create_symlink(dir / "elsewhere.srt", dir / "Movie.tv.fa.srt");
  EXPECT_EQ(FailureOf([&] { ConvertBeside(source, {}, {}, nullptr); }).kind,
            FailureKind::kBesideTaken);
  EXPECT_TRUE(fs::is_symlink(dir / "Movie.tv.fa.srt"));
  EXPECT_EQ(ReadBytes(dir / "elsewhere.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(source), Fixture("persian.srt"));
}

// Every screen's result: written beside the source, replaced when it is this program's own
// earlier result (here written in another encoding), and never when another file holds its name.
TEST(ConvertBeside, EveryTargetReplacesOnlyItsOwnResult) {
  const std::string plain =
      "1\n00:00:01,000 --> 00:00:02,000\nسلام دنیا!\n\n2\n00:00:03,000 --> "
      "00:00:04,000\n- خوبی؟\n- خوبم.\n";
  struct Case {
    Target target;
    const char* label;
  };
  for (const Case c : {Case{Target::kTv, "tv"}, Case{Target::kPlayer, "player"},
                       Case{Target::kTraditional, "traditional"}, Case{Target::kPlain, "plain"}}) {
    SCOPED_TRACE(c.label);
    ScratchDir dir;
    const std::string source = dir / "Movie.fa.srt";
    // A download already in TV form, for the target that undoes it.
    const std::string download =
        c.target == Target::kPlain ? ConvertSubtitleBytes(plain, {}, "x") : plain;
    WriteBytes(source, download);
    const BesideChoice choice{"", c.label};
    const std::string result = dir / (std::string("Movie.") + c.label + ".fa.srt");
    ASSERT_EQ(BesidePath(source, choice), result);

    ConvertOptions options;
    options.target = c.target;
    options.encoding = UnicodeEncoding::kUtf16Le;
    EXPECT_TRUE(ConvertBeside(source, options, choice, nullptr).converted);
    EXPECT_EQ(ReadBytes(result), ConvertSubtitleBytes(download, options, "x"));

    options.encoding = UnicodeEncoding::kUtf8Bom;
    EXPECT_TRUE(ConvertBeside(source, options, choice, nullptr).converted);
    EXPECT_EQ(ReadBytes(result), ConvertSubtitleBytes(download, options, "x"));

    // A subtitle a person put there is left alone: for traditional and plain, kinds people
    // write by hand, even one of the result's kind.
    const bool byHand = c.target == Target::kTraditional || c.target == Target::kPlain;
    const std::string foreign = byHand ? ConvertSubtitleBytes(kArabic, options, "x") : kArabic;
    WriteBytes(result, foreign);
    const Failure f = FailureOf([&] { ConvertBeside(source, options, choice, nullptr); });
    EXPECT_EQ(f.kind, FailureKind::kBesideTaken);
    EXPECT_EQ(f.other, result);
    EXPECT_EQ(ReadBytes(result), foreign);
    EXPECT_EQ(ReadBytes(source), download);
  }
}

}  // namespace
}  // namespace velorin
