// SPDX-License-Identifier: MIT
// The built command line against hostile folders and special files, as root (as CI runs it)
// and, where the case needs another user, as uid 65534 in a child: special sources and targets,
// links owned by others in a sticky folder, signals and a file-size limit during the write,
// converted sources, backups and undo, and the messages of each.
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "test_files.h"

namespace velorin {
namespace {

using namespace std::chrono_literals;
using testing::Fixture;
using testing::kSanitized;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;

struct Outcome {
  int status = -1;  // -1: ended by a signal or killed
  int signal = 0;
  bool timedOut = false;
  std::string out, err;
};

struct RunOptions {
  std::string stdinPath = "/dev/null";
  std::string cwd{};                         // empty: this process's
  std::optional<rlim_t> fileSizeLimit{};     // RLIMIT_FSIZE of the child
  std::optional<rlim_t> memoryLimit{};       // RLIMIT_AS of the child
  std::optional<uid_t> user{};               // run as this user and group
  std::chrono::milliseconds signalAfter{0};  // send `signal` once this much time has passed
  int signal = 0;
  std::chrono::seconds limit{20};                          // killed after this
  std::vector<std::pair<std::string, std::string>> env{};  // set in the child
};

// Runs velorin with `args`, standard output and error captured through files.
Outcome Velorin(const std::vector<std::string>& args, const RunOptions& options = {}) {
  ScratchDir io;
  const std::string outPath = io / "out", errPath = io / "err";
  std::vector<std::string> argv{VELORIN_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (const std::string& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
  pointers.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open(options.stdinPath.c_str(), O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0) {
      ::_exit(126);
    }
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) ::_exit(126);
    for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
    if (options.fileSizeLimit) {
      const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    }
    if (options.memoryLimit) {
      const rlimit limit{*options.memoryLimit, *options.memoryLimit};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
    }
    if (options.user && (::setgroups(0, nullptr) != 0 || ::setgid(*options.user) != 0 ||
                         ::setuid(*options.user) != 0)) {
      ::_exit(126);
    }
    ::execv(pointers[0], pointers.data());
    ::_exit(127);
  }
  Outcome run;
  bool signalled = false;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (options.signal != 0 && !signalled && elapsed >= options.signalAfter) {
      ::kill(pid, options.signal);
      signalled = true;
    }
    if (elapsed > options.limit && !run.timedOut) {
      ::kill(pid, SIGKILL);
      run.timedOut = true;
    }
    std::this_thread::sleep_for(1ms);
  }
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

fs::file_type TypeOf(const std::string& path) {
  return fs::symlink_status(path).type();
}

// Case 1: links. The batch never follows one; `convert` follows a final link that the user or
// the folder's owner owns, and refuses one that someone else planted in a shared folder.
TEST(FileSafetyCli, LinksInASharedStickyFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for another user";
  ScratchDir dir, outside;
  const std::string shared = dir / "shared";
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  WriteBytes(outside / "victim.srt", Fixture("persian.srt"));
  fs::create_symlink(outside / "victim.srt", shared + "/x.srt");
  // The batch skips the link and says so; skipping is no failure.
  Outcome r = Velorin({"convert-all", shared});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: skipped: \"" + shared +
                       "/x.srt\" is a symbolic link; links found in a folder are not followed\n"
                       "velorin: of 1 file: 0 converted, 1 left alone, 0 failed\n");
  EXPECT_EQ(ReadBytes(outside / "victim.srt"), Fixture("persian.srt"));

  // Another user's link, as source or as target, is refused.
  ASSERT_EQ(::lchown((shared + "/x.srt").c_str(), kOtherUser, kOtherUser), 0);
  WriteBytes(dir / "in.srt", Fixture("structure.srt"));
  r = Velorin({"convert", shared + "/x.srt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: \"" + shared +
                       "/x.srt\" is a symbolic link that another user owns; it is not followed. "
                       "Name the file it points to instead\n");
  r = Velorin({"convert", "--languages", "all", dir / "in.srt", "-o", shared + "/x.srt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "it is a symbolic link that another user owns")) << r.err;
  EXPECT_EQ(ReadBytes(outside / "victim.srt"), Fixture("persian.srt"));
  EXPECT_EQ(outside.Names(), std::set<std::string>{"victim.srt"});

  // The user's own link is followed: the file behind it is converted, the link stays.
  fs::create_symlink(outside / "victim.srt", shared + "/mine.srt");
  r = Velorin({"convert", "--mode", "reverse", shared + "/mine.srt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(TypeOf(shared + "/mine.srt"), fs::file_type::symlink);
  EXPECT_EQ(ReadBytes(outside / "victim.srt"), Fixture("persian.reverse.expected"));
  EXPECT_EQ(ReadBytes(outside / "victim.srt.bak"), Fixture("persian.srt"));

  // So is a link of the folder's owner.
  const std::string theirs = dir / "theirs";
  fs::create_directory(theirs);
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  WriteBytes(outside / "other.srt", Fixture("persian.srt"));
  fs::create_symlink(outside / "other.srt", theirs + "/link.srt");
  ASSERT_EQ(::lchown((theirs + "/link.srt").c_str(), kOtherUser, kOtherUser), 0);
  r = Velorin({"convert", "--mode", "reverse", theirs + "/link.srt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(outside / "other.srt"), Fixture("persian.reverse.expected"));
}

// Cases 2 and 3: a target that is not a regular file is refused and left as it is; a source
// that is not one is refused before it is read, so nothing blocks or reads without end.
TEST(FileSafetyCli, SpecialFilesAreNeitherReadNorReplaced) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.srt"));
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0666), 0);
  fs::create_directory(dir / "folder");
  // A null device of the test's own, as root: were it replaced, the system's /dev/null would
  // not be.
  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
    GTEST_SKIP() << "cannot make a device node here (needs root and a file system without nodev)";
  }
  const auto kDescriptor = [](const std::string& path) {
    return "velorin: Cannot write \"" + path +
           "\": it stands for an open file descriptor, not a file; nothing was written. Choose a "
           "regular file as the target (on the command line, - writes to standard output).\n";
  };
  const struct {
    std::string target;
    std::string message;
    fs::file_type type;
  } targets[] = {
      {dir / "null",
       "velorin: Cannot write \"" + dir / "null" +
           "\": it is a character device, not a regular file; nothing was written. Choose a "
           "regular file as the target.\n",
       fs::file_type::character},
      {dir / "fifo",
       "velorin: Cannot write \"" + dir / "fifo" +
           "\": it is a named pipe (FIFO), not a regular file; nothing was written. Choose a "
           "regular file as the target.\n",
       fs::file_type::fifo},
      {dir / "folder", "velorin: Cannot create file \"" + dir / "folder" + "\". Is a directory\n",
       fs::file_type::directory},
      // Standard output redirected to a file: that file is not replaced (nor backed up).
      {"/dev/stdout", kDescriptor("/dev/stdout"), fs::file_type::symlink},
      {"/dev/fd/1", kDescriptor("/dev/fd/1"), fs::file_type::symlink},
      {"/proc/self/fd/1", kDescriptor("/proc/self/fd/1"), fs::file_type::symlink},
  };
  for (const auto& t : targets) {
    const Outcome r = Velorin({"convert", dir / "film.srt", "-o", t.target});
    EXPECT_EQ(r.status, 1) << t.target;
    EXPECT_EQ(r.err, t.message);
    EXPECT_EQ(r.out, "") << t.target;
    EXPECT_EQ(TypeOf(t.target), t.type) << t.target;
    EXPECT_FALSE(fs::exists(t.target + ".bak")) << t.target;
  }
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
  // "-" is standard output.
  Outcome r = Velorin({"convert", "--mode", "reverse", dir / "film.srt", "-o", "-"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Fixture("persian.reverse.expected"));
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.srt"));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "fifo", "folder", "null"}));

  // Sources: a named pipe nobody writes, endless devices.
  const struct {
    std::string source;
    const char* kind;
  } sources[] = {{dir / "fifo", "a named pipe (FIFO)"},
                 {"/dev/zero", "a character device"},
                 {"/dev/urandom", "a character device"}};
  for (const auto& s : sources) {
    r = Velorin({"convert", s.source, "-o", dir / "out.srt"}, {.limit = 10s});
    EXPECT_FALSE(r.timedOut) << s.source;
    EXPECT_EQ(r.status, 1) << s.source;
    EXPECT_EQ(r.err, "velorin: \"" + s.source + "\" is " + s.kind +
                         ", not a regular file; it was not read\n");
    EXPECT_FALSE(fs::exists(dir / "out.srt"));
  }
  // A batch over a folder with a pipe skips it and finishes.
  const std::string batch = dir / "batch";
  fs::create_directory(batch);
  ASSERT_EQ(::mkfifo((batch + "/a.srt").c_str(), 0666), 0);
  WriteBytes(batch + "/b.srt", Fixture("persian.srt"));
  r = Velorin({"convert-all", batch}, {.limit = 10s});
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: skipped: \"" + batch +
                       "/a.srt\" is a named pipe (FIFO), not a regular file; it was not read\n"
                       "velorin: of 2 files: 1 converted, 1 left alone, 0 failed\n");
  EXPECT_EQ(ReadBytes(batch + "/b.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(TypeOf(batch + "/a.srt"), fs::file_type::fifo);
}

// The text filter on endless input without a line break stops at its line limit.
TEST(FileSafetyCli, TextFilterStopsOnEndlessInput) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  const Outcome r = Velorin({"text"}, {.stdinPath = "/dev/zero", .limit = 60s});
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "velorin: Cannot read standard input. Line 1 is longer than 64 MiB; the text filter "
            "converts text line by line\n");
}

// Case 4: files whose content would be lost are refused in place and stay as they were; UTF-16
// without a mark is read as such.
TEST(FileSafetyCli, ContentThatWouldBeLostIsRefusedInPlace) {
  using namespace std::string_literals;
  const std::string refusedNoCue =
      "\": no subtitle cue found in it (no timing line such as "
      "\"00:00:01,000 --> 00:00:04,000\"); nothing was written.\n";
  const struct {
    const char* name;
    std::string bytes;
    std::string error;  // after "velorin: Cannot convert \"<path>"
  } cases[] = {
      {"dotted.srt", "1\n00:00:01.000 --> 00:00:02.000\nHello\n\n2\n0:00:03,000 --> 0:00:04,000\n",
       refusedNoCue},
      {"script.srt", "#!/bin/sh\necho hello\n", refusedNoCue},
      {"nul.srt", "1\n00:00:01,000 --> 00:00:02,000\nab\0cd\n"s,
       "\": it holds a NUL character (U+0000) at character 35 with more text after it, so it is "
       "not a text subtitle or its encoding was not recognised; nothing was written.\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    WriteBytes(dir / c.name, c.bytes);
    const Outcome r = Velorin({"convert", "--languages", "all", dir / c.name});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err, "velorin: Cannot convert \"" + dir / c.name + c.error);
    EXPECT_EQ(ReadBytes(dir / c.name), c.bytes);
    EXPECT_EQ(dir.Names(), std::set<std::string>{c.name});
  }
  // UTF-16 LE without a mark, in place: every cue is kept.
  ScratchDir dir;
  const std::string utf16 = testing::MarkedUtf16Le(
      u"1\r\n00:00:01,000 --> 00:00:02,000\r\nab\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\n"
      u"cd\r\n");
  WriteBytes(dir / "film.srt", utf16.substr(2));
  const Outcome r = Velorin({"convert", "--languages", "all", dir / "film.srt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "film.srt"), utf16 + "\r\0\n\0"s);
}

// Case 5: the default target of a.srt.b.srt is a.b.srt.srt; when that is another file it is
// replaced only when named explicitly.
TEST(FileSafetyCli, DefaultTargetThatIsAnotherFile) {
  ScratchDir dir;
  WriteBytes(dir / "a.srt.b.srt", Fixture("persian.srt"));
  WriteBytes(dir / "a.b.srt.srt", "another subtitle");
  Outcome r = Velorin({"convert", dir / "a.srt.b.srt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: \"" + dir / "a.srt.b.srt" +
                       "\" was not converted: its default target \"" + dir / "a.b.srt.srt" +
                       "\" is another file that already exists, and it was left alone. Choose "
                       "the target explicitly to replace it.\n");
  EXPECT_EQ(ReadBytes(dir / "a.b.srt.srt"), "another subtitle");
  r = Velorin({"convert", dir / "a.srt.b.srt", "-o", dir / "a.b.srt.srt"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "a.b.srt.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(dir / "a.b.srt.srt.bak"), "another subtitle");
  EXPECT_EQ(ReadBytes(dir / "a.srt.b.srt"), Fixture("persian.srt"));
}

// A source of many cues, big enough that converting and writing it takes a while.
std::string LargeSource(std::size_t cues) {
  std::string source;
  const std::string text =
      "<i>\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85</i> \xD8\xAF\xD9\x86\xDB\x8C\xD8\xA7 "
      "\xDA\xA9\xD8\xAA\xD8\xA7\xD8\xA8 123 Hello";
  for (std::size_t i = 1; i <= cues; ++i) {
    source += std::to_string(i) + "\n00:00:01,000 --> 00:00:02,000\n" + text + "\n" + text + "\n\n";
  }
  return source;
}

// Case 7: a conversion ended by a signal at any moment leaves the original names only: the
// source as it was or wholly converted, and at most a complete backup.
TEST(FileSafetyCli, SignalDuringTheConversionLeavesNoTemporary) {
  if (kSanitized) GTEST_SKIP() << "timing-dependent; too slow under the sanitizers";
  const std::string source = LargeSource(50'000);  // about 6 MB
  ScratchDir probe;
  WriteBytes(probe / "film.srt", source);
  const auto start = std::chrono::steady_clock::now();
  const Outcome whole =
      Velorin({"convert", "--languages", "all", probe / "film.srt"}, {.limit = 120s});
  const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  ASSERT_EQ(whole.status, 0) << whole.err;
  const std::string converted = ReadBytes(probe / "film.srt");
  std::printf("[  FIGURES ] uninterrupted in-place conversion of %zu bytes: %lld ms\n",
              source.size(), static_cast<long long>(duration.count()));
  int interrupted = 0;
  for (int step = 1; step <= 12; ++step) {
    ScratchDir dir;
    WriteBytes(dir / "film.srt", source);
    const int signal = step % 2 == 0 ? SIGINT : SIGTERM;
    const Outcome r =
        Velorin({"convert", "--languages", "all", dir / "film.srt"},
                {.signalAfter = duration * step / 12, .signal = signal, .limit = 120s});
    SCOPED_TRACE("signal " + std::to_string(signal) + " at step " + std::to_string(step));
    interrupted += r.signal == signal;
    EXPECT_TRUE(r.signal == signal || r.status == 0) << r.status << " " << r.err;
    const std::set<std::string> names = dir.Names();
    EXPECT_TRUE(names == std::set<std::string>{"film.srt"} ||
                names == (std::set<std::string>{"film.srt", "film.srt.bak"}))
        << *names.rbegin();
    const std::string now = ReadBytes(dir / "film.srt");
    EXPECT_TRUE(now == source || now == converted);
    if (names.contains("film.srt.bak")) {
      EXPECT_TRUE(ReadBytes(dir / "film.srt.bak") == source);
    }
  }
  std::printf("[  FIGURES ] %d of 12 signals ended the conversion\n", interrupted);
  EXPECT_GT(interrupted, 0);
}

// Case 7: a file-size limit makes the write fail with a message instead of killing the program.
TEST(FileSafetyCli, FileSizeLimitFailsWithAMessage) {
  ScratchDir dir;
  const std::string source = LargeSource(2'000);
  WriteBytes(dir / "film.srt", source);
  const Outcome r = Velorin({"convert", dir / "film.srt"}, {.fileSizeLimit = source.size() / 2});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot write file \"" + dir / "film.srt" + "\". File too large\n");
  EXPECT_TRUE(ReadBytes(dir / "film.srt") == source);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
}

// Case 8: running out of memory is said in words, and nothing is written.
TEST(FileSafetyCli, OutOfMemorySaysSo) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers need far more address space";
  ScratchDir dir;
  const std::string source = LargeSource(300'000);  // about 37 MB
  WriteBytes(dir / "film.srt", source);
  const Outcome r = Velorin({"convert", dir / "film.srt", "-o", dir / "out.srt"},
                            {.memoryLimit = rlim_t{64} << 20});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Out of memory: the file is too large to convert on this machine.\n");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
}

// Case 8: empty paths are usage errors; a file name starting with '-' gets a hint.
TEST(FileSafetyCli, UsageErrors) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"convert", ""}, {"convert-all", ""}, {"restore", ""}, {"convert", "x.srt", "-o", ""}}) {
    const Outcome r = Velorin(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(Contains(r.err, "an empty path is not allowed")) << r.err;
  }
  ScratchDir dir;
  WriteBytes(dir / "-film.srt", Fixture("persian.srt"));
  Outcome r = Velorin({"convert", "-film.srt"}, {.cwd = dir.path().string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(Contains(r.err,
                       "velorin: \"-film.srt\" is a file name that starts with '-': put -- "
                       "before it, as in velorin convert -- -film.srt\n"))
      << r.err;
  r = Velorin({"convert", "--", "-film.srt"}, {.cwd = dir.path().string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "-film.srt"), Fixture("persian.full.expected"));
}

// Case 8: a folder the user may not enter is named as such (as another user: root may enter
// any folder).
TEST(FileSafetyCli, FolderWithoutPermissionSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for another user";
  ScratchDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string locked = dir / "locked";
  fs::create_directory(locked);
  ::chmod(locked.c_str(), 0700);
  WriteBytes(locked + "/film.srt", Fixture("persian.srt"));
  Outcome r = Velorin({"convert", locked + "/film.srt"}, {.user = kOtherUser});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot open file \"" + locked + "/film.srt\". Permission denied\n");
  r = Velorin({"convert-all", locked}, {.user = kOtherUser});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot list folder \"" + locked + "/\". Permission denied\n");
  EXPECT_EQ(ReadBytes(locked + "/film.srt"), Fixture("persian.srt"));
}

// Case 8: the replaced file keeps its owner, its mode with the setgid bit, and its extended
// attributes; a path within a few bytes of PATH_MAX converts in place.
TEST(FileSafetyCli, ReplacedFileKeepsOwnerModeAndAttributes) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for another user";
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  ASSERT_EQ(::chown(film.c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_EQ(::chmod(film.c_str(), 02640), 0);
  const bool xattrs = ::setxattr(film.c_str(), "user.velorin", "kept", 4, 0) == 0;
  const Outcome r = Velorin({"convert", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
  struct stat st {};
  ASSERT_EQ(::stat(film.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02640u);
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(st.st_gid, kOtherUser);
  if (xattrs) {
    char value[16] = {};
    EXPECT_EQ(::getxattr(film.c_str(), "user.velorin", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "kept");
  } else {
    std::printf("[  NOTE    ] no user extended attributes on this file system\n");
  }
}

TEST(FileSafetyCli, PathNearPathMax) {
  ScratchDir dir;
  std::string folder = dir.path().string();
  const std::string name = "film.srt";
  // Folders of 200 bytes up to a path of PATH_MAX - 5 bytes: its backup's path, 4 bytes
  // longer, still fits the limit.
  const std::size_t length = PATH_MAX - 5;
  while (length - folder.size() > 2 + name.size() + 255) folder.append("/").append(200, 'd');
  const std::size_t last = length - folder.size() - 2 - name.size();
  folder.append("/").append(last, 'e');
  const std::string film = folder + "/" + name;
  ASSERT_EQ(film.size(), length);
  fs::create_directories(folder);
  WriteBytes(film, Fixture("persian.srt"));
  const Outcome r = Velorin({"convert", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));
}

// Case 8: on a terminal, control characters of a file name are shown escaped.
TEST(FileSafetyCli, ControlCharactersEscapedOnATerminal) {
  ScratchDir dir;
  const std::string path = dir / "evil\x1b[2J\x07.srt";
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::execl(VELORIN_EXE, VELORIN_EXE, "convert", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string shown;
  char buffer[512];
  for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, got);
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(Contains(shown, "subtitle is not exist: " + dir / "evil\\x1B[2J\\x07.srt")) << shown;
  EXPECT_FALSE(Contains(shown, "\x1b")) << shown;
}

// Issue of converted sources: refused by convert, skipped by convert-all, converted with
// --force; backups by default, kept once, none with --no-backup; restore.
TEST(FileSafetyCli, ConvertedSourcesBackupsAndRestore) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  Outcome r = Velorin({"convert", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));

  r = Velorin({"convert", film});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: \"" + film +
                       "\" is already converted; converting it again would garble it. Nothing "
                       "was written. To read it in a player that shows right-to-left text, turn "
                       "it back with `velorin unconvert \"" +
                       film + "\"`; if Velorin converted it, `velorin restore \"" + film +
                       "\"` puts the original back; to convert it again anyway, use --force.\n");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));

  WriteBytes(dir / "b.srt", Fixture("persian.srt"));
  r = Velorin({"convert-all", dir.path().string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: skipped \"" + dir.path().string() +
                       "/film.srt\": it is already converted (use --force to convert it "
                       "again)\n"
                       "velorin: of 2 files: 1 converted, 1 left alone, 0 failed\n");
  EXPECT_EQ(ReadBytes(dir / "b.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));

  // --force converts again, from the file's plain reading (never converted twice over, so the
  // same bytes); the first original stays the backup.
  r = Velorin({"convert", "--force", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));

  r = Velorin({"restore", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: \"" + film + "\" is back as it was before the last change, from \"" +
                       film + ".bak\": ordinary text\n");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  r = Velorin({"restore", film});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: No backup of \"" + film + "\" to restore: \"" + film +
                       ".bak\" does not exist\n");

  r = Velorin({"convert", "--no-backup", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(film + ".bak"));

  // A backup that cannot be made fails before the target is touched.
  WriteBytes(film, Fixture("persian.srt"));
  fs::create_directory(film + ".bak");
  r = Velorin({"convert", film});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "Cannot keep a backup of \"" + film + "\"")) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  fs::remove(film + ".bak");

  // A target without write permission is refused, in place and as a chosen target.
  ::chmod(film.c_str(), 0444);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"convert", film},
        std::vector<std::string>{"convert", dir / "b.srt", "--force", "-o", film}}) {
    r = Velorin(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "velorin: Cannot write \"" + film +
                         "\": the file is read-only; nothing was written. Make it writable, or "
                         "choose another target.\n");
    EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "b.srt", "b.srt.bak"}));
}

// Links in a chain are each held to the owner rule: another user's link in a shared sticky
// folder, reached through the user's own link, is not followed, as target or as source; a chain
// of the user's own links is followed one link at a time to the file, beside which the backup
// is kept and from where restore takes it back.
TEST(FileSafetyCli, LinkChainsAreCheckedAtEveryHop) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for two other users";
  constexpr uid_t kStranger = kOtherUser - 1;
  ScratchDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string home = dir / "home", shared = dir / "shared";
  fs::create_directory(home);
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  ASSERT_EQ(::chown(home.c_str(), kOtherUser, kOtherUser), 0);
  const auto own = [](const std::string& path, uid_t user) {
    ASSERT_EQ(::lchown(path.c_str(), user, user), 0) << path;
  };
  WriteBytes(home + "/film.srt", Fixture("persian.srt"));
  WriteBytes(home + "/notes.txt", "notes");
  own(home + "/film.srt", kOtherUser);
  own(home + "/notes.txt", kOtherUser);
  // home/out.srt -> shared/out.srt (the stranger's) -> home/notes.txt
  fs::create_symlink(home + "/notes.txt", shared + "/out.srt");
  own(shared + "/out.srt", kStranger);
  fs::create_symlink(shared + "/out.srt", home + "/out.srt");
  own(home + "/out.srt", kOtherUser);
  Outcome r =
      Velorin({"convert", home + "/film.srt", "-o", home + "/out.srt"}, {.user = kOtherUser});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot write \"" + home +
                       "/out.srt\": it is a symbolic link that another user owns, and it is not "
                       "followed; nothing was written. Name the file it points to instead.\n");
  r = Velorin({"convert", home + "/out.srt", "-o", home + "/new.srt"}, {.user = kOtherUser});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "is a symbolic link that another user owns")) << r.err;
  EXPECT_EQ(ReadBytes(home + "/notes.txt"), "notes");
  EXPECT_FALSE(fs::exists(home + "/notes.txt.bak"));
  EXPECT_FALSE(fs::exists(home + "/new.srt"));

  // The user's own chain, with a relative hop through a folder: followed to the file.
  fs::create_directory(home + "/lib");
  own(home + "/lib", kOtherUser);
  WriteBytes(home + "/lib/real.srt", "old");
  own(home + "/lib/real.srt", kOtherUser);
  fs::create_symlink("lib/real.srt", home + "/b.srt");
  own(home + "/b.srt", kOtherUser);
  fs::create_symlink(home + "/b.srt", home + "/a.srt");
  own(home + "/a.srt", kOtherUser);
  r = Velorin({"convert", "--mode", "reverse", home + "/film.srt", "-o", home + "/a.srt"},
              {.user = kOtherUser});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(home + "/lib/real.srt"), Fixture("persian.reverse.expected"));
  EXPECT_EQ(ReadBytes(home + "/lib/real.srt.bak"), "old");
  EXPECT_EQ(TypeOf(home + "/a.srt"), fs::file_type::symlink);
  EXPECT_EQ(TypeOf(home + "/b.srt"), fs::file_type::symlink);
  r = Velorin({"restore", home + "/a.srt"}, {.user = kOtherUser});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(home + "/lib/real.srt"), "old");
  EXPECT_FALSE(fs::exists(home + "/lib/real.srt.bak"));

  // A loop of links ends with the system's word for it.
  fs::create_symlink(home + "/loop2.srt", home + "/loop1.srt");
  fs::create_symlink(home + "/loop1.srt", home + "/loop2.srt");
  r = Velorin({"convert", home + "/film.srt", "-o", home + "/loop1.srt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot create file \"" + home +
                       "/loop1.srt\". Too many levels of symbolic links\n");
}

// A link of one's own to standard output, or a source that stands for standard input, is
// refused: the file behind the descriptor (a log appended to, the subtitle piped in) is neither
// replaced nor kept as a backup.
TEST(FileSafetyCli, DescriptorsBehindLinksAreRefused) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.srt"));
  for (const char* to : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    fs::remove(dir / "out.srt");
    fs::create_symlink(to, dir / "out.srt");
    const Outcome r = Velorin({"convert", dir / "film.srt", "-o", dir / "out.srt"});
    EXPECT_EQ(r.status, 1) << to;
    EXPECT_EQ(r.err, "velorin: Cannot write \"" + dir / "out.srt" +
                         "\": it stands for an open file descriptor, not a file; nothing was "
                         "written. Choose a regular file as the target (on the command line, - "
                         "writes to standard output).\n");
    EXPECT_EQ(r.out, "") << to;
  }
  fs::create_symlink("/dev/stdin", dir / "in.srt");
  for (const std::string& source : {std::string("/dev/stdin"), std::string("/dev/fd/0"),
                                    std::string("/proc/self/fd/0"), dir / "in.srt"}) {
    for (const bool chosen : {false, true}) {
      std::vector<std::string> args{"convert", source};
      if (chosen) args.insert(args.end(), {"-o", dir / "new.srt"});
      const Outcome r = Velorin(args, {.stdinPath = dir / "film.srt"});
      EXPECT_EQ(r.status, 1) << source;
      EXPECT_EQ(r.err, "velorin: \"" + source +
                           "\" stands for an open file descriptor, not a file; it was not read. "
                           "Name the subtitle file itself\n");
    }
  }
  EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.srt"));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "in.srt", "out.srt"}));
}

// A new original never goes unkept: the next backup takes a free numbered name, the command line
// says which, and restore takes the newest first. A file with another name (a hard link) is kept
// as a copy, and the user is told the other name still shows the original.
TEST(FileSafetyCli, BackupsUnderFreeNamesAndHardLinks) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  WriteBytes(film + ".bak", "planted");
  Outcome r = Velorin({"convert", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: converted \"" + film + "\" in place; the original was kept as \"" +
                       film +
                       ".1.bak\", beside earlier backups (velorin restore puts the newest one "
                       "back)\n");
  EXPECT_EQ(ReadBytes(film + ".bak"), "planted");
  EXPECT_EQ(ReadBytes(film + ".1.bak"), Fixture("persian.srt"));
  r = Velorin({"restore", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "film.srt.bak"}));

  fs::create_directory(dir / "lib");
  fs::remove(film + ".bak");
  fs::create_hard_link(film, dir / "lib/film.srt");
  r = Velorin({"convert", "--mode", "reverse", film});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "velorin: converted \"" + film + "\" in place; the original was kept as \"" +
                       film + ".bak\"\nvelorin: \"" + film +
                       "\" has 1 other name (a hard link), which still shows the original, not "
                       "the conversion\n");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.reverse.expected"));
  EXPECT_EQ(ReadBytes(dir / "lib/film.srt"), Fixture("persian.srt"));
  // The backup is a file of its own: editing the other name leaves it as it was.
  WriteBytes(dir / "lib/film.srt", "edited");
  EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));
}

// Restore leaves a read-only file as convert does, and a copy backup made by root keeps the
// owner, group and mode of the file it was made of, so restoring gives the user's file back.
TEST(FileSafetyCli, RestoreRespectsReadOnlyAndRootKeepsTheOwner) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  Outcome r = Velorin({"convert", film});
  ASSERT_EQ(r.status, 0) << r.err;
  ::chmod(film.c_str(), 0444);
  r = Velorin({"restore", film});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velorin: Cannot restore \"" + film +
                       "\": the file is read-only; nothing was changed. Make it writable "
                       "first.\n");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));

  if (::geteuid() != 0) GTEST_SKIP() << "needs root to convert another user's file";
  const std::string theirs = dir / "theirs.srt";
  WriteBytes(theirs, Fixture("persian.srt"));
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 0640), 0);
  fs::create_hard_link(theirs, dir / "other-name.srt");  // so that the backup is a copy
  r = Velorin({"convert", theirs});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st {};
  ASSERT_EQ(::stat((theirs + ".bak").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(st.st_gid, kOtherUser);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  r = Velorin({"restore", theirs});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOtherUser);
  EXPECT_EQ(ReadBytes(theirs), Fixture("persian.srt"));
}

// Names in a folder that a signal must not leave: temporaries, and backups beside files that
// were not converted.
void ExpectNothingHalfDone(const ScratchDir& dir, const std::string& source,
                           const std::string& converted) {
  for (const std::string& name : dir.Names()) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.starts_with(".velorin-"));
    if (name.ends_with(".srt")) {
      const std::string now = ReadBytes(dir / name);
      EXPECT_TRUE(now == source || now == converted);
      if (now == source) {
        EXPECT_FALSE(fs::exists(dir / (name + ".bak")));
      }
    } else {
      EXPECT_TRUE(name.ends_with(".srt.bak"));
      EXPECT_EQ(ReadBytes(dir / name), source);
    }
  }
}

// A signal during a batch waits until no file is between its last check and its rename, in
// every thread: the batch ends with each file either as it was or converted with its backup.
TEST(FileSafetyCli, SignalDuringABatchLeavesEachFileWholeOrConverted) {
  if (kSanitized) GTEST_SKIP() << "timing-dependent; too slow under the sanitizers";
  const std::string source = LargeSource(8'000);  // about 1 MB
  ScratchDir probe;
  for (int f = 0; f < 8; ++f) WriteBytes(probe / ("f" + std::to_string(f) + ".srt"), source);
  const auto start = std::chrono::steady_clock::now();
  const Outcome whole = Velorin({"convert-all", probe.path().string()}, {.limit = 120s});
  const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  ASSERT_EQ(whole.status, 0) << whole.err;
  const std::string converted = ReadBytes(probe / "f0.srt");
  int interrupted = 0;
  for (int step = 1; step <= 10; ++step) {
    ScratchDir dir;
    for (int f = 0; f < 8; ++f) WriteBytes(dir / ("f" + std::to_string(f) + ".srt"), source);
    const int signal = step % 2 == 0 ? SIGINT : SIGTERM;
    const Outcome r =
        Velorin({"convert-all", dir.path().string()},
                {.signalAfter = duration * step / 10, .signal = signal, .limit = 120s});
    SCOPED_TRACE("signal " + std::to_string(signal) + " at step " + std::to_string(step));
    interrupted += r.signal == signal;
    EXPECT_TRUE(r.signal == signal || r.status == 0) << r.status << " " << r.err;
    ExpectNothingHalfDone(dir, source, converted);
  }
  std::printf("[  FIGURES ] %d of 10 signals ended the batch\n", interrupted);
  EXPECT_GT(interrupted, 0);
}

// A file system without O_TMPFILE, hard links, no-replace rename and permission bits (FAT,
// exFAT, FUSE), made by a preloaded library: conversions in place, to a new name and without a
// backup still work, the backup is a copy, and a signal while the named temporary is written
// leaves no temporary behind.
TEST(FileSafetyCli, FileSystemWithoutLinksOrModes) {
  const std::vector<std::pair<std::string, std::string>> limited{
      {"LD_PRELOAD", VELORIN_LIMITED_FS_SHIM}, {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  struct stat original {
  }, backup{};
  ASSERT_EQ(::stat(film.c_str(), &original), 0);
  Outcome r = Velorin({"convert", "--mode", "reverse", film}, {.env = limited});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.reverse.expected"));
  EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));
  // Without hard links the backup is a copy, not the original's node under a second name.
  ASSERT_EQ(::stat((film + ".bak").c_str(), &backup), 0);
  EXPECT_NE(backup.st_ino, original.st_ino) << "the preloaded library did not take effect";
  for (const bool backup : {true, false}) {
    std::vector<std::string> args{"convert", "--force", film, "-o", dir / "new.srt"};
    if (!backup) args.push_back("--no-backup");
    fs::remove(dir / "new.srt");
    r = Velorin(args, {.env = limited});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "new.srt"));
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "film.srt.bak", "new.srt"}));
  r = Velorin({"restore", film}, {.env = limited});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));

  if (kSanitized) return;  // the rest is timing-dependent
  const std::string source = LargeSource(50'000);
  ScratchDir probe;
  WriteBytes(probe / "film.srt", source);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Velorin({"convert", probe / "film.srt"}, {.limit = 120s, .env = limited}).status, 0);
  const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  const std::string converted = ReadBytes(probe / "film.srt");
  for (int step = 1; step <= 8; ++step) {
    ScratchDir trial;
    WriteBytes(trial / "film.srt", source);
    const Outcome t = Velorin(
        {"convert", trial / "film.srt"},
        {.signalAfter = duration * step / 8, .signal = SIGINT, .limit = 120s, .env = limited});
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_TRUE(t.signal == SIGINT || t.status == 0) << t.status << " " << t.err;
    ExpectNothingHalfDone(trial, source, converted);
  }
}

}  // namespace
}  // namespace velorin
