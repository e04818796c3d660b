// SPDX-License-Identifier: MIT
// Walking a library and converting what it lists: which names match, which folders are entered,
// in which order, and that no folder is reached through a link, even one put there after the
// walk; a dry run that touches nothing.
#include "velorin/files/library_walk.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_files.h"
#include "velorin/files/batch.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

TEST(NameMatches, PlainExtensionsInAnyCaseTheRestAsWritten) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"Show.S01E01.fa.srt", "*.srt", true},
      {"Show.S01E01.fa.SRT", "*.srt", true},
      {"a.Srt", "*.SRT", true},
      {".srt", "*.srt", true},
      {"srt", "*.srt", false},
      {"a.srt.bak", "*.srt", false},
      {"a.srtx", "*.srt", false},
      {"Show.fa.SRT", "*.fa.srt", true},
      {"Show.FA.srt", "*.fa.srt", false},  // only the extension is free of case
      {"Show.en.srt", "*.fa.srt", false},
      {"Show.per.srt", "*.p?r.srt", true},
      {"Show.fa.srt", "*.[fp]*.srt", true},
      {"Show.srt", "Show.*", true},  // a pattern as extension: as written
      {"Show.SRT", "*.s?t", false},
      {"notes", "notes", true},
      {"sub/a.srt", "*.srt", true},  // names only ever come without '/'
      {"a.srt", "*\\.srt", true},     // an escaped dot: the pattern as a whole
      {"a.SRT", "*\\.srt", false},
      {"a\\.srt", "*\\\\.srt", true},  // an escaped backslash before a plain extension
      {"a\\.SRT", "*\\\\.srt", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameMatches(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

// A small library: nested folders, a linked folder, a link to a file, a folder that looks like a
// subtitle, English beside Persian.
struct Library {
  ScratchDir dir, outside;
  std::string root;
  Library() : root(dir.path().string() + "/") {
    for (const char* folder : {"Series/Show/Season 1", "Series/Show/Season 2", "Films/x.srt"}) {
      fs::create_directories(root + folder);
    }
    for (const char* file :
         {"top.srt", "Series/Show/Season 1/E01.fa.srt", "Series/Show/Season 1/E01.en.srt",
          "Series/Show/Season 1/E02.fa.SRT", "Series/Show/Season 2/E01.fa.srt",
          "Films/Film.per.srt", "Films/x.srt/inner.srt", "Films/notes.txt"}) {
      WriteBytes(root + file, Fixture("persian.srt"));
    }
    WriteBytes(outside / "victim.srt", Fixture("persian.srt"));
    fs::create_directory_symlink(outside.path(), root + "Series/linked");
    fs::create_symlink(outside / "victim.srt", root + "Films/link.srt");
  }
};

std::vector<std::string> Under(const std::string& root, const std::vector<std::string>& paths) {
  std::vector<std::string> relative;
  for (const std::string& path : paths) relative.push_back(path.substr(root.size()));
  return relative;
}

TEST(WalkLibrary, ListsMatchingFilesFolderByFolderAndLeavesLinkedFoldersOut) {
  const Library library;
  WalkOptions options;
  options.recursive = true;
  LibraryFiles found = WalkLibrary(library.root, options);
  EXPECT_EQ(found.root, library.root);
  EXPECT_EQ(Under(library.root, found.files),
            (std::vector<std::string>{
                "top.srt", "Films/Film.per.srt", "Films/link.srt", "Films/x.srt/inner.srt",
                "Series/Show/Season 1/E01.en.srt", "Series/Show/Season 1/E01.fa.srt",
                "Series/Show/Season 1/E02.fa.SRT", "Series/Show/Season 2/E01.fa.srt"}));
  ASSERT_EQ(found.folders.size(), 1u);
  EXPECT_EQ(found.folders[0].kind, FailureKind::kFolderLinkNotFollowed);
  EXPECT_EQ(found.folders[0].file, library.root + "Series/linked");
  EXPECT_TRUE(found.folders[0].leftAlone);

  options.match = {"*.fa.srt", "*.per.srt"};
  EXPECT_EQ(Under(library.root, WalkLibrary(library.root, options).files),
            (std::vector<std::string>{"Films/Film.per.srt", "Series/Show/Season 1/E01.fa.srt",
                                      "Series/Show/Season 1/E02.fa.SRT",
                                      "Series/Show/Season 2/E01.fa.srt"}));

  // Without subfolders: the folder's own files; a linked folder is no file and no note.
  options = {};
  found = WalkLibrary(library.root + "Films", options);
  EXPECT_EQ(Under(library.root, found.files),
            (std::vector<std::string>{"Films/Film.per.srt", "Films/link.srt"}));
  EXPECT_TRUE(found.folders.empty());
  EXPECT_EQ(WalkLibrary(library.root + "Series", options).files, std::vector<std::string>{});
}

TEST(WalkLibrary, FailsOnlyWhenTheLibraryItselfCannotBeListed) {
  EXPECT_EQ(testing::ErrorOf([] { WalkLibrary("/nonexistent-velorin", {}); }),
            "Cannot list folder \"/nonexistent-velorin\". No such file or directory");
  ScratchDir dir;
  WriteBytes(dir / "file", "x");
  EXPECT_EQ(testing::ErrorOf([&] { WalkLibrary(dir / "file", {}); }),
            "Cannot list folder \"" + dir / "file" + "\". Not a directory");
}

// Every entry below `root` (links not followed) with its bytes (a link: its target) and its
// modification time.
std::map<std::string, std::pair<std::string, std::string>> Snapshot(const std::string& root) {
  std::map<std::string, std::pair<std::string, std::string>> tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    struct stat st {};
    ::lstat(it->path().c_str(), &st);
    const std::string time =
        std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    std::string bytes = it->is_symlink()        ? fs::read_symlink(it->path()).string()
                        : it->is_regular_file() ? ReadBytes(it->path())
                                                : std::string("(folder)");
    tree[it->path().string()] = {bytes, time};
  }
  return tree;
}

TEST(ConvertFiles, ConvertsExactlyTheListedFilesAndADryRunNothing) {
  const Library library;
  WalkOptions walk;
  walk.recursive = true;
  walk.match = {"*.fa.srt", "*.per.srt"};
  const LibraryFiles found = WalkLibrary(library.root, walk);
  FileOptions files;
  files.linksFollowedUpTo = found.root.size();

  const auto before = Snapshot(library.root);
  const auto outsideBefore = Snapshot(library.outside.path().string());
  files.dryRun = true;
  std::vector<std::string> wouldConvert;
  std::vector<std::string> backups;
  BatchEvents events;
  events.converted = [&](const std::string& source, const ConvertResult& result) {
    wouldConvert.push_back(source);
    backups.push_back(result.backup);
  };
  ConvertFiles(found.files, kReverse, {}, events, files, 2);
  EXPECT_EQ(wouldConvert, found.files);
  EXPECT_EQ(backups[0], found.files[0] + ".bak");
  EXPECT_EQ(Snapshot(library.root), before);

  files.dryRun = false;
  ConvertFiles(found.files, kReverse, {}, {}, files, 2);
  const auto after = Snapshot(library.root);
  for (const auto& [path, contents] : before) {
    const bool listed =
        std::find(found.files.begin(), found.files.end(), path) != found.files.end();
    EXPECT_EQ(after.at(path).first != contents.first, listed) << path;
    if (listed) {
      EXPECT_EQ(after.at(path + ".bak").first, contents.first) << path;
    }
  }
  EXPECT_EQ(after.size(), before.size() + found.files.size());  // one backup each, nothing else
  EXPECT_EQ(Snapshot(library.outside.path().string()), outsideBefore);
}

TEST(ConvertFiles, NeverReachesAFolderThroughALinkPutThereAfterTheWalk) {
  const Library library;
  WalkOptions walk;
  walk.recursive = true;
  walk.match = {"*.fa.srt"};
  const LibraryFiles found = WalkLibrary(library.root, walk);
  // The season is swapped for a link to a folder outside that holds the same names.
  const std::string season = library.root + "Series/Show/Season 2";
  fs::rename(season, library.outside / "moved");
  fs::create_directory_symlink(library.outside / "moved", season);
  const std::string outsideFile = library.outside / "moved/E01.fa.srt";
  FileOptions files;
  files.linksFollowedUpTo = found.root.size();
  const BatchSummary summary = ConvertFiles({season + "/E01.fa.srt"}, kReverse, {}, {}, files, 1);
  std::vector<std::string> failed;
  for (const BatchFile& file : summary.failed) failed.push_back(EnglishText(file.reason));
  EXPECT_EQ(ReadBytes(outsideFile), Fixture("persian.srt"));
  EXPECT_EQ(failed, (std::vector<std::string>{"Cannot open file \"" + season +
                                              "/E01.fa.srt\". Too many levels of symbolic links"}));
  // The library's own path may hold links: they are the user's.
  ScratchDir links;
  fs::create_directory_symlink(library.root + "Series", links / "series");
  const LibraryFiles throughLink = WalkLibrary(links / "series", walk);
  files.linksFollowedUpTo = throughLink.root.size();
  ConvertFiles(throughLink.files, kReverse, {}, {}, files, 1);
  EXPECT_NE(ReadBytes(library.root + "Series/Show/Season 1/E01.fa.srt"), Fixture("persian.srt"));
}

}  // namespace
}  // namespace velorin
