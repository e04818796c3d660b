// SPDX-License-Identifier: MIT
// Runs the built `velorin` program as a script would.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"
#include "velorin/files/paths.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out, err;
};

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs velorin with `args` (already quoted as needed), `input` on standard input, and
// standard output and error captured; neither is a terminal.
Result RunVelorin(const std::string& args, const std::string& input = "",
                  const std::string& cwd = ".") {
  ScratchDir io;
  WriteBytes(io / "in", input);
  const std::string command = "cd " + Quoted(cwd) + " && " + Quoted(VELORIN_EXE) + " " + args +
                              " <" + Quoted(io / "in") + " >" + Quoted(io / "out") + " 2>" +
                              Quoted(io / "err");
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(io / "out"), ReadBytes(io / "err")};
}

TEST(Cli, VersionHelpAndUsageErrors) {
  EXPECT_EQ(RunVelorin("--version").out, "velorin 1.2.0 (Unicode 6.1.0)\n");
  EXPECT_EQ(RunVelorin("--version").status, 0);
  const Result help = RunVelorin("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"convert", "convert-all", "text"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(RunVelorin("convert --help").status, 0);
  for (const char* args : {"", "frobnicate", "convert", "convert a.srt --mode sideways",
                           "convert-all", "text extra", "convert a.srt --bogus"}) {
    const Result r = RunVelorin(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

// The warnings about the two lines of text outside any cue and the four unrecognised timing
// lines of structure.srt.
std::string StructureWarning(const std::string& path) {
  return "velorin: warning: \"" + path +
         "\": 2 lines of text belong to no cue and were left out (text before the first timing "
         "line, or after a blank line inside a cue)\n"
         "velorin: warning: \"" +
         path +
         "\": 4 lines with \"-->\" were not recognised as timing lines (expected "
         "\"00:00:01,000 --> 00:00:04,000\"); their cues were left out\n";
}

TEST(Cli, ConvertInPlaceOrOntoATarget) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("structure.srt"));
  Result r = RunVelorin("convert --languages all --mode reverse " + Quoted(dir / "film.srt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out + r.err, StructureWarning(dir / "film.srt") + "velorin: converted \"" +
                               dir / "film.srt" + "\" in place; the original was kept as \"" +
                               dir / "film.srt.bak\"\n");
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("structure.reverse.expected"));

  WriteBytes(dir / "film.srt", Fixture("structure.srt"));
  r = RunVelorin("convert --languages all " + Quoted(dir / "film.srt") + " -o " +
                 Quoted(dir / "out.srt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadBytes(dir / "out.srt"), Fixture("structure.full.expected"));  // full by default
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("structure.srt"));
  r = RunVelorin("convert --languages all --mode shape " + Quoted(dir / "film.srt") + " -o " +
                 Quoted(dir / "out.srt"));
  EXPECT_EQ(ReadBytes(dir / "out.srt"), Fixture("structure.shape.expected"));
}

// A UTF-8 file with a stray byte converts as UTF-8; the warning says where the byte was.
TEST(Cli, InvalidBytesInUtf8AreReplacedWithAWarning) {
  ScratchDir dir;
  std::string letters;
  for (int i = 0; i < 120; ++i) letters += "\xD8\xB3";
  WriteBytes(dir / "film.srt", "1\n00:00:01,000 --> 00:00:02,000\n" + letters + "\xE9\n");
  const Result r = RunVelorin("convert --mode reverse " + Quoted(dir / "film.srt") + " -o -");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "1\r\n00:00:01,000 --> 00:00:02,000\r\n?" + std::string(120, '\xD3') + " \r\n\r\n");
  EXPECT_EQ(r.err, "velorin: warning: \"" + dir / "film.srt" +
                       "\": 1 invalid byte was replaced by U+FFFD (at byte 272); check the text "
                       "there\n");
}

TEST(Cli, FailuresExitWithOneAndNameTheFile) {
  ScratchDir dir;
  Result r = RunVelorin("convert " + Quoted(dir / "missing.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: subtitle is not exist: " + dir / "missing.srt" + "\n");

  WriteBytes(dir / "bad.srt", "\xEF\xBB\xBF\xC3");
  r = RunVelorin("convert " + Quoted(dir / "bad.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot read file \"" + dir / "bad.srt" +
                       "\". The text is not valid UTF-8 (invalid byte sequence at byte 3)\n");
  EXPECT_EQ(ReadBytes(dir / "bad.srt"), "\xEF\xBB\xBF\xC3");

  WriteBytes(dir / "good.srt", Fixture("structure.srt"));
  r = RunVelorin("convert --languages all " + Quoted(dir / "good.srt") + " -o " +
                 Quoted(dir / "no/such.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Cannot create file \"" + dir / "no/such.srt" + "\""), std::string::npos);
}

TEST(Cli, DetectAndUnconvert) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.full.expected"));
  Result r = RunVelorin("detect " + Quoted(dir / "film.srt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, dir / "film.srt" +
                       ": converted, full (letters persian, digits arabic-indic, lam-alef "
                       "separate), UTF-16 LE with mark\n  kind: full, made for TVs without "
                       "right-to-left support; sure: 100% (3 right-to-left lines: 3 full)\n");
  r = RunVelorin("unconvert " + Quoted(dir / "film.srt") + " -o -");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(r.err, "");
  r = RunVelorin("unconvert " + Quoted(dir / "film.srt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadBytes(dir / "film.srt.bak"), Fixture("persian.full.expected"));

  WriteBytes(dir / "plain.srt", Fixture("persian.srt"));
  r = RunVelorin("detect " + Quoted(dir / "plain.srt"));
  EXPECT_EQ(r.out, dir / "plain.srt" +
                       ": not converted (UTF-8)\n  kind: plain, ordinary text; sure: 100% (3 "
                       "right-to-left lines: 3 plain)\n");
  r = RunVelorin("unconvert " + Quoted(dir / "plain.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: \"" + dir / "plain.srt" +
                       "\" is not a converted subtitle; nothing was written. To turn it back "
                       "anyway, use --force (and --from).\n");
  EXPECT_EQ(ReadBytes(dir / "plain.srt"), Fixture("persian.srt"));
  EXPECT_FALSE(fs::exists(dir / "plain.srt.bak"));
}

// A dictionary that is not there stops unconvert before anything is written, naming the file.
TEST(Cli, UnconvertWithAMissingDictionaryWritesNothing) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.full.expected"));
  for (const char* target : {"", " -o -"}) {
    const Result r = RunVelorin("unconvert --dictionary-path " + Quoted(dir / "fa.dic") + " " +
                                Quoted(dir / "film.srt") + target);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "velorin: There is no spelling dictionary file \"" + dir / "fa.dic" + "\"\n");
  }
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.full.expected"));
  EXPECT_FALSE(fs::exists(dir / "film.srt.bak"));
}

// A mode that turns nearly no line back was the wrong one: nothing is written, and the message
// says how to find the right one.
TEST(Cli, UnconvertFromAWrongModeWritesNothing) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.full.expected"));
  const Result r = RunVelorin("unconvert --from reverse " + Quoted(dir / "film.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("velorin detect " + dir / "film.srt"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("leave out --from"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.full.expected"));
  EXPECT_FALSE(fs::exists(dir / "film.srt.bak"));
}

TEST(Cli, TextConvertsStandardInputLineByLine) {
  // A CR before the LF belongs to the line ending and is kept; a last line without a break
  // gets none.
  Result r = RunVelorin("text --mode reverse", "<i>abc</i> de\r\n  x\xE2\x80\x8Cy  \n\nlast");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "<i>cba </i>ed  \r\ny x \n\ntsal ");
  // Full reversal by default; Latin text has no Arabic script and stays.
  r = RunVelorin("text", "\xEF\xBB\xBFhello 12\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "hello 12\n\xEF\xBB\xA1\xEF\xBA\x8E\xEF\xBB\xA0\xEF\xBA\xB3\n");
  r = RunVelorin("text --mode shape", "12\n");
  EXPECT_EQ(r.out, "\xD9\xA1\xD9\xA2\n");
  r = RunVelorin("text", "ok\n\xC0\xAF\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_EQ(r.err, "velorin: Cannot read standard input. Line 2 is not valid UTF-8\n");
}

TEST(Cli, EncodingOption) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", "1\n00:00:01,000 --> 00:00:02,000\nab\n");
  const std::string body = "1\r\n00:00:01,000 --> 00:00:02,000\r\nab\r\n\r\n";
  const std::string reversed = "1\r\n00:00:01,000 --> 00:00:02,000\r\nba \r\n\r\n";
  struct Case {
    std::string args;
    std::string expected;
  };
  const Case cases[] = {
      {"--encoding utf16",
       testing::MarkedUtf16Le(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nab\r\n\r\n")},
      {"--encoding utf8-bom", "\xEF\xBB\xBF" + body},
      {"--encoding utf8 --mode shape", body},
      {"--mode reverse", reversed},
      {"--mode reverse --encoding cp1256", reversed},
      {"--mode reverse --encoding utf8-bom", "\xEF\xBB\xBF" + reversed},
  };
  for (const Case& c : cases) {
    const Result r = RunVelorin("convert --languages all " + c.args + " " +
                                Quoted(dir / "film.srt") + " -o " + Quoted(dir / "out.srt"));
    EXPECT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(ReadBytes(dir / "out.srt"), c.expected) << c.args;
  }
  // Windows-1256 lacks the letter forms of full and shape: a usage error, nothing written.
  const std::string film = " " + Quoted(dir / "film.srt");
  for (const std::string& args :
       {"convert --encoding cp1256" + film, "convert --mode shape --encoding cp1256" + film,
        "convert-all --encoding cp1256" + film, std::string("text --encoding cp1256")}) {
    const Result r = RunVelorin(args, "ab\n");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("cp1256 is only for --mode reverse"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadBytes(dir / "film.srt"), "1\n00:00:01,000 --> 00:00:02,000\nab\n");
  for (const char* args : {"convert --encoding latin1", "convert --letters greek",
                           "convert --digits roman", "convert --lam-alef joined"}) {
    EXPECT_EQ(RunVelorin(std::string(args) + " " + Quoted(dir / "film.srt")).status, 2) << args;
  }

  // text: UTF-8 without a mark unless --encoding says otherwise; the mark comes once.
  EXPECT_EQ(RunVelorin("text --mode reverse", "ab\ncd").out, "ba \ndc ");
  EXPECT_EQ(RunVelorin("text --encoding utf8-bom", "ab\ncd").out,
            "\xEF\xBB\xBF"
            "ab\ncd");
  EXPECT_EQ(RunVelorin("text --encoding utf16", "ab\r\n").out, testing::MarkedUtf16Le(u"ab\r\n"));
  EXPECT_EQ(RunVelorin("text --encoding utf16", "").out, "");
  // U+202B, which Windows-1256 lacks, is dropped; U+06CC becomes U+064A (0xED).
  EXPECT_EQ(
      RunVelorin("text --mode reverse --encoding cp1256", "\xE2\x80\xAB\xD9\x85\xDB\x8C\n").out,
      "\xED\xE3 \n");
}

// Each device option reaches the conversion of every command.
TEST(Cli, LetterDigitAndLamAlefOptions) {
  // "يلا 12" shaped only: yeh initial, lam medial, alef final, then the digits. The line shows
  // no Persian letter, so by default its Arabic yeh stays (FEF3); Persian letters make it Farsi
  // yeh (FBFE).
  const std::string line = "\xD9\x8A\xD9\x84\xD8\xA7 12\n";
  struct Case {
    std::string args;
    std::string expected;
  };
  const Case cases[] = {
      {"", "\xEF\xBB\xB3\xEF\xBB\xA0\xEF\xBA\x8E \xD9\xA1\xD9\xA2\n"},
      {"--letters persian", "\xEF\xAF\xBE\xEF\xBB\xA0\xEF\xBA\x8E \xD9\xA1\xD9\xA2\n"},
      {"--letters arabic", "\xEF\xBB\xB3\xEF\xBB\xA0\xEF\xBA\x8E \xD9\xA1\xD9\xA2\n"},
      {"--letters persian --digits persian",
       "\xEF\xAF\xBE\xEF\xBB\xA0\xEF\xBA\x8E \xDB\xB1\xDB\xB2\n"},
      {"--digits keep", "\xEF\xBB\xB3\xEF\xBB\xA0\xEF\xBA\x8E 12\n"},
      {"--lam-alef ligature", "\xEF\xBB\xB3\xEF\xBB\xBC \xD9\xA1\xD9\xA2\n"},
  };
  ScratchDir dir;
  WriteBytes(dir / "film.srt", "1\n00:00:01,000 --> 00:00:02,000\n" + line);
  for (const Case& c : cases) {
    const Result text = RunVelorin("text --mode shape " + c.args, line);
    EXPECT_EQ(text.status, 0) << c.args;
    EXPECT_EQ(text.out, c.expected) << c.args;
    const std::string expectedFile =
        "\xEF\xBB\xBF"
        "1\r\n00:00:01,000 --> 00:00:02,000\r\n" +
        c.expected.substr(0, c.expected.size() - 1) + "\r\n\r\n";
    EXPECT_EQ(RunVelorin("convert --mode shape --encoding utf8-bom " + c.args + " " +
                         Quoted(dir / "film.srt") + " -o " + Quoted(dir / "out.srt"))
                  .status,
              0);
    EXPECT_EQ(ReadBytes(dir / "out.srt"), expectedFile) << c.args;
  }
  // convert-all passes them on too.
  fs::create_directories(dir.path() / "all");
  WriteBytes(dir / "all/a.srt", "1\n00:00:01,000 --> 00:00:02,000\n" + line);
  EXPECT_EQ(
      RunVelorin("convert-all --mode shape --encoding utf8 --digits keep --lam-alef ligature " +
                 Quoted(dir / "all"))
          .status,
      0);
  EXPECT_EQ(ReadBytes(dir / "all/a.srt"),
            "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xEF\xBB\xB3\xEF\xBB\xBC 12\r\n\r\n");
}

// Legacy code pages: detect names the one read; bytes that read as no plausible text are
// refused with the way to say the encoding, which --source-encoding then reads.
TEST(Cli, SourceEncodings) {
  ScratchDir dir;
  const std::string cue = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  // "שלום, מה שלומך?" in Windows-1255.
  WriteBytes(dir / "he.srt", cue + "\xF9\xEC\xE5\xED, \xEE\xE4 \xF9\xEC\xE5\xEE\xEA?\r\n");
  Result r = RunVelorin("detect " + Quoted(dir / "he.srt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("not converted (Windows-1255)"), std::string::npos) << r.out;
  // "¿Dónde está?" in Latin-1: á read as an Arabic letter inside a Latin word.
  WriteBytes(dir / "es.srt", cue +
                                 "\xBF"
                                 "D\xF3nde est\xE1? Ma\xF1"
                                 "ana.\r\n");
  r = RunVelorin("convert " + Quoted(dir / "es.srt") + " -o " + Quoted(dir / "out.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("es.srt"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--source-encoding"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "out.srt"));
  r = RunVelorin("convert --source-encoding cp1256 " + Quoted(dir / "es.srt") + " -o " +
                 Quoted(dir / "out.srt"));
  EXPECT_EQ(r.status, 0) << r.err;
  r = RunVelorin("detect --source-encoding iso-8859-8 " + Quoted(dir / "he.srt"));
  EXPECT_NE(r.out.find("(ISO-8859-8)"), std::string::npos) << r.out;
  EXPECT_EQ(RunVelorin("convert --source-encoding latin9 " + Quoted(dir / "he.srt")).status, 2);
}

// A file without Arabic-script letters has no letter style: detect says so rather than naming
// one, and the report for scripts gives null beside the encoding found; Arabic text reports the
// style `auto` took.
TEST(Cli, TheLetterStyleIsReportedOnlyForArabicScript) {
  ScratchDir dir;
  const std::string cue = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  fs::create_directories(dir / "lib");
  // "שלום, מה שלומך? אני בסדר." and "הם הולכים לים מחר בבוקר." in Windows-1255.
  WriteBytes(dir / "lib/he.srt", cue +
                                     "\xF9\xEC\xE5\xED, \xEE\xE4 \xF9\xEC\xE5\xEE\xEA? "
                                     "\xE0\xF0\xE9 \xE1\xF1\xE3\xF8.\r\n"
                                     "\xE4\xED \xE4\xE5\xEC\xEB\xE9\xED \xEC\xE9\xED "
                                     "\xEE\xE7\xF8 \xE1\xE1\xE5\xF7\xF8.\r\n");
  // "في الحديقة" in UTF-8.
  WriteBytes(dir / "lib/ar.srt", cue +
                                     "\xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD8\xAD\xD8\xAF"
                                     "\xD9\x8A\xD9\x82\xD8\xA9\r\n");
  Result r =
      RunVelorin("convert-all --languages all --report json --dry-run " + Quoted(dir / "lib"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::size_t he = r.out.find("he.srt"), ar = r.out.find("ar.srt");
  ASSERT_NE(he, std::string::npos) << r.out;
  ASSERT_NE(ar, std::string::npos) << r.out;
  const std::string heLine = r.out.substr(he, r.out.find('\n', he) - he);
  const std::string arLine = r.out.substr(ar, r.out.find('\n', ar) - ar);
  EXPECT_NE(heLine.find("\"encoding\":\"windows-1255\""), std::string::npos) << heLine;
  EXPECT_NE(heLine.find("\"letters\":null"), std::string::npos) << heLine;
  EXPECT_NE(arLine.find("\"letters\":\"arabic\""), std::string::npos) << arLine;
  EXPECT_NE(r.out.find("\"minorVersion\":3"), std::string::npos) << r.out;

  ASSERT_EQ(
      RunVelorin("convert " + Quoted(dir / "lib/he.srt") + " -o " + Quoted(dir / "tv.srt")).status,
      0);
  r = RunVelorin("detect " + Quoted(dir / "tv.srt"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("converted, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("letters none"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("persian"), std::string::npos) << r.out;
}

TEST(Cli, ConvertAllTakesTheFolderOrAFileInIt) {
  ScratchDir dir;
  const auto fill = [&dir] {
    // Each round starts as a fresh folder: the backups of the round before are gone (else each
    // new original is kept under the next number, and the command line says so).
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().extension() == ".bak") fs::remove(entry.path());
    }
    WriteBytes(dir / "a.srt", Fixture("structure.srt"));
    WriteBytes(dir / "B.SRT", Fixture("enc-cp1256-mixed.srt"));
    WriteBytes(dir / "notes.txt", "notes");
    fs::create_directories(dir.path() / "x.srt");
    WriteBytes(dir / "x.srt/inner.srt", Fixture("structure.srt"));
  };
  for (const std::string& path : {dir / "a.srt", dir.path().string(), dir / "x.srt/../B.SRT"}) {
    fill();
    const Result r = RunVelorin("convert-all --languages all --mode reverse " + Quoted(path));
    EXPECT_EQ(r.status, 0) << path;
    // No progress when not on a terminal.
    const std::string folder = path == dir.path().string() ? path + "/" : velorin::FolderPart(path);
    EXPECT_EQ(r.out + r.err,
              StructureWarning(folder + "a.srt") +
                  "velorin: of 2 files: 2 converted (1 with timing lines not recognised), 0 left "
                  "alone, 0 failed\n")
        << path;
    EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("structure.reverse.expected"));
    EXPECT_EQ(ReadBytes(dir / "B.SRT"), Fixture("enc.reverse.expected"));
    EXPECT_EQ(ReadBytes(dir / "notes.txt"), "notes");
    EXPECT_EQ(ReadBytes(dir / "x.srt/inner.srt"), Fixture("structure.srt"));
  }
  // A file name without a folder means the current folder.
  fill();
  const Result here = RunVelorin("convert-all --mode reverse a.srt", "", dir.path().string());
  EXPECT_EQ(here.status, 0);
  EXPECT_EQ(ReadBytes(dir / "B.SRT"), Fixture("enc.reverse.expected"));
  const Result missing = RunVelorin("convert-all " + Quoted(dir / "nowhere/a.srt"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "velorin: Cannot list folder \"" + dir / "nowhere/" +
                             "\". No such file or directory\n");
}

// A file that fails does not stop the batch: the others are converted, and the end tells what
// became of each, with exit status 1.
TEST(Cli, ConvertAllGoesOnAfterAFailureAndEndsWithASummary) {
  ScratchDir dir;
  WriteBytes(dir / "bad.srt", "\xEF\xBB\xBF\xFF");
  WriteBytes(dir / "good.srt", Fixture("persian.srt"));
  WriteBytes(dir / "done.srt", Fixture("persian.full.expected"));
  const Result r = RunVelorin("convert-all " + Quoted(dir.path().string()));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ReadBytes(dir / "good.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(dir / "bad.srt"), "\xEF\xBB\xBF\xFF");
  const std::string folder = dir.path().string() + "/";
  EXPECT_EQ(r.err, "velorin: skipped \"" + folder +
                       "done.srt\": it is already converted (use --force to convert it again)\n"
                       "velorin: Cannot read file \"" +
                       folder +
                       "bad.srt\". The text is not valid UTF-8 (invalid byte sequence at byte 3)\n"
                       "velorin: of 3 files: 1 converted, 1 left alone, 1 failed\n");
}

TEST(Cli, TargetsForEveryScreenAndBack) {
  ScratchDir dir;
  const std::string srt = "1\n00:00:01,000 --> 00:00:02,000\nمن نمی\u200cدانم.\n- نه!\n\n";
  WriteBytes(dir / "film.srt", srt);
  // Players: marks around the text, UTF-8 with a mark.
  Result r = RunVelorin("convert --for player " + Quoted(dir / "film.srt") + " -o " +
                        Quoted(dir / "player.srt"));
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string player = ReadBytes(dir / "player.srt");
  EXPECT_EQ(player.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(player.find("\u200F\u202B- نه!\u202C"), std::string::npos);
  // A file already right for its target is left alone, unless forced.
  r = RunVelorin("convert --for player " + Quoted(dir / "player.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("is already right for players"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(dir / "player.srt"), player);
  // Traditional, read back to plain text by what it is.
  r = RunVelorin("convert --for traditional " + Quoted(dir / "player.srt") + " -o -");
  EXPECT_NE(r.out.find(".من نمی\u200cدانم\r\n!نه -"), std::string::npos) << r.out;
  WriteBytes(dir / "traditional.srt", r.out);
  r = RunVelorin("detect " + Quoted(dir / "traditional.srt"));
  EXPECT_NE(r.out.find("kind: traditional"), std::string::npos) << r.out;
  r = RunVelorin("convert --for plain " + Quoted(dir / "traditional.srt") + " -o -");
  EXPECT_NE(r.out.find("من نمی\u200cدانم.\r\n- نه!"), std::string::npos) << r.out;
  // The text filter and its choice of what the text is.
  r = RunVelorin("text --for traditional", "سلام.\n");
  EXPECT_EQ(r.out, ".سلام\n");
  r = RunVelorin("text --for plain --from traditional", ".سلام\n");
  EXPECT_EQ(r.out, "سلام.\n");
}

}  // namespace
}  // namespace velorin
