// SPDX-License-Identifier: MIT
// ConvertSubtitle on real files: in place, onto another file or a link, and every failure
// leaving the source and any existing target exactly as they were.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test_files.h"
#include "velorin/files/convert_file.h"
#include "velorin/files/source_file.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;
using namespace std::string_literals;

// Runs ConvertSubtitle on files in a scratch folder and compares the folder's contents afterwards
// with expected bytes or with a snapshot taken before the call. A source that is absent or is a
// folder is reported through the message sink, while the other failures arrive as exceptions whose
// exact text is checked. The last test passes in its own write function, so a full disk can be
// imitated without filling one.
constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

struct Messages {
  std::vector<std::pair<std::string, std::string>> seen;
  // The returned sink holds a pointer to this object, so the object must stay alive and in place
  // for as long as the sink may be called.
  MessageSink Sink() {
    return [this](const std::string& m, const std::string& p) { seen.emplace_back(m, p); };
  }
};

// Every file of the folder with its bytes (folders as "<dir>"): proves that a failure
// changed nothing and left no temporary file.
std::map<std::string, std::string> Snapshot(const ScratchDir& dir) {
  // The map sorts by name, so two snapshots compare equal whatever order the folder is listed in.
  // Subfolders are not entered and permissions are not recorded.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    files[entry.path().filename().string()] =
        entry.is_directory() ? "<dir>" : ReadBytes(entry.path());
  }
  return files;
}

std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  // An unexpected success yields this text, which then fails the comparison with the expected
  // message. Exceptions not derived from std::runtime_error pass through and fail the test.
  return "no error";
}

TEST(ConvertSubtitle, InPlaceReplacesTheSourceAndLeavesNothingElse) {
  ScratchDir dir;
  const std::string path = dir / "film.srt";
  WriteBytes(path, Fixture("structure.srt"));
  ::chmod(path.c_str(), 0640);
  Messages messages;
  ConvertSubtitle(path, path, kReverse, messages.Sink());
  EXPECT_EQ(ReadBytes(path), Fixture("structure.reverse.expected"));
  // The original is kept beside it.
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "film.srt.bak"}));
  EXPECT_EQ(ReadBytes(path + ".bak"), Fixture("structure.srt"));
  EXPECT_TRUE(messages.seen.empty());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);  // the replaced file keeps its permissions
}

TEST(ConvertSubtitle, OtherTargetAndSymbolicLinkTarget) {
  ScratchDir dir;
  WriteBytes(dir / "in.srt", Fixture("enc-utf16le-cr.srt"));
  WriteBytes(dir / "real.srt", "old");
  // The link's relative target is resolved from the link's own folder, not from the working
  // directory.
  fs::create_symlink("real.srt", dir / "link.srt");
  ConvertSubtitle(dir / "in.srt", dir / "link.srt", kReverse, {});
  EXPECT_EQ(ReadBytes(dir / "in.srt"), Fixture("enc-utf16le-cr.srt"));
  // Output has to go through the link: renaming a finished file onto the link's path would replace
  // the link and leave real.srt old.
  EXPECT_TRUE(fs::is_symlink(dir / "link.srt"));
  EXPECT_EQ(ReadBytes(dir / "real.srt"), Fixture("enc.reverse.expected"));
  ConvertSubtitle(dir / "in.srt", dir / "new.srt", kReverse, {});
  EXPECT_EQ(ReadBytes(dir / "new.srt"), Fixture("enc.reverse.expected"));
  // The backup carries the name of the file behind the link, and new.srt has none because nothing
  // stood there before.
  EXPECT_EQ(dir.Names(),
            (std::set<std::string>{"in.srt", "real.srt", "real.srt.bak", "link.srt", "new.srt"}));
  EXPECT_EQ(ReadBytes(dir / "real.srt.bak"), "old");
}

TEST(ConvertSubtitle, MissingSourceOrFolderIsReportedAndNothingIsWritten) {
  ScratchDir dir;
  fs::create_directory(dir / "folder.srt");
  WriteBytes(dir / "target.srt", "old");
  const auto before = Snapshot(dir);
  for (const std::string& source : {dir / "missing.srt", dir / "folder.srt", std::string()}) {
    // A fresh collector for each source, so that exactly one message is counted per call.
    Messages messages;
    ConvertSubtitle(source, dir / "target.srt", kReverse, messages.Sink());
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].first, "subtitle is not exist");
    EXPECT_EQ(messages.seen[0].second, source);
    EXPECT_EQ(Snapshot(dir), before);
  }
}

TEST(ConvertSubtitle, FailuresLeaveSourceAndTargetUnchanged) {
  ScratchDir dir;
  WriteBytes(dir / "good.srt", Fixture("structure.srt"));
  // The reported offset counts from zero and includes the byte order mark: 3 bytes of mark, 2 for
  // the number line and 30 for the timing line put 0xC0 at byte 35.
  WriteBytes(dir / "bad-utf8.srt",
             "\xEF\xBB\xBF"
             "1\n00:00:01,000 --> 00:00:02,000\n\xC0\xAF\n");
  // The s suffix keeps the embedded zero byte, giving five bytes: the mark, one whole unit for
  // "1", and a lone 0x0A.
  WriteBytes(dir / "odd-utf16.srt",
             "\xFF\xFE"
             "1\0\n"s);
  WriteBytes(dir / "target.srt", "old target");
  fs::create_directory(dir / "folder");
  const auto before = Snapshot(dir);
  const struct {
    std::string source, target, message;
  } cases[] = {
      {dir / "bad-utf8.srt", dir / "target.srt",
       "Cannot read file \"" + dir / "bad-utf8.srt" +
           "\". The text is not valid UTF-8 (invalid byte sequence at byte 35)"},
      // The stray last byte is read as U+FFFD; what is left holds no cue.
      {dir / "odd-utf16.srt", dir / "target.srt",
       "Cannot convert \"" + dir / "odd-utf16.srt" +
           "\": no subtitle cue found in it (no timing line such as "
           "\"00:00:01,000 --> 00:00:04,000\"); nothing was written."},
      {dir / "good.srt", dir / "missing/target.srt",
       "Cannot create file \"" + dir / "missing/target.srt" + "\". No such file or directory"},
      {dir / "good.srt", dir / "folder",
       "Cannot create file \"" + dir / "folder" + "\". Is a directory"},
      {dir / "good.srt", "", "Cannot create file \"\". No such file or directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { ConvertSubtitle(c.source, c.target, kReverse, {}); }), c.message);
    EXPECT_EQ(Snapshot(dir), before) << c.message;
  }
  // Called directly, ReadWholeFile throws for a missing file, whereas ConvertSubtitle sends its
  // own message to the sink.
  EXPECT_EQ(ErrorOf([&] { ReadWholeFile(dir / "none.srt"); }),
            "Cannot open file \"" + dir / "none.srt" + "\". No such file or directory");
}

TEST(ConvertSubtitle, WriteFailingMidwayKeepsTheOldFile) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("structure.srt"));
  WriteBytes(dir / "target.srt", "old target");
  const auto before = Snapshot(dir);
  // The first write goes half through, the next one finds the disk full.
  int calls = 0;
  // For 100 bytes the first call writes 50 and reports 50, a legal short write, so the caller has
  // to come back for the rest and then meets ENOSPC.
  const WriteFunction diskFull = [&calls](int fd, const char* data, std::size_t size) {
    if (calls++ == 0) return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return ssize_t{-1};
  };
  for (const std::string& target : {dir / "target.srt", dir / "film.srt"}) {
    for (const ConvertOptions& options : {ConvertOptions{}, kReverse}) {
      // Without the reset, later rounds would fail on their first write and never reach the
      // half-written state.
      calls = 0;
      EXPECT_EQ(ErrorOf([&] {
                  ConvertSubtitle(dir / "film.srt", target, options, {}, {},
                                  WriteSeams{diskFull, {}, {}, true});
                }),
                "Cannot write file \"" + target + "\". No space left on device");
      // Two calls show that the remainder was attempted after the short write and that the error
      // was not retried.
      EXPECT_EQ(calls, 2);
      EXPECT_EQ(Snapshot(dir), before);
    }
  }
}

}  // namespace
}  // namespace velorin
