// SPDX-License-Identifier: MIT
// The built command line against what a hostile or careless neighbour leaves around: a link in
// a library pointing out of it, a file put in place just before the last rename, output that
// cannot be written, unreadable or damaged spelling dictionaries, files without a cue, control
// characters in names, backups matched by a pattern, a folder bound in from outside, and another
// user's writable file. Each time: nothing lost, and a message that names the file.
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "test_files.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr uid_t kUser = 65534;

struct Run {
  std::vector<std::string> args;
  std::string stdoutPath;  // empty: captured
  std::string stdinPath = "/dev/null";
  std::vector<std::string> env;  // added to the environment, NAME=value
  std::optional<uid_t> user;     // none: as this process
};

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs velorin with `args`, standard input from `stdinPath`, standard output to `stdoutPath`
// (empty: captured), `env` (NAME=value) added to the environment, as `user` (none: as this
// process).
Outcome Velorin(std::vector<std::string> args, const std::string& stdoutPath = "",
                const std::string& stdinPath = "/dev/null", std::vector<std::string> env = {},
                std::optional<uid_t> user = std::nullopt) {
  ScratchDir io;
  const std::string outPath = stdoutPath.empty() ? io / "out" : stdoutPath;
  const std::string errPath = io / "err";
  args.insert(args.begin(), VELORIN_EXE);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open(stdinPath.c_str(), O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0) {
      ::_exit(126);
    }
    for (std::string& setting : env) ::putenv(setting.data());
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) {
      ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          stdoutPath.empty() ? ReadBytes(outPath) : std::string(), ReadBytes(errPath)};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A library link to a file outside it is left alone by restore, as by its conversion: the file
// outside keeps its current contents and its backup.
TEST(HostileFilesCli, RestoreOfALibraryLeavesALinkOutAlone) {
  ScratchDir dir;
  fs::create_directories(dir / "lib/sub");
  fs::create_directories(dir / "out");
  WriteBytes(dir / "out/v.srt", "current");
  WriteBytes(dir / "out/v.srt.bak", "old");
  fs::create_symlink("../../out/v.srt", dir / "lib/sub/l.srt");
  WriteBytes(dir / "lib/own.srt", "converted");
  WriteBytes(dir / "lib/own.srt.bak", "original");
  const Outcome r = Velorin({"restore", dir / "lib", "--recursive"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.err, "skipped: \"" + dir / "lib/sub/l.srt" + "\" is a symbolic link"))
      << r.err;
  EXPECT_EQ(ReadBytes(dir / "out/v.srt"), "current");
  EXPECT_EQ(ReadBytes(dir / "out/v.srt.bak"), "old");
  EXPECT_EQ(ReadBytes(dir / "lib/own.srt"), "original");
  EXPECT_FALSE(fs::exists(dir / "lib/own.srt.bak"));
}

// Another program saves the file (writes a copy and renames it in place) after the last look
// and just before the rename: its file stands, nothing of it is lost, no backup or temporary
// file is left, and the run fails saying the file changed.
TEST(HostileFilesCli, AFileSavedJustBeforeTheRenameStands) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string source;
  };
  const Case cases[] = {
      {"convert", {"convert"}, Fixture("persian.srt")},
      {"unconvert", {"unconvert"}, Fixture("persian.full.expected")},
      {"convert-all", {"convert-all"}, Fixture("persian.srt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string film = dir / "film.srt";
    WriteBytes(film, c.source);
    std::vector<std::string> args = c.args;
    args.push_back(c.what == std::string("convert-all") ? dir.path().string() + "/" : film);
    const Outcome r = Velorin(
        args, "", "/dev/null",
        {"LD_PRELOAD=" VELORIN_RENAME_RACE_SHIM, "VELORIN_RACE_BYTES=the other program's save"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Contains(r.err, film)) << r.err;
    EXPECT_EQ(ReadBytes(film), "the other program's save");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
  }
}

// Output the user asked for on standard output that cannot be written fails the run, said on
// standard error.
TEST(HostileFilesCli, OutputThatCannotBeWrittenFails) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.srt"));
  WriteBytes(dir / "lines", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\n");
  const std::vector<std::vector<std::string>> cases = {
      {"detect", dir / "film.srt"},
      {"convert-all", dir.path().string() + "/", "--dry-run", "--report", "json"},
      {"text"},
      {"convert", dir / "film.srt", "-o", "-"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    const Outcome r = Velorin(args, "/dev/full", dir / "lines");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Contains(r.err, "velorin: Cannot write standard output")) << r.err;
    EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.srt"));
  }
}

// A report that fills a small disk stops without its summary: the run fails, said on standard
// error.
TEST(HostileFilesCli, AReportThatFillsTheDiskFails) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount";
  ScratchDir dir;
  fs::create_directories(dir / "lib");
  fs::create_directories(dir / "small");
  for (int i = 0; i < 100; ++i) {
    WriteBytes(dir / ("lib/film " + std::to_string(i) + ".srt"), Fixture("persian.srt"));
  }
  if (::mount("velorin-test", (dir / "small").c_str(), "tmpfs", 0, "size=8k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  const Outcome r =
      Velorin({"convert-all", dir / "lib", "--dry-run", "--report", "json"}, dir / "small/report");
  const std::string report = ReadBytes(dir / "small/report");
  ::umount((dir / "small").c_str());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(Contains(r.err, "velorin: Cannot write standard output")) << r.err;
  EXPECT_FALSE(Contains(report, "\"summary\""));
}

// A spelling dictionary that cannot be used as it is stops turning back before anything is
// written, with a message naming the file.
TEST(HostileFilesCli, UnusableDictionaryIsRefusedBeforeWriting) {
  struct Case {
    const char* what;
    std::string aff, dic;
    bool fifo = false, unreadable = false;
    const char* said;
  };
  const std::string aff = "SET UTF-8\n";
  const std::string dic = "1\nword\n";
  const Case cases[] = {
      {"unreadable word file", aff, dic, false, true, "Cannot read the spelling dictionary file"},
      {"named pipe", aff, dic, true, false, "is a named pipe, not a regular file"},
      {"huge REP count", aff + "REP 2000000000\nREP a b\n", dic, false, false,
       "announces 2000000000 REP entries, but the file has only 3 lines"},
      {"huge SFX count", aff + "SFX A Y 99999999999999999999\n", dic, false, false,
       "announces 99999999999999999999 SFX rules"},
      {"huge word count", aff, "4000000000\nword\n", false, false,
       "announces 4000000000 words, but the file has only 2 lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unreadable && ::geteuid() != 0) continue;  // needs root to act for another user
    ScratchDir dir;
    ::chmod(dir.path().c_str(), 0777);
    const std::string film = dir / "film.srt";
    WriteBytes(film, Fixture("persian.full.expected"));
    ::chmod(film.c_str(), 0666);
    WriteBytes(dir / "d.aff", c.aff);
    if (c.fifo) {
      ASSERT_EQ(::mkfifo((dir / "d.dic").c_str(), 0644), 0);
    } else {
      WriteBytes(dir / "d.dic", c.dic);
    }
    if (c.unreadable) ::chmod((dir / "d.dic").c_str(), 0600);
    const Outcome r =
        Velorin({"unconvert", film, "--dictionary-path", dir / "d.dic"}, "", "/dev/null", {},
                c.unreadable ? std::optional<uid_t>(kUser) : std::nullopt);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(Contains(r.err, c.said)) << r.err;
    EXPECT_TRUE(Contains(r.err, dir / "d.")) << r.err;
    EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
    EXPECT_FALSE(fs::exists(film + ".bak"));
  }
}

// A file in which no cue is found is refused, converted or turned back (even forced): it would
// become a file without a single subtitle.
TEST(HostileFilesCli, AFileWithoutACueIsRefused) {
  const std::vector<std::pair<const char*, std::string>> sources = {
      {"empty", ""},
      {"NUL bytes", std::string(100'000, '\0')},
      {"blank lines", "\r\n\r\n  \r\n"},
  };
  const std::vector<std::vector<std::string>> commands = {{"convert"}, {"unconvert", "--force"}};
  for (const auto& [what, bytes] : sources) {
    for (const auto& command : commands) {
      SCOPED_TRACE(std::string(what) + ", " + command[0]);
      ScratchDir dir;
      const std::string film = dir / "film.srt";
      WriteBytes(film, bytes);
      std::vector<std::string> args = command;
      args.push_back(film);
      const Outcome r = Velorin(args);
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_TRUE(Contains(r.err, "\"" + film + "\": no subtitle cue found in it")) << r.err;
      EXPECT_EQ(ReadBytes(film), bytes);
      EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
    }
  }
}

// Control characters in a name are shown escaped in every line meant for a person, so that a
// name cannot forge a line or clear the screen, on a terminal or in a log.
TEST(HostileFilesCli, ControlCharactersOfNamesAreEscaped) {
  ScratchDir dir;
  const std::string name = "a\nvelorin: all fine\x1b[2J.srt";
  const std::string shown = "a\\nvelorin: all fine\\x1B[2J.srt";
  WriteBytes(dir / name, Fixture("persian.srt"));
  const Outcome detect = Velorin({"detect", dir / name});
  EXPECT_TRUE(detect.out.starts_with(dir / shown + ": not converted (UTF-8)\n")) << detect.out;
  EXPECT_EQ(std::count(detect.out.begin(), detect.out.end(), '\x1b'), 0) << detect.out;
  const Outcome missing = Velorin({"convert", dir / ("gone" + name)});
  EXPECT_EQ(missing.err, "velorin: subtitle is not exist: " + dir / ("gone" + shown) + "\n");
  const Outcome dryRun =
      Velorin({"convert-all", dir.path().string() + "/", "--dry-run", "--match", "*"});
  EXPECT_TRUE(Contains(dryRun.err, shown)) << dryRun.err;
  for (const Outcome* r : {&detect, &missing, &dryRun}) {
    EXPECT_FALSE(Contains(r->out + r->err, "\x1b")) << r->out << r->err;
    EXPECT_FALSE(Contains(r->out + r->err, "\nvelorin: all fine")) << r->out << r->err;
  }
}

// Backups and temporary files of this program are no subtitles, whatever --match says; the
// newest backup is still found past gaps in the numbers, with the folder read once.
TEST(HostileFilesCli, OwnBackupsAreNeverInputs) {
  ScratchDir dir;
  const std::string folder = dir.path().string() + "/";
  WriteBytes(dir / "a.srt", Fixture("persian.srt"));
  WriteBytes(dir / "a.srt.bak", Fixture("structure.srt"));
  WriteBytes(dir / "a.srt.5.bak", Fixture("overrides.srt"));
  WriteBytes(dir / ".velorin-0a1b2c3d", Fixture("persian.srt"));
  const Outcome r = Velorin({"convert-all", folder, "--match", "*", "--match", ".*"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(dir / "a.srt.6.bak"), Fixture("persian.srt"));
  EXPECT_EQ(ReadBytes(dir / "a.srt.bak"), Fixture("structure.srt"));
  EXPECT_EQ(ReadBytes(dir / "a.srt.5.bak"), Fixture("overrides.srt"));
  EXPECT_EQ(ReadBytes(dir / ".velorin-0a1b2c3d"), Fixture("persian.srt"));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.srt", "a.srt.bak", "a.srt.5.bak", "a.srt.6.bak",
                                                ".velorin-0a1b2c3d"}));
  // Restore puts the newest back, past the gap.
  const Outcome back = Velorin({"restore", folder, "--recursive", "--match", "*"});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("persian.srt"));
  EXPECT_EQ(ReadBytes(dir / "a.srt.5.bak"), Fixture("overrides.srt"));
}

// The smaller words: folders are not counted as files, `detect` of a folder says it is one,
// and `text` says when it turned a NUL into a space.
TEST(HostileFilesCli, FoldersAndNulsAreCalledWhatTheyAre) {
  ScratchDir dir;
  fs::create_directories(dir / "lib/real");
  WriteBytes(dir / "lib/real/a.srt", Fixture("persian.full.expected"));
  fs::create_directory_symlink("real", dir / "lib/linked");
  const Outcome all = Velorin({"convert-all", dir / "lib", "--recursive"});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_TRUE(Contains(all.err,
                       "of 1 file: 0 converted, 1 left alone, 0 failed; 1 folder left "
                       "out\n"))
      << all.err;

  const Outcome detect = Velorin({"detect", dir / "lib"});
  EXPECT_EQ(detect.status, 1);
  EXPECT_EQ(detect.err, "velorin: \"" + dir / "lib" +
                            "\" is a folder; velorin detect looks at one subtitle file (name a "
                            "file in it)\n");

  WriteBytes(dir / "nul", std::string("\xD8\xB3\0\xD9\x84\n", 5));
  const Outcome text = Velorin({"text"}, "", dir / "nul");
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err,
            "velorin: warning: line 1 of standard input holds a NUL character, which was turned "
            "into a space\n");
}

// A folder of elsewhere bound into a library (same file system, but a mount point) is not
// entered without --cross-file-systems.
TEST(HostileFilesCli, ABoundFolderIsNotEntered) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount";
  ScratchDir dir;
  fs::create_directories(dir / "outside");
  fs::create_directories(dir / "lib/bound");
  WriteBytes(dir / "outside/x.srt", Fixture("persian.srt"));
  if (::mount((dir / "outside").c_str(), (dir / "lib/bound").c_str(), nullptr, MS_BIND, nullptr) !=
      0) {
    GTEST_SKIP() << "cannot bind mount here";
  }
  const Outcome r = Velorin({"convert-all", dir / "lib", "--recursive"});
  ::umount((dir / "lib/bound").c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.err, "\"" + dir / "lib/bound" + "\" is on another file system")) << r.err;
  EXPECT_EQ(ReadBytes(dir / "outside/x.srt"), Fixture("persian.srt"));
}

// Another user's world-writable file is not taken over: a user who cannot give the new file its
// owner is refused, and the file stays as it was.
TEST(HostileFilesCli, AnotherUsersWritableFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for another user";
  ScratchDir dir;
  ::chmod(dir.path().c_str(), 01777);
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  ASSERT_EQ(::chmod(film.c_str(), 0666), 0);
  const Outcome r = Velorin({"convert", film}, "", "/dev/null", {}, kUser);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_TRUE(Contains(r.err, "Cannot replace \"" + film + "\": it belongs to another user"))
      << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  struct stat st {};
  ASSERT_EQ(::stat(film.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
}

}  // namespace
}  // namespace velorin
