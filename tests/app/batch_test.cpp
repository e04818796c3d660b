/*
 * These tests run ListSubtitles and ConvertAll on files written into a scratch folder and judge
 * them by the paths, events and bytes that result. The listing tests pin which directory entries
 * count as subtitles and the error text for a folder that cannot be read. The conversion tests
 * record callbacks in vectors, then compare those records and the files on disk with fixtures.
 * Both convert with kReverse, so their expected bytes come from the reverse fixtures.
 */
#include "velorin/app/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

// Directory iteration has no fixed order, so lists are sorted before they are compared. The order
// is by byte value: '.' comes before 'B', and 'B' before 'a'.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(ListSubtitles, TakesNonFolderSrtEntriesOfAnyCase) {
  ScratchDir dir;
  for (const char* name : {"a.srt", "B.SRT", ".hidden.Srt", "notes.txt", "c.srt.bak", "srt"}) {
    WriteBytes(dir / name, "x");
  }
  fs::create_directory(dir / "x.srt");
  WriteBytes(dir / "x.srt/inner.srt", "x");
  fs::create_directory_symlink("x.srt", dir / "y.srt");  // a link to a folder is a folder
  fs::create_symlink("gone", dir / "dangling.srt");      // a dangling link is not
  const std::string folder = dir.path().string() + "/";
  EXPECT_EQ(Sorted(ListSubtitles(folder)),
            (std::vector<std::string>{folder + ".hidden.Srt", folder + "B.SRT", folder + "a.srt",
                                      folder + "dangling.srt"}));
}

TEST(ListSubtitles, FailsOnAFolderThatCannotBeListed) {
  // An empty folder string must fail like a missing folder, not fall back to the current one.
  for (const std::string& folder : {std::string(), std::string("/nonexistent-velorin/")}) {
    try {
      ListSubtitles(folder);
      // Without this line a call that returned normally would let the test pass.
      ADD_FAILURE() << "listed " << folder;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot list folder \"" + folder + "\". No such file or directory");
    }
  }
}

TEST(ConvertAll, ConvertsEachFileInPlaceAndReportsVanishedOnes) {
  ScratchDir dir;
  WriteBytes(dir / "a.srt", Fixture("structure.srt"));
  WriteBytes(dir / "B.SRT", Fixture("enc-utf8bom-lf.srt"));
  WriteBytes(dir / "notes.txt", "keep");
  fs::create_directory(dir / "x.srt");
  WriteBytes(dir / "x.srt/inner.srt", Fixture("structure.srt"));
  fs::create_symlink("gone", dir / "dangling.srt");
  std::vector<std::string> seen, messages, skipped;
  BatchEvents events;
  events.starting = [&](const std::string& source, const std::string& target, std::size_t index,
                        std::size_t total) {
    EXPECT_EQ(source, target);
    // The index counts from zero: it is checked before the push, so the first file must report 0.
    // The total of 3 includes the dangling link, but neither notes.txt nor the folder x.srt.
    EXPECT_EQ(index, seen.size());
    EXPECT_EQ(total, 3u);
    seen.push_back(source);
  };
  events.skipped = [&](const std::string& source, const std::string& reason, bool converted) {
    EXPECT_FALSE(converted);
    skipped.push_back(source + ": " + reason);
  };
  // The path names a single file, yet its whole folder is converted; B.SRT is checked below for
  // that reason.
  ConvertAll(
      dir / "a.srt", kReverse,
      [&](const std::string& m, const std::string& p) { messages.push_back(m + ": " + p); },
      events);
  EXPECT_EQ(Sorted(seen),
            (std::vector<std::string>{dir / "B.SRT", dir / "a.srt", dir / "dangling.srt"}));
  // Links found in a folder are not followed, dangling or not.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(skipped, std::vector<std::string>{dir / "dangling.srt" + ": \"" + dir / "dangling.srt" +
                                              "\" is a symbolic link; links found in a folder "
                                              "are not followed"});
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("structure.reverse.expected"));
  EXPECT_EQ(ReadBytes(dir / "B.SRT"), Fixture("enc.reverse.expected"));
  EXPECT_EQ(ReadBytes(dir / "notes.txt"), "keep");
  EXPECT_EQ(ReadBytes(dir / "x.srt/inner.srt"), Fixture("structure.srt"));
}

TEST(ConvertAll, StopsAtTheFirstFailure) {
  ScratchDir dir;
  const std::string bad = "\xEF\xBB\xBF\xFF";
  for (const char* name : {"1.srt", "2.srt", "3.srt", "4.srt"}) {
    WriteBytes(dir / name, Fixture("structure.srt"));
  }
  WriteBytes(dir / "bad.srt", bad);
  std::vector<std::string> seen;
  BatchEvents events;
  events.starting = [&](const std::string& source, const std::string&, std::size_t, std::size_t) {
    seen.push_back(source);
  };
  EXPECT_THROW(ConvertAll(dir.path().string() + "/", kReverse, {}, events), std::runtime_error);
  // This has to be an ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), dir / "bad.srt");
  EXPECT_EQ(ReadBytes(dir / "bad.srt"), bad);
  for (const char* name : {"1.srt", "2.srt", "3.srt", "4.srt"}) {
    // Which files come before bad.srt depends on the listing order, so the expectation is taken
    // from the recorded events. If the order were 3.srt, bad.srt, then 3.srt must hold converted
    // bytes while 1, 2 and 4 keep their source bytes.
    const bool before = std::find(seen.begin(), seen.end(), dir / name) != seen.end();
    EXPECT_EQ(ReadBytes(dir / name),
              Fixture(before ? "structure.reverse.expected" : "structure.srt"))
        << name;
  }
}

}  // namespace
}  // namespace velorin
