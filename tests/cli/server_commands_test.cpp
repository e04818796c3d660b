// SPDX-License-Identifier: MIT
// The media servers' commands run as they run them: the settings file, the hooks with the
// environment their programs set, and the watcher started, fed and stopped.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../../cli/server_config.h"
#include "test_files.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(ServerConfig, ReadsSettingsAndNamesTheLineOfAMistake) {
  cli::ServerConfig config;
  // The text holds a comment line, a blank line, a comment after a value and a CRLF ending, and
  // none of them may leak into a value: "fa, he  # not Arabic" is read as "fa, he".
  cli::ReadServerConfig(
      "# comment\n\ntargets = tv\nlanguages = fa, he  # not Arabic\noutput = beside\n"
      "name = {stem}.{lang}.{target}\r\n",
      "velorin.conf", config);
  EXPECT_EQ(config.targets, std::vector<std::string>{"tv"});
  EXPECT_EQ(config.languages, "fa, he");
  EXPECT_TRUE(config.beside);
  EXPECT_EQ(config.nameTemplate, "{stem}.{lang}.{target}");

  struct Case {
    const char* text;
    const char* says;
  };
  const Case mistakes[] = {
      {"targets = tv\ncolour = red\n", "conf, line 2: unknown setting \"colour\""},
      {"languages = fa, klingon\n", "line 1: \"klingon\" is not a language code"},
      {"output = aside\n", "output = takes beside or in-place"},
      {"beside\n", "\"beside\" is no setting; write key = value"},
      {"targets = cinema\n", "\"cinema\" is not a target"},
      {"output = beside\nname = {lang}.srt\n", "line 2: the name must hold {stem}"},
  };
  for (const Case& c : mistakes) {
    cli::ServerConfig other;
    try {
      cli::ReadServerConfig(c.text, "velorin.conf", other);
      // Reached only when nothing was thrown; without it, a mistake that was silently accepted
      // would pass.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(ServerConfig, LaterFilesOverrideEarlierOnesAndMissingOnesAreFine) {
  ScratchDir dir;
  WriteBytes(dir / "system.conf", "output = beside\nlanguages = fa\n");
  WriteBytes(dir / "user.conf", "languages = ar\n");
  // Files are merged setting by setting: user.conf replaces fa with ar, but says nothing of
  // output, so beside from system.conf stands. The missing file in the middle does not stop the
  // later one from being read.
  const cli::ServerConfig config =
      cli::LoadServerConfig({dir / "system.conf", dir / "missing.conf", dir / "user.conf"});
  EXPECT_TRUE(config.beside);
  EXPECT_EQ(config.languages, "ar");
}

struct Outcome {
  int status;
  std::string out, err;
};

// Runs velorin with `args` and `environment` (added to a small clean one), in `cwd`.
Outcome Velorin(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                const fs::path& cwd) {
  // The captured streams live outside `cwd`, so they never appear among the files a command is
  // working on.
  ScratchDir io;
  const std::string out = io / "out", err = io / "err";
  const pid_t child = ::fork();
  // The child must end in execve or _exit. Returning, or calling exit, would run the test
  // program's own cleanup a second time.
  if (child == 0) {
    ::chdir(cwd.c_str());
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    // argv holds pointers into these strings, so the list must be complete before the first
    // pointer is taken; a later insertion could move them. The same goes for env and envp.
    std::vector<std::string> all{VELORIN_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // This replaces the inherited environment, so settings or hook variables of the machine
    // running the tests cannot change the outcome.
    std::vector<std::string> env{"PATH=/usr/bin:/bin", "HOME=" + cwd.string()};
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    ::execve(VELORIN_EXE, argv.data(), envp.data());
    ::_exit(127);
  }
  // Both files are read only after the child has ended, so they are complete. A child killed by a
  // signal has no exit code and gives -1.
  int raw = 0;
  ::waitpid(child, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(out), ReadBytes(err)};
}

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(Hooks, SonarrAndRadarrConvertTheSidecarsOfTheImportedVideo) {
  ScratchDir dir;
  fs::create_directories(dir / ".config/velorin");
  WriteBytes(dir / ".config/velorin/velorin.conf", "output = beside\n");
  const fs::path season = dir / "Show/Season 1";
  fs::create_directories(season);
  WriteBytes(season / "Show - S01E01.mkv", "video");
  // All four files hold the same Persian text, so only their names can decide. Two belong to the
  // video and have an accepted language, one is marked English, and one belongs to another
  // episode.
  for (const char* name : {"Show - S01E01.fa.srt", "Show - S01E01.ara.forced.srt",
                           "Show - S01E01.en.srt", "Show - S01E02.fa.srt"}) {
    WriteBytes(season / name, Fixture("persian.srt"));
  }
  const std::string video = (season / "Show - S01E01.mkv").string();

  // A Test event has to succeed without any path to a video.
  Outcome r = Velorin({"hook", "sonarr"}, {"sonarr_eventtype=Test"}, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;

  r = Velorin({"hook", "sonarr"}, {"sonarr_eventtype=Download", "sonarr_episodefile_path=" + video},
              dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // The target goes before the language, and the language is written with two letters: "Show -
  // S01E01.ara.forced.srt" gives "Show - S01E01.tv.ar.forced.srt". The settings name no target, so
  // tv is the default.
  EXPECT_EQ(ReadBytes(season / "Show - S01E01.tv.fa.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(season / "Show - S01E01.tv.ar.forced.srt"), Fixture("persian.full.expected"));
  EXPECT_FALSE(fs::exists(season / "Show - S01E01.tv.en.srt"));
  EXPECT_FALSE(fs::exists(season / "Show - S01E02.tv.fa.srt"));  // another episode's
  EXPECT_EQ(ReadBytes(season / "Show - S01E01.fa.srt"), Fixture("persian.srt"));
  EXPECT_EQ(Count(r.err, "converted: "), 2u) << r.err;
  EXPECT_EQ(Count(r.err, "(en)"), 1u) << r.err;

  // Radarr's names; its own results are not taken as sidecars.
  r = Velorin({"hook", "radarr"}, {"radarr_eventtype=Download", "radarr_moviefile_path=" + video},
              dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // The two results of the Sonarr run now lie beside their sources. The count stays at 2 because
  // they are written again and not converted in turn.
  EXPECT_EQ(Count(r.err, "converted: "), 2u) << r.err;
  EXPECT_FALSE(fs::exists(season / "Show - S01E01.tv.tv.fa.srt"));

  r = Velorin({"hook", "radarr"}, {}, dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("radarr_eventtype is not set"), std::string::npos) << r.err;

  // Even a Test event reads the settings, so a mistake in them already fails here, with the file
  // and line named.
  WriteBytes(dir / ".config/velorin/velorin.conf", "output = beside\nsize = 3\n");
  r = Velorin({"hook", "sonarr"}, {"sonarr_eventtype=Test"}, dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(".config/velorin/velorin.conf, line 2: unknown setting \"size\""),
            std::string::npos)
      << r.err;
}

TEST(Hooks, BazarrTakesItsLanguageArgument) {
  ScratchDir dir;
  WriteBytes(dir / "Movie.fr.srt", Fixture("persian.srt"));
  WriteBytes(dir / "Movie.fa.srt", Fixture("persian.srt"));
  Outcome r = Velorin({"hook", "bazarr", dir / "Movie.fr.srt", "fr"}, {}, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Count(r.err, "\n"), 1u) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Movie.fr.srt"), Fixture("persian.srt"));
  // The argument may carry a suffix after the language; "fa:forced" is accepted as fa. No settings
  // file exists in this test, so the result replaces the download and a backup is kept.
  r = Velorin({"hook", "bazarr", dir / "Movie.fa.srt", "fa:forced"}, {}, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Movie.fa.srt"), Fixture("persian.full.expected"));  // in place
  EXPECT_TRUE(fs::exists(dir / "Movie.fa.srt.bak"));
}

// One result per target beside the download, each in its own kind; run again, each replaces
// only its own, and a file someone else put at a result's name is named with what to do.
TEST(Hooks, WriteOneResultPerTarget) {
  ScratchDir dir;
  fs::create_directories(dir / ".config/velorin");
  WriteBytes(dir / ".config/velorin/velorin.conf",
             "targets = tv, player, traditional, plain\noutput = beside\n");
  const std::string download =
      "1\n00:00:01,000 --> 00:00:02,000\nسلام دنیا!\n\n2\n00:00:03,000 --> "
      "00:00:04,000\n- خوبی؟\n";
  WriteBytes(dir / "Movie.fa.srt", download);
  Outcome r = Velorin({"hook", "bazarr", dir / "Movie.fa.srt", "fa"}, {}, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Movie.fa.srt"), download);
  const std::string tv = ReadBytes(dir / "Movie.tv.fa.srt");
  const std::string player = ReadBytes(dir / "Movie.player.fa.srt");
  const std::string traditional = ReadBytes(dir / "Movie.traditional.fa.srt");
  // FF FE is the byte order mark of little-endian UTF-16 and EF BB BF that of UTF-8, so the
  // targets differ in encoding as well as in text.
  EXPECT_EQ(tv.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(player.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(player.find("\u200F"), std::string::npos);  // marked for players
  // In the download the exclamation mark follows the words; here it is stored in front of them.
  EXPECT_NE(traditional.find("!سلام دنیا"), std::string::npos) << traditional;
  // The download already is plain text: no copy of it is written.
  EXPECT_FALSE(fs::exists(dir / "Movie.plain.fa.srt"));
  EXPECT_EQ(Count(r.err, "velorin: converted: "), 3u) << r.err;

  // The program's own result is overwritten with foreign text under the same name, so the name
  // alone cannot tell the next run whose file it is.
  WriteBytes(dir / "Movie.player.fa.srt", "a file of someone else's\n");
  r = Velorin({"hook", "bazarr", dir / "Movie.fa.srt", "fa"}, {}, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // The tv and traditional results are replaced and the player one is left out, yet the status
  // stays 0.
  EXPECT_EQ(Count(r.err, "velorin: converted: "), 2u) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Movie.player.fa.srt"), "a file of someone else's\n");
  EXPECT_NE(r.err.find("\"" + std::string(dir / "Movie.player.fa.srt") +
                       "\", is taken by a file this program did not write"),
            std::string::npos)
      << r.err;
  // A hook takes its settings from the file, so the advice names velorin.conf; convert-all, tested
  // below, points to its --name option instead.
  EXPECT_NE(r.err.find("with name = TEMPLATE in velorin.conf"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("--force"), std::string::npos) << r.err;
}

// convert-all --beside over a folder: the report names each result, the file in another
// language with its language, and the file in a result's place; its summary tells the languages
// and --beside. The line for that file says what to do, and not --force, which would not help.
TEST(ConvertAllBeside, ReportsTheGateAndEachResult) {
  ScratchDir dir;
  WriteBytes(dir / "Movie.fa.srt", Fixture("persian.srt"));
  WriteBytes(dir / "Movie.en.srt", Fixture("persian.srt"));
  WriteBytes(dir / "Film.ar.srt", Fixture("persian.srt"));
  // This is the name the result of Film.ar.srt would take, so that source cannot be written.
  // Movie.en.srt is stopped by its language, which leaves Movie.fa.srt to succeed.
  WriteBytes(dir / "Film.tv.ar.srt", "someone's own\n");
  const Outcome r =
      Velorin({"convert-all", "--beside", "--report", "json", dir.path()}, {}, dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Movie.tv.fa.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(dir / "Film.tv.ar.srt"), "someone's own\n");
  // These are fragments of the JSON on standard output. No language option was given, so fa, ar
  // and he in the summary are the default set.
  for (const std::string& said : std::vector<std::string>{
           "\"written\":\"" + std::string(dir / "Movie.tv.fa.srt") + "\"",
           "\"reason\":\"other-language\"" + std::string(",") + "\"message\":",
           "\"language\":\"en\"",
           "\"reason\":\"beside-taken\"",
           "\"taken\":\"" + std::string(dir / "Film.tv.ar.srt") + "\"",
           std::string("\"languages\":[\"fa\",\"ar\",\"he\"],\"beside\":true}"),
       }) {
    EXPECT_NE(r.out.find(said), std::string::npos) << said << "\n" << r.out;
  }
  EXPECT_NE(r.err.find("Move that file away, or give the results another name with --name "
                       "TEMPLATE."),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("--force"), std::string::npos) << r.err;
}

// Polls for `done` for at most a generous while (a wait, not a measure of speed).
bool WaitFor(const std::function<bool()>& done) {
  // 300 rounds of 50 ms give at least 15 seconds. The last call after the loop catches a condition
  // that came true during the final sleep. `done` is called many times, so it must not change
  // anything.
  for (int i = 0; i < 300; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

TEST(Watch, TakesEachDroppedFileOnceAndStopsCleanly) {
  ScratchDir dir, io;
  const fs::path library = dir / "library";
  fs::create_directories(library);
  WriteBytes(dir / "velorin.conf", "output = beside\n");
  const std::string err = io / "err";
  // The log must exist before the fork: the child opens it without O_CREAT, and the parent may
  // read it before the child has written a word.
  WriteBytes(err, "");
  const pid_t child = ::fork();
  if (child == 0) {
    const int e = ::open(err.c_str(), O_WRONLY | O_APPEND);
    ::dup2(e, 2);
    ::execl(VELORIN_EXE, VELORIN_EXE, "watch", library.c_str(), "--config",
            (dir / "velorin.conf").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Stopped however the test ends.
  struct Stop {
    pid_t child;
    ~Stop() {
      // An ASSERT leaves the test early, and this keeps the watcher from outliving it. The check
      // for a positive number matters because kill treats 0 and -1 as groups of processes.
      if (child > 0 && ::kill(child, SIGKILL) == 0) ::waitpid(child, nullptr, 0);
    }
  } stop{child};
  // Nothing is dropped until the watcher reports that it is watching, so each file is an arrival
  // and not something already there.
  ASSERT_TRUE(WaitFor([&] { return ReadBytes(err).find("watching") != std::string::npos; }));

  // Whole; written slowly in one go; renamed into place; deleted before it settled; an
  // English one; and a folder that arrives with a file in it.
  WriteBytes(library / "A.fa.srt", Fixture("persian.srt"));
  {
    const std::string bytes = Fixture("persian.srt");
    const int fd = ::open((library / "B.fa.srt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size() / 2), static_cast<ssize_t>(bytes.size() / 2));
    // The file stays open and half written during this pause. Taking it now would give a result
    // that fails the comparison with the full expected text.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const std::size_t rest = bytes.size() - bytes.size() / 2;
    ASSERT_EQ(::write(fd, bytes.data() + bytes.size() / 2, rest), static_cast<ssize_t>(rest));
    ::close(fd);
  }
  WriteBytes(library / ".C.part", Fixture("persian.srt"));
  fs::rename(library / ".C.part", library / "C.fa.srt");
  WriteBytes(library / "D.fa.srt", Fixture("persian.srt"));
  fs::remove(library / "D.fa.srt");
  WriteBytes(library / "E.en.srt", Fixture("persian.srt"));
  // The folder is filled outside the library and then moved in, so the file inside is never
  // written within the watched tree; the watcher has to look into the new folder to find it.
  fs::create_directories(dir / "F");
  WriteBytes(dir / "F/F.he.srt", Fixture("persian.srt"));
  fs::rename(dir / "F", library / "F");

  const std::vector<fs::path> results{library / "A.tv.fa.srt", library / "B.tv.fa.srt",
                                      library / "C.tv.fa.srt", library / "F/F.tv.he.srt"};
  // Content is compared as well as existence, so a result caught before it is complete only means
  // another round of polling.
  EXPECT_TRUE(WaitFor([&] {
    return std::all_of(results.begin(), results.end(), [](const fs::path& p) {
      return fs::exists(p) && ReadBytes(p) == Fixture("persian.full.expected");
    });
  })) << ReadBytes(err);
  // A moment more, for anything that would be taken twice.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ::kill(child, SIGTERM);
  int raw = 0;
  ::waitpid(child, &raw, 0);
  // The child has been reaped and its number may be reused, so the guard must no longer send a
  // signal to it.
  stop.child = 0;
  // The watcher has to handle SIGTERM and exit with 0; being ended by the signal itself would make
  // WIFEXITED false.
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;

  const std::string said = ReadBytes(err);
  // One each for A, B, C and F. A fifth would mean a file taken twice, or one converted that
  // should have been left out.
  EXPECT_EQ(Count(said, "converted: "), 4u) << said;
  EXPECT_EQ(Count(said, "(en)"), 1u) << said;
  EXPECT_NE(said.find("stopped"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(library / "D.tv.fa.srt"));
  EXPECT_FALSE(fs::exists(library / "E.tv.en.srt"));
  for (const char* source : {"A.fa.srt", "B.fa.srt", "C.fa.srt", "F/F.he.srt"}) {
    EXPECT_EQ(ReadBytes(library / source), Fixture("persian.srt")) << source;
  }
  std::size_t hidden = 0;
  // No dot file may remain, whether a leftover working file or the .C.part that was renamed. Each
  // comparison adds 0 or 1.
  for (const auto& entry : fs::recursive_directory_iterator(library)) {
    hidden += entry.path().filename().string().starts_with(".");
  }
  EXPECT_EQ(hidden, 0u);
}

}  // namespace
}  // namespace velorin
