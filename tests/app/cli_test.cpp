// Runs the built `velorin` program as a script would.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"
#include "velorin/app/paths.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

// The status is the exit code, or -1 if the shell did not exit normally.
struct Result {
  int status;
  std::string out, err;
};

// Nothing is special to the shell between single quotes except the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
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
  // The redirections are opened after the cd, so the scratch paths and VELORIN_EXE must be
  // absolute whenever cwd is not the current folder. The args go in unquoted so that the shell
  // splits them into words.
  const std::string command = "cd " + Quoted(cwd) + " && " + Quoted(VELORIN_EXE) + " " + args +
                              " <" + Quoted(io / "in") + " >" + Quoted(io / "out") + " 2>" +
                              Quoted(io / "err");
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not an exit code, so it has to be unpacked. The output
  // files are read here, before io is destroyed.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(io / "out"), ReadBytes(io / "err")};
}

TEST(Cli, VersionHelpAndUsageErrors) {
  EXPECT_EQ(RunVelorin("--version").out, "velorin 1.2.0\n");
  EXPECT_EQ(RunVelorin("--version").status, 0);
  const Result help = RunVelorin("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"convert", "convert-all", "text"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(RunVelorin("convert --help").status, 0);
  // These cover a missing or unknown command, a missing or surplus operand, a bad mode value and
  // an unknown option. Usage errors exit with 2, which lets a script tell them from failed
  // conversions, which exit with 1.
  for (const char* args : {"", "frobnicate", "convert", "convert a.srt --mode sideways",
                           "convert-all", "text extra", "convert a.srt --bogus"}) {
    const Result r = RunVelorin(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

// The warning about the four unrecognised timing lines of structure.srt.
std::string StructureWarning(const std::string& path) {
  return "velorin: warning: \"" + path +
         "\": 4 lines with \"-->\" were not recognised as timing lines (expected "
         "\"00:00:01,000 --> 00:00:04,000\"); their cues were left out\n";
}

TEST(Cli, ConvertInPlaceOrOntoATarget) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("structure.srt"));
  Result r = RunVelorin("convert --mode reverse " + Quoted(dir / "film.srt"));
  EXPECT_EQ(r.status, 0);
  // Joining both streams shows that the warning is the only text printed on either of them.
  EXPECT_EQ(r.out + r.err, StructureWarning(dir / "film.srt"));
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("structure.reverse.expected"));

  // The first run overwrote film.srt, so the source is restored. With -o it must then stay
  // unchanged, as checked below.
  WriteBytes(dir / "film.srt", Fixture("structure.srt"));
  r = RunVelorin("convert " + Quoted(dir / "film.srt") + " -o " + Quoted(dir / "out.srt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadBytes(dir / "out.srt"), Fixture("structure.full.expected"));  // full by default
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("structure.srt"));
  // The file out.srt is left from the previous run, so this also covers replacing an existing
  // target.
  r = RunVelorin("convert --mode shape " + Quoted(dir / "film.srt") + " -o " +
                 Quoted(dir / "out.srt"));
  EXPECT_EQ(ReadBytes(dir / "out.srt"), Fixture("structure.shape.expected"));
}

TEST(Cli, FailuresExitWithOneAndNameTheFile) {
  ScratchDir dir;
  Result r = RunVelorin("convert " + Quoted(dir / "missing.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: subtitle is not exist: " + dir / "missing.srt" + "\n");

  // The mark fills bytes 0 to 2, and C3 opens a two-byte sequence that never continues. The error
  // therefore names byte 3, counted from zero with the mark included.
  WriteBytes(dir / "bad.srt", "\xEF\xBB\xBF\xC3");
  r = RunVelorin("convert " + Quoted(dir / "bad.srt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot read file \"" + dir / "bad.srt" +
                       "\". The text is not valid UTF-8 (invalid byte sequence at byte 3)\n");
  // A failed conversion in place must leave the source bytes as they were.
  EXPECT_EQ(ReadBytes(dir / "bad.srt"), "\xEF\xBB\xBF\xC3");

  WriteBytes(dir / "good.srt", Fixture("structure.srt"));
  r = RunVelorin("convert " + Quoted(dir / "good.srt") + " -o " + Quoted(dir / "no/such.srt"));
  EXPECT_EQ(r.status, 1);
  // The message is searched for, not compared whole, so other text in r.err, such as a timing
  // warning for structure.srt, does not matter.
  EXPECT_NE(r.err.find("Cannot create file \"" + dir / "no/such.srt" + "\""), std::string::npos);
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
  // Digits alone on a line become Arabic-Indic digits in shape mode, whereas the 12 beside Latin
  // text above was left alone in full mode.
  r = RunVelorin("text --mode shape", "12\n");
  EXPECT_EQ(r.out, "\xD9\xA1\xD9\xA2\n");
  // C0 never occurs in valid UTF-8. The line before it is still written although the run exits
  // with 1, and the error counts lines from 1.
  r = RunVelorin("text", "ok\n\xC0\xAF\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_EQ(r.err, "velorin: Cannot read standard input. Line 2 is not valid UTF-8\n");
}

TEST(Cli, ConvertAllTakesTheFolderOrAFileInIt) {
  ScratchDir dir;
  // Each run converts the files in place, so every pass needs fresh sources. On later passes x.srt
  // already exists, which create_directories accepts.
  const auto fill = [&dir] {
    WriteBytes(dir / "a.srt", Fixture("structure.srt"));
    WriteBytes(dir / "B.SRT", Fixture("enc-cp1256-mixed.srt"));
    WriteBytes(dir / "notes.txt", "notes");
    fs::create_directories(dir.path() / "x.srt");
    WriteBytes(dir / "x.srt/inner.srt", Fixture("structure.srt"));
  };
  // The same folder is reached through a file in it, by its own name without a final slash, and
  // through a path containing "..".
  for (const std::string& path : {dir / "a.srt", dir.path().string(), dir / "x.srt/../B.SRT"}) {
    fill();
    const Result r = RunVelorin("convert-all --mode reverse " + Quoted(path));
    EXPECT_EQ(r.status, 0) << path;
    // No progress when not on a terminal.
    const std::string folder = path == dir.path().string() ? path + "/" : velorin::FolderPart(path);
    EXPECT_EQ(r.out + r.err, StructureWarning(folder + "a.srt")) << path;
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
  // The file name is cut off before listing, so the error names the folder with its final slash.
  const Result missing = RunVelorin("convert-all " + Quoted(dir / "nowhere/a.srt"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "velorin: Cannot list folder \"" + dir / "nowhere/" +
                             "\". No such file or directory\n");
}

}  // namespace
}  // namespace velorin
