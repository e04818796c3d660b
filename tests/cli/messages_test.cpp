// SPDX-License-Identifier: MIT
// What the command line tells a person: one line on standard error when a file was converted
// or restored (standard output stays clean), the way out of a refusal, and a dry run that says
// only what would happen.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"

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

// Runs velorin with `args` (already quoted), standard output and error captured.
Result RunVelorin(const std::string& args) {
  ScratchDir io;
  const std::string command = Quoted(VELORIN_EXE) + " " + args + " </dev/null >" +
                              Quoted(io / "out") + " 2>" + Quoted(io / "err");
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(io / "out"), ReadBytes(io / "err")};
}

// Each way of converting one file ends with one line naming where the result and the original
// went; -o - writes only the subtitle.
TEST(CliMessages, ConvertSaysWhereTheResultAndTheOriginalWent) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  const std::string out = dir / "out.srt";
  struct Case {
    const char* name;
    std::string args;
    bool earlierBackup;
    std::string said;
  };
  const Case cases[] = {
      {"in place", Quoted(film), false,
       "velorin: converted \"" + film + "\" in place; the original was kept as \"" + film +
           ".bak\"\n"},
      {"beside an earlier backup", Quoted(film), true,
       "velorin: converted \"" + film + "\" in place; the original was kept as \"" + film +
           ".1.bak\", beside earlier backups (velorin restore puts the newest one back)\n"},
      {"no backup", "--no-backup " + Quoted(film), false,
       "velorin: converted \"" + film + "\" in place; no backup was kept\n"},
      {"onto a new file", Quoted(film) + " -o " + Quoted(out), false,
       "velorin: converted \"" + film + "\" into \"" + out + "\"\n"},
  };
  for (const Case& c : cases) {
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    WriteBytes(film, Fixture("persian.srt"));
    if (c.earlierBackup) WriteBytes(film + ".bak", "older");
    const Result r = RunVelorin("convert " + c.args);
    EXPECT_EQ(r.status, 0) << c.name << r.err;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err, c.said) << c.name;
  }
  WriteBytes(film, Fixture("persian.srt"));
  const Result r = RunVelorin("convert " + Quoted(film) + " -o -");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Fixture("persian.full.expected"));
  EXPECT_EQ(r.err, "");
}

// A file refused as already converted: one line that names the commands that help.
TEST(CliMessages, TheRefusalOfAConvertedFilePointsToUnconvertAndRestore) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.full.expected"));
  const Result r = RunVelorin("convert " + Quoted(film));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  for (const std::string& hint : {"velorin unconvert \"" + film + "\"",
                                  "velorin restore \"" + film + "\"", std::string("--force")}) {
    EXPECT_NE(r.err.find(hint), std::string::npos) << hint << "\n" << r.err;
  }
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
}

// Converted, then turned back: the newest backup is the converted text, the older one the
// original. Each restore says which one it put back and which kind of text it holds.
TEST(CliMessages, RestoreSaysWhichVersionItPutBack) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  ASSERT_EQ(RunVelorin("convert " + Quoted(film)).status, 0);
  ASSERT_EQ(RunVelorin("unconvert " + Quoted(film)).status, 0);
  ASSERT_EQ(ReadBytes(film + ".1.bak"), Fixture("persian.full.expected"));

  Result r = RunVelorin("restore " + Quoted(film));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "velorin: \"" + film + "\" is back as it was before the last change, from \"" +
                       film +
                       ".1.bak\": converted text (velorin unconvert turns it into ordinary "
                       "text); 1 older backup is still there (velorin restore again puts the "
                       "next one back)\n");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));

  r = RunVelorin("restore " + Quoted(film));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: \"" + film + "\" is back as it was before the last change, from \"" +
                       film + ".bak\": ordinary text\n");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
}

// A traditional file cannot place a number that starts a right-to-left line: the user is told,
// and pointed to the target that can.
TEST(CliMessages, TraditionalLinesThatCannotShowRightAreCounted) {
  ScratchDir dir;
  WriteBytes(dir / "a.srt",
             "1\r\n00:00:01,000 --> 00:00:02,000\r\n25 \xD8\xB3\xD8\xA7\xD9\x84\r\n\r\n"
             "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85.\r\n");
  const std::string file = dir / "a.srt";
  const Result r =
      RunVelorin("convert --for traditional -o " + Quoted(file + ".out") + " " + Quoted(file));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("warning: \"" + file +
                       "\": 1 line cannot be arranged to show right without direction marks"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("--for player writes it right"), std::string::npos) << r.err;
}

// A dry run writes nothing and says so: no backup is said to be kept, and the counts say what
// would happen, for converting and for turning back.
TEST(CliMessages, ADryRunSaysWould) {
  ScratchDir dir;
  WriteBytes(dir / "a.srt", Fixture("persian.srt"));
  WriteBytes(dir / "a.srt.bak", "an earlier backup");
  WriteBytes(dir / "b.srt", Fixture("persian.srt"));
  const std::string folder = dir.path().string();
  Result r = RunVelorin("convert-all --dry-run " + Quoted(folder));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: would convert: " + folder +
                       "/a.srt\nvelorin: would convert: " + folder +
                       "/b.srt\nvelorin: dry run, nothing was written: of 2 files: 2 would be "
                       "converted, 0 would be left alone, 0 would fail\n");
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("persian.srt"));
  EXPECT_FALSE(fs::exists(dir / "a.srt.1.bak"));

  WriteBytes(dir / "a.srt", Fixture("persian.full.expected"));
  r = RunVelorin("unconvert-all --dry-run " + Quoted(folder));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: would turn back: " + folder + "/a.srt\nvelorin: skipped: \"" + folder +
                       "/b.srt\" is not a converted subtitle; nothing was written (use --force "
                       "to turn it back anyway)\nvelorin: dry run, nothing was written: of 2 "
                       "files: 1 would be turned back, 1 would be left alone, 0 would fail\n");
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("persian.full.expected"));
}

}  // namespace
}  // namespace velorin
