// SPDX-License-Identifier: MIT
// The built command line on a whole library, as root (as CI runs it) acting for an ordinary user
// (uid 65534): nested folders, a linked folder, a folder that user may not enter, a file system
// mounted below, English beside Persian, a converted file and a broken one. Exactly the expected
// files change, a dry run changes nothing, the JSON report follows its schema, and restore undoes
// the library. And unconvert-all, which turns a library's converted files back, on the same
// promises.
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

#include "folded_text.h"
#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"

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

bool HasJsonSchema() {
  return std::system("python3 -c 'import jsonschema' 2>/dev/null") == 0;
}

// The lines of a subtitle file's text (ended by CR LF, LF or CR), each folded as a round trip
// folds them (folded_text.h), without the blank lines at its end.
std::vector<std::u16string> FoldedLines(const std::string& bytes) {
  const std::u16string text = DecodeSubtitleText(bytes, "", nullptr);
  std::vector<std::u16string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    lines.push_back(testing::Folded(std::u16string_view(text).substr(start, end - start)));
    start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// A library of the user kUser: the one they convert, with everything a library can hold.
class UserLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act for another user";
    if (!HasJsonSchema()) {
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
  // (The scratch folder's random name may hold "1/" itself.)
  EXPECT_FALSE(Contains(r.err, "1/3 ") || Contains(r.err, "3/3 done")) << r.err;
}

// unconvert-all on a library of files converted here, one in each mode: they are turned back in
// place with their backups; an ordinary file, a linked folder and what it holds are left alone;
// a file that cannot be turned back fails the run while the others are done; a line in no cue
// is told, as convert tells it; a dry run changes nothing; the JSON report follows its schema.
TEST(LibraryCli, UnconvertAllTurnsBackTheConvertedFilesOfALibrary) {
  if (!HasJsonSchema()) GTEST_SKIP() << "needs python3-jsonschema (scripts/install-deps)";
  ScratchDir dir, outside;
  const std::string root = dir.path().string() + "/lib";
  fs::create_directories(root + "/Show/Season 1");
  fs::create_directories(root + "/Films");
  const std::string persian = Fixture("persian.srt"), overrides = Fixture("overrides.srt");
  const ConvertOptions full, shape{.chkReverse = false},
      reverse{.chkReverse = false, .chkJustReverse = true};
  const std::map<std::string, std::pair<std::string, std::string>> converted{
      {"/top.fa.srt", {persian, ConvertSubtitleBytes(persian, full, "x")}},
      {"/Show/Season 1/E01.fa.srt", {overrides, ConvertSubtitleBytes(overrides, shape, "x")}},
      {"/Films/Film.fa.srt", {persian, ConvertSubtitleBytes(persian, reverse, "x")}}};
  for (const auto& [file, texts] : converted) WriteBytes(root + file, texts.second);
  WriteBytes(root + "/Films/plain.fa.srt", persian);
  // Converted text (UTF-16 LE), then text after a NUL character, which nothing may drop.
  WriteBytes(root + "/Show/zz.fa.srt",
             ConvertSubtitleBytes(persian, full, "x") + std::string("\0\0m\0o\0r\0e\0", 10));
  // A line before the first cue, which the way back leaves out as a conversion does.
  WriteBytes(root + "/Films/header.fa.srt",
             "header\r\n" + ConvertSubtitleBytes(persian, reverse, "x"));
  WriteBytes(outside / "victim.fa.srt", ConvertSubtitleBytes(persian, full, "x"));
  fs::create_directory_symlink(outside.path(), root + "/linked");
  const Tree original = Snapshot(root);
  const Tree outsideBefore = Snapshot(outside.path().string());
  const std::vector<std::string> run{"unconvert-all", root, "--recursive", "--report", "json"};

  std::vector<std::string> dry = run;
  dry.push_back("--dry-run");
  Outcome r = Velorin(dry);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(Snapshot(root), original);
  EXPECT_EQ(SchemaErrors(r.out), "") << r.out;
  for (const std::string& said :
       {"would turn back: " + root + "/top.fa.srt\n",
        "would turn back: " + root + "/Show/Season 1/E01.fa.srt\n",
        "skipped: \"" + root + "/Films/plain.fa.srt\" is not a converted subtitle; nothing was " +
            "written (use --force to turn it back anyway)\n",
        "skipped: \"" + root + "/linked\" is a symbolic link to a folder",
        "Cannot convert \"" + root + "/Show/zz.fa.srt\": it holds a NUL character"}) {
    EXPECT_TRUE(Contains(r.err, said)) << said << "\n" << r.err;
  }
  EXPECT_TRUE(Contains(r.out, "\"operation\":\"unconvert\"")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\"outcome\":\"would-convert\"")) << r.out;

  r = Velorin(run);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(SchemaErrors(r.out), "") << r.out;
  std::set<std::string> expected{"/Films/header.fa.srt", "/Films/header.fa.srt.bak"};
  for (const auto& [file, texts] : converted) expected.insert({file, file + ".bak"});
  const Tree after = Snapshot(root);
  EXPECT_EQ(Changed(original, after), expected) << r.err;
  for (const auto& [file, texts] : converted) {
    EXPECT_EQ(after.at(file + ".bak").first, texts.second) << file;
    EXPECT_EQ(FoldedLines(after.at(file).first), FoldedLines(texts.first)) << file;
  }
  EXPECT_EQ(Snapshot(outside.path().string()), outsideBefore);
  const std::string last = r.out.substr(r.out.rfind('{'));
  EXPECT_TRUE(Contains(last,
                       "\"converted\":4,\"leftAlone\":1,\"failed\":1,"
                       "\"foldersLeftAlone\":1"))
      << last;
  EXPECT_TRUE(
      Contains(r.err, "of 6 files: 4 turned back, 1 left alone, 1 failed; 1 folder left out"))
      << r.err;
  EXPECT_TRUE(Contains(r.err, "warning: \"" + root +
                                  "/Films/header.fa.srt\": 1 line of text belongs to no cue and "
                                  "was left out"))
      << r.err;
}

// A library converted with convert-all in each mode and turned back with unconvert-all gives the
// originals' text back, but for what the conversion throws away.
TEST(LibraryCli, ConvertAllThenUnconvertAllGivesTheOriginalsBack) {
  const std::map<std::string, std::string> library{{"/a/persian.srt", "persian.srt"},
                                                   {"/a/b/overrides.srt", "overrides.srt"},
                                                   {"/a/b/rle-lines.srt", "rle-lines.srt"},
                                                   {"/c/cp1256.srt", "enc-cp1256-mixed.srt"},
                                                   {"/c/utf16be.srt", "enc-utf16be-crlf.srt"}};
  for (const char* mode : {"full", "shape", "reverse"}) {
    ScratchDir dir;
    const std::string root = dir.path().string();
    for (const auto& [file, fixture] : library) {
      fs::create_directories(fs::path(root + file).parent_path());
      WriteBytes(root + file, Fixture(fixture));
    }
    Outcome r = Velorin({"convert-all", "-r", root, "--mode", mode});
    ASSERT_EQ(r.status, 0) << mode << r.err;
    r = Velorin({"unconvert-all", "-r", root});
    EXPECT_EQ(r.status, 0) << mode << r.err;
    EXPECT_FALSE(Contains(r.err, "with certainty")) << mode << r.err;  // no line kept as it was
    for (const auto& [file, fixture] : library) {
      EXPECT_EQ(FoldedLines(ReadBytes(root + file)), FoldedLines(Fixture(fixture)))
          << mode << " " << file;
    }
  }
}

}  // namespace
}  // namespace velorin
