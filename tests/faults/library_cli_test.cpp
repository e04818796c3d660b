// SPDX-License-Identifier: MIT
// The built command line on a whole library, as root (as CI runs it) acting for an ordinary user
// (uid 65534): nested folders, a linked folder, a folder that user may not enter, a file system
// mounted below, English beside Persian, a converted file and a broken one. Exactly the expected
// files change, a dry run changes nothing, the JSON report follows its schema, and restore undoes
// the library.
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs velorin with `args` as `user` (none: as this process), standard output and error
// captured through files.
Outcome Velorin(std::vector<std::string> args, std::optional<uid_t> user = std::nullopt) {
  ScratchDir io;
  const std::string outPath = io / "out", errPath = io / "err";
  args.insert(args.begin(), VELORIN_EXE);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) {
      ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(outPath), ReadBytes(errPath)};
}

// Every entry below `root`, links not followed: its bytes (a link: where it points) and its
// modification and change times.
using Tree = std::map<std::string, std::pair<std::string, std::string>>;
Tree Snapshot(const std::string& root) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    struct stat st {};
    ::lstat(it->path().c_str(), &st);
    const std::string times =
        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + "/" +
        std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec);
    tree[it->path().string().substr(root.size())] = {
        it->is_symlink()        ? "-> " + fs::read_symlink(it->path()).string()
        : it->is_regular_file() ? ReadBytes(it->path())
                                : std::string("(folder)"),
        times};
  }
  return tree;
}

// The paths whose bytes differ between two snapshots, or that only one has.
std::set<std::string> Changed(const Tree& before, const Tree& after) {
  std::set<std::string> changed;
  for (const auto& [path, entry] : before) {
    const auto it = after.find(path);
    if (it == after.end() || it->second.first != entry.first) changed.insert(path);
  }
  for (const auto& [path, entry] : after) {
    if (!before.count(path)) changed.insert(path);
  }
  return changed;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Checks each line of `report` against docs/report-schema.json with python3's jsonschema;
// returns what it found wrong, or empty.
std::string SchemaErrors(const std::string& report) {
  ScratchDir dir;
  WriteBytes(dir / "report", report);
  WriteBytes(dir / "check.py", R"(import json, sys
import jsonschema
schema = json.load(open(sys.argv[1]))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
lines = open(sys.argv[2], encoding="utf-8").read().splitlines()
assert lines, "no lines"
for n, line in enumerate(lines, 1):
    for error in validator.iter_errors(json.loads(line)):
        print(n, error.message)
assert json.loads(lines[-1])["kind"] == "summary", "the last line is no summary"
)");
  const std::string command = "python3 " + dir / "check.py" + " " VELORIN_REPORT_SCHEMA " " +
                              dir / "report" + " >" + dir / "errors" + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string errors = ReadBytes(dir / "errors");
  return status == 0 && errors.empty() ? std::string()
                                       : errors + "(status " + std::to_string(status) + ")";
}

// A library of the user kUser: the one they convert, with everything a library can hold.
class UserLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for another user";
    if (std::system("python3 -c 'import jsonschema' 2>/dev/null") != 0) {
      GTEST_SKIP() << "needs python3-jsonschema (scripts/install-deps)";
    }
    ::chmod(dir_.path().c_str(), 0755);
    root_ = dir_.path().string() + "/lib";
    for (const char* folder :
         {"Series/Show/Season 1", "Series/Show/Season 2", "Films", "Locked", "Mounted"}) {
      fs::create_directories(root_ + "/" + folder);
    }
    const std::string persian = Fixture("persian.srt");
    for (const char* file : {"Series/Show/Season 1/E01.fa.srt", "Series/Show/Season 1/E01.en.srt",
                             "Series/Show/Season 1/E02.fa.SRT", "Films/Film.fa.srt",
                             "Locked/Secret.fa.srt", "top.fa.srt"}) {
      WriteBytes(root_ + "/" + file, persian);
    }
    WriteBytes(root_ + "/Series/Show/Season 2/E01.fa.srt", Fixture("persian.full.expected"));
    WriteBytes(root_ + "/Series/Show/Season 2/zz.fa.srt", Fixture("nul.srt"));  // fails; last
    WriteBytes(outside_ / "victim.fa.srt", persian);
    fs::create_directory_symlink(outside_.path(), root_ + "/Series/linked");
    for (auto& entry : fs::recursive_directory_iterator(root_)) {
      ::lchown(entry.path().c_str(), kUser, kUser);
    }
    ::lchown(root_.c_str(), kUser, kUser);
    // A folder of root's that the user may not enter.
    ::chown((root_ + "/Locked").c_str(), 0, 0);
    ::chmod((root_ + "/Locked").c_str(), 0700);
    mounted_ = ::mount("velorin-test", (root_ + "/Mounted").c_str(), "tmpfs", 0, "mode=0755") == 0;
    if (mounted_) {
      WriteBytes(root_ + "/Mounted/Other.fa.srt", persian);
      ::chown((root_ + "/Mounted").c_str(), kUser, kUser);
      ::chown((root_ + "/Mounted/Other.fa.srt").c_str(), kUser, kUser);
    }
  }
  void TearDown() override {
    if (mounted_) ::umount((root_ + "/Mounted").c_str());
  }

  ScratchDir dir_, outside_;
  std::string root_;
  bool mounted_ = false;
};

TEST_F(UserLibrary, ExactlyTheExpectedFilesChangeAndADryRunChangesNothing) {
  const Tree original = Snapshot(root_);
  const Tree outside = Snapshot(outside_.path().string());
  const std::vector<std::string> run{"convert-all", root_,      "--recursive", "--match",
                                     "*.fa.srt",    "--report", "json"};

  std::vector<std::string> dry = run;
  dry.push_back("--dry-run");
  Outcome r = Velorin(dry, kUser);
  EXPECT_EQ(r.status, 1) << r.err;  // the broken file
  EXPECT_EQ(Snapshot(root_), original);
  EXPECT_EQ(SchemaErrors(r.out), "") << r.out;
  for (const char* said :
       {"would convert: $/top.fa.srt\n", "would convert: $/Series/Show/Season 1/E02.fa.SRT\n",
        "skipped: \"$/Series/linked\" is a symbolic link to a folder",
        "skipped: \"$/Locked\" was not entered",
        "skipped \"$/Series/Show/Season 2/E01.fa.srt\": "
        "it is already converted",
        "Cannot convert \"$/Series/Show/Season 2/zz.fa.srt\": it holds "
        "a NUL character"}) {
    std::string line = said;
    line.replace(line.find('$'), 1, root_);
    EXPECT_TRUE(Contains(r.err, line)) << line << "\n" << r.err;
  }
  if (mounted_) {
    EXPECT_TRUE(Contains(r.err, "skipped: \"" + root_ +
                                    "/Mounted\" is on another file system (a mount point); it was "
                                    "not entered (use --cross-file-systems to enter it)"))
        << r.err;
  }
  EXPECT_TRUE(Contains(r.out, "\"outcome\":\"would-convert\"")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\"reason\":\"folder-not-entered\"")) << r.out;
  EXPECT_FALSE(Contains(r.out, "velorin:")) << r.out;  // people's lines stay on standard error

  r = Velorin(run, kUser);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(SchemaErrors(r.out), "") << r.out;
  const std::set<std::string> converted{"/top.fa.srt", "/Films/Film.fa.srt",
                                        "/Series/Show/Season 1/E01.fa.srt",
                                        "/Series/Show/Season 1/E02.fa.SRT"};
  std::set<std::string> expected = converted;
  for (const std::string& file : converted) expected.insert(file + ".bak");
  const Tree after = Snapshot(root_);
  EXPECT_EQ(Changed(original, after), expected);
  for (const std::string& file : converted) {
    EXPECT_EQ(after.at(file).first, Fixture("persian.full.expected")) << file;
    EXPECT_EQ(after.at(file + ".bak").first, Fixture("persian.srt")) << file;
  }
  EXPECT_EQ(Snapshot(outside_.path().string()), outside);
  const std::string last = r.out.substr(r.out.rfind('{'));
  EXPECT_TRUE(Contains(last, "\"converted\":4,\"leftAlone\":1,\"failed\":1,\"foldersLeftAlone\":" +
                                 std::string(mounted_ ? "3" : "2")))
      << last;

  if (mounted_) {  // asked for, the walk enters the file system below
    r = Velorin({"convert-all", root_, "-r", "--cross-file-systems", "--match", "*.fa.SRT"}, kUser);
    EXPECT_EQ(ReadBytes(root_ + "/Mounted/Other.fa.srt"), Fixture("persian.full.expected"))
        << r.err;
  }

  // Undo of the whole library: every backup goes back, nothing else is touched.
  std::vector<std::string> undo{"restore", "--recursive", root_};
  if (mounted_) undo.push_back("--cross-file-systems");
  r = Velorin(undo, kUser);
  EXPECT_EQ(r.status, 0) << r.err;
  const Tree restored = Snapshot(root_);
  EXPECT_EQ(Changed(original, restored), std::set<std::string>{}) << r.err;
  EXPECT_EQ(Snapshot(outside_.path().string()), outside);
}

// On a terminal a library run shows files done of all and the file in work.
TEST(LibraryCli, ProgressOnATerminalOnly) {
  ScratchDir dir;
  fs::create_directories(dir / "a/b");
  WriteBytes(dir / "a/one.srt", Fixture("persian.srt"));
  WriteBytes(dir / "a/b/two.srt", Fixture("persian.srt"));
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  const std::string root = dir.path().string();
  if (pid == 0) {
    ::execl(VELORIN_EXE, VELORIN_EXE, "convert-all", "-r", root.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string shown;
  char buffer[512];
  for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, got);
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << shown;
  EXPECT_TRUE(Contains(shown, "1/2 " + root + "/a/b/two.srt")) << shown;
  EXPECT_TRUE(Contains(shown, "2/2 done")) << shown;

  WriteBytes(dir / "a/three.srt", Fixture("persian.srt"));
  const Outcome r = Velorin({"convert-all", "-r", root});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Contains(r.err, "1/")) << r.err;
}

}  // namespace
}  // namespace velorin
