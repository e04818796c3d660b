// SPDX-License-Identifier: MIT
// The command line with ASS and WebVTT files, format changes, and subtitle tracks inside MKV
// films (built here with mkvmerge; skipped when MKVToolNix is absent).
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "velorin/files/run_program.h"

namespace velorin {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Each test writes its input into a scratch directory, runs the velorin executable there as a
// child process, and checks the exit status, the captured output and the bytes left on disk.
// Velorin() is the one route to the program; it moves the working directory of the test process
// itself for the length of a run, so tests must not run side by side in one process. kAss is the
// shared ASS input, and expectations are cut from it instead of being written twice. The MKV test
// first builds its own film and keeps the film's bytes to compare after each extraction.
struct Outcome {
  int status;
  std::string out, err;
};

// Runs velorin in `cwd` with `args`, and `path` as PATH.
Outcome Velorin(const fs::path& cwd, std::vector<std::string> args,
                const std::string& path = std::getenv("PATH") ? std::getenv("PATH") : "") {
  args.insert(args.begin(), VELORIN_EXE);
  // This second insertion lands in front of the first, which gives: env PATH=<path> velorin
  // <args>. Only the child gets that PATH, so a test can hide other programs from velorin and
  // still use them itself.
  args.insert(args.begin(), {"env", "PATH=" + path});
  // The current directory belongs to the whole process, so it is saved here and put back after the
  // run. The child starts in `cwd`, which lets tests pass bare names such as film.ass.
  const fs::path before = fs::current_path();
  fs::current_path(cwd);
  const ProgramRun run = RunProgram(args);
  fs::current_path(before);
  return {run.status, run.output, run.errors};
}

// One Dialogue line with the tags a conversion has to step around: {\an8} before the text, \N
// between the two displayed lines, {\i1} and {\i0} around the second.
constexpr char kAss[] =
    "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\nFormat: Name, Encoding\r\n"
    "Style: Default,178\r\n\r\n[Events]\r\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
    "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,{\\an8}\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"
    "\\N{\\i1}\xD8\xAE\xD9\x88\xD8\xA8\xDB\x8C\xD8\x9F{\\i0}\r\n";

TEST(FormatsCli, AssConvertsInPlaceAndTurnsIntoSubRipBesideIt) {
  ScratchDir dir;
  WriteBytes(dir / "film.ass", kAss);
  const Outcome in = Velorin(dir.path(), {"convert", "film.ass", "--no-backup"});
  ASSERT_EQ(in.status, 0) << in.err;
  // The compared prefix ends at {\an8}, so it holds the headers, the style and the first nine
  // fields of the Dialogue line.
  const std::string converted = ReadBytes(dir / "film.ass");
  // Everything but the two text lines is as it was; the text is the engine's.
  EXPECT_TRUE(
      converted.starts_with(std::string(kAss).substr(0, std::string(kAss).find("{\\an8}"))));
  // Presentation forms (U+FB50..U+FEFF) start with EF in UTF-8.
  EXPECT_NE(converted.find("{\\an8}\xEF"), std::string::npos) << converted;
  EXPECT_NE(converted.find("\\N{\\i1}"), std::string::npos);

  // The first run replaced film.ass and kept no backup, so the source is laid down again;
  // otherwise this run would start from converted text.
  WriteBytes(dir / "film.ass", kAss);
  const Outcome to =
      Velorin(dir.path(), {"convert", "film.ass", "--to", "srt", "--encoding", "utf8"});
  ASSERT_EQ(to.status, 0) << to.err;
  EXPECT_EQ(ReadBytes(dir / "film.ass"), kAss);  // the source stays
  const std::string srt = ReadBytes(dir / "film.srt");
  // Starting with the cue number also means that no byte order mark was written. The ASS time
  // 0:00:01.00 becomes 00:00:01,000, {\an8} is carried over, and {\i1} turns into <i>.
  EXPECT_TRUE(srt.starts_with("1\r\n00:00:01,000 --> 00:00:02,000\r\n{\\an8}")) << srt;
  EXPECT_NE(srt.find("<i>"), std::string::npos);

  // A second --to srt finds film.srt there and leaves it alone.
  const Outcome again = Velorin(dir.path(), {"convert", "film.ass", "--to", "srt"});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("film.srt"), std::string::npos) << again.err;
}

TEST(FormatsCli, AMalformedLineNamesTheFileAndLineAndWritesNothing) {
  ScratchDir dir;
  const std::string bad = "[Script Info]\n[Events]\nDialogue: 0,0:00:01.00\n";
  // Named Persian, as the language gate reads names: the refusal is the reader's.
  WriteBytes(dir / "bad.fa.ass", bad);
  const Outcome out = Velorin(dir.path(), {"convert", "bad.fa.ass"});
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.err.find("\"bad.fa.ass\": line 3"), std::string::npos) << out.err;
  // A successful run without --no-backup leaves a .bak file, so its absence shows the refusal came
  // before anything was written.
  EXPECT_EQ(ReadBytes(dir / "bad.fa.ass"), bad);
  EXPECT_FALSE(fs::exists(dir / "bad.fa.ass.bak"));
}

TEST(FormatsCli, TheLibraryTakesEveryFormatAndTheReportNamesIt) {
  ScratchDir dir;
  WriteBytes(dir / "a.ass", kAss);
  WriteBytes(dir / "b.vtt",
             "WEBVTT\n\n00:01.000 --> 00:02.000\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\n");
  // This file must be missing from the report altogether, not listed as skipped.
  WriteBytes(dir / "c.txt", "not a subtitle");
  const Outcome out = Velorin(dir.path(), {"convert-all", ".", "--report", "json", "--dry-run"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_NE(out.out.find("\"format\":\"ass\""), std::string::npos) << out.out;
  EXPECT_NE(out.out.find("\"format\":\"vtt\""), std::string::npos) << out.out;
  EXPECT_EQ(out.out.find("c.txt"), std::string::npos);
}

// The way back reads ASS and WebVTT too: detect finds the TV text in the lines alone, and
// unconvert / unconvert-all give the plain conversion of the original, every other byte kept.
TEST(FormatsCli, AssAndWebVttTurnBackToTheirPlainText) {
  ScratchDir dir;
  const std::string vtt =
      "WEBVTT\n\nNOTE kept\n\n00:01.000 --> 00:02.000 line:0\n<v Sara>&rlm;\xD8\xB3\xD9\x84"
      "\xD8\xA7\xD9\x85 &amp; \xD8\xA8\xD8\xA7\xD8\xB2</v>\n";
  // A Persian letter (peh) tells the way back that the final yeh is the Persian one.
  const std::string ass = std::string(kAss).replace(std::string(kAss).find("{\\i0}"), 5,
                                                    "{\\i0} \xD9\xBE\xD8\xAF\xD8\xB1");
  // The order matters: plains[0] and plains[1] below rely on film.ass coming first.
  const std::pair<std::string, std::string> films[] = {{"film.ass", ass}, {"film.vtt", vtt}};
  for (const auto& [name, original] : films) {
    SCOPED_TRACE(name);
    WriteBytes(dir / name, original);
    // The way back is measured against what --for plain makes of the original, not against the
    // original itself. With -o - the result goes to standard output, so the file on disk is still
    // untouched for the TV conversion.
    const Outcome plain =
        Velorin(dir.path(), {"convert", name, "--for", "plain", "--force", "-o", "-"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const Outcome tv = Velorin(dir.path(), {"convert", name, "--no-backup"});
    ASSERT_EQ(tv.status, 0) << tv.err;
    const Outcome detect = Velorin(dir.path(), {"detect", name});
    EXPECT_NE(detect.out.find(name + ": converted, full (letters persian"), std::string::npos)
        << detect.out;
    const Outcome back = Velorin(dir.path(), {"unconvert", name, "--no-backup"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(ReadBytes(dir / name), plain.out);
  }
  // The loop above left both files turned back, so each is written and converted again to give
  // unconvert-all two converted files at once.
  std::vector<std::string> plains;
  for (const auto& [name, original] : films) {
    WriteBytes(dir / name, original);
    plains.push_back(
        Velorin(dir.path(), {"convert", name, "--for", "plain", "--force", "-o", "-"}).out);
    ASSERT_EQ(Velorin(dir.path(), {"convert", name, "--no-backup"}).status, 0);
  }
  const Outcome all = Velorin(dir.path(), {"unconvert-all", ".", "--no-backup"});
  ASSERT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(ReadBytes(dir / "film.ass"), plains[0]);
  EXPECT_EQ(ReadBytes(dir / "film.vtt"), plains[1]);
}

// A program that cannot be started and one that exits with an error both count as absent.
bool HaveMkvToolNix() {
  const ProgramRun run = RunProgram({"mkvmerge", "--version"});
  return run.started && run.status == 0;
}

TEST(FormatsCli, ExtractWritesSidecarsOrANewFilmAndNeverChangesTheFilm) {
  if (!HaveMkvToolNix()) GTEST_SKIP() << "mkvmerge is not installed";
  ScratchDir dir;
  WriteBytes(dir / "fa.srt",
             "1\n00:00:01,000 --> 00:00:02,000\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85.\n");
  WriteBytes(dir / "ar.ass", kAss);
  WriteBytes(dir / "en.srt", "1\n00:00:01,000 --> 00:00:02,000\nHello\n");
  // mkvmerge applies options to the input file that follows them, and 0: means the first track of
  // that file. The film gets track 0 Persian, track 1 Arabic with the forced flag, and track 2
  // English.
  const ProgramRun made =
      RunProgram({"mkvmerge", "-q", "-o", (dir / "Film.mkv"), "--language", "0:per",
                  (dir / "fa.srt"), "--language", "0:ara", "--forced-display-flag", "0:1",
                  (dir / "ar.ass"), "--language", "0:eng", (dir / "en.srt")});
  ASSERT_EQ(made.status, 0) << made.errors;
  const std::string film = ReadBytes(dir / "Film.mkv");

  const Outcome out =
      Velorin(dir.path(), {"extract", "Film.mkv", "--to", "srt", "--encoding", "utf8"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_NE(out.err.find("track 2: SubRip, en (not taken)"), std::string::npos) << out.err;
  // Sidecar names use two-letter codes: per becomes fa and ara becomes ar, with .forced added for
  // the flagged track.
  EXPECT_TRUE(fs::exists(dir / "Film.fa.srt"));
  EXPECT_TRUE(fs::exists(dir / "Film.ar.forced.srt"));
  EXPECT_FALSE(fs::exists(dir / "Film.en.srt"));
  EXPECT_TRUE(ReadBytes(dir / "Film.ar.forced.srt").starts_with("1\r\n00:00:01,000"));
  EXPECT_EQ(ReadBytes(dir / "Film.mkv"), film);

  const Outcome into =
      Velorin(dir.path(), {"extract", "Film.mkv", "--lang", "fa", "--into", "New.mkv"});
  ASSERT_EQ(into.status, 0) << into.err;
  const ProgramRun tracks = RunProgram({"mkvmerge", "-J", (dir / "New.mkv")});
  std::size_t count = 0;
  // mkvmerge's JSON gives each track one codec_id, so counting the key counts the tracks. Without
  // ++at, find would return the same place forever.
  for (std::size_t at = 0; (at = tracks.output.find("\"codec_id\"", at)) != std::string::npos;
       ++at) {
    ++count;
  }
  EXPECT_EQ(count, 4u);  // the three tracks and the converted one
  EXPECT_EQ(ReadBytes(dir / "Film.mkv"), film);
  const Outcome exists = Velorin(dir.path(), {"extract", "Film.mkv", "--into", "New.mkv"});
  EXPECT_EQ(exists.status, 1);
  EXPECT_NE(exists.err.find("already exists"), std::string::npos) << exists.err;

  // The tools are installed, or the test would have been skipped; only velorin's PATH hides them
  // here.
  const Outcome missing = Velorin(dir.path(), {"extract", "Film.mkv"}, "/nonexistent");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("install it"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace velorin
