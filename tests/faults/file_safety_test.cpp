// SPDX-License-Identifier: MIT
// Hostile folders through the library: links, named pipes and sockets planted where a batch
// looks, names swapped and files rewritten at the last moment before the rename (the writer's
// beforeCommit seam), default targets that are other files, and the backups kept of replaced
// files. A conversion replaces only the regular file it read, or fails and leaves all as it was.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_files.h"
#include "velorin/files/backup.h"
#include "velorin/files/batch.h"
#include "velorin/files/convert_file.h"

namespace velorin {
namespace {

using testing::ErrorOf;
using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr ConvertOptions kFull{};
constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

// A socket bound at `path`, left in the file system when the descriptor is closed.
void MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  ::close(fd);
}

fs::file_type TypeOf(const std::string& path) {
  return fs::symlink_status(path).type();
}

TEST(FileSafety, BatchLeavesLinksPipesAndSocketsAlone) {
  ScratchDir dir, outside;
  WriteBytes(outside / "victim.srt", Fixture("persian.srt"));
  WriteBytes(dir / "a.srt", Fixture("persian.srt"));
  fs::create_symlink(outside / "victim.srt", dir / "x.srt");
  ASSERT_EQ(::mkfifo((dir / "fifo.srt").c_str(), 0644), 0);
  MakeSocket(dir / "sock.srt");
  std::vector<std::string> skipped;
  BatchEvents events;
  events.skipped = [&](const std::string& source, const Failure& failure) {
    const std::string reason = EnglishText(failure);
    const bool converted = failure.kind == FailureKind::kAlreadyConverted;
    EXPECT_FALSE(converted);
    skipped.push_back(fs::path(source).filename().string() + ": " + reason);
  };
  ConvertAll(dir / "a.srt", kReverse, {}, events);
  std::sort(skipped.begin(), skipped.end());
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         "fifo.srt: \"" + dir / "fifo.srt" +
                             "\" is a named pipe (FIFO), not a regular file; it was not read",
                         "sock.srt: \"" + dir / "sock.srt" +
                             "\" is a socket, not a regular file; it was not read",
                         "x.srt: \"" + dir / "x.srt" +
                             "\" is a symbolic link; links found in a folder are not followed",
                     }));
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("persian.reverse.expected"));
  EXPECT_EQ(ReadBytes(outside / "victim.srt"), Fixture("persian.srt"));
  EXPECT_EQ(outside.Names(), std::set<std::string>{"victim.srt"});
  EXPECT_EQ(TypeOf(dir / "x.srt"), fs::file_type::symlink);
  EXPECT_EQ(TypeOf(dir / "fifo.srt"), fs::file_type::fifo);
  EXPECT_EQ(TypeOf(dir / "sock.srt"), fs::file_type::socket);
  EXPECT_EQ(dir.Names(),
            (std::set<std::string>{"a.srt", "a.srt.bak", "x.srt", "fifo.srt", "sock.srt"}));
}

// What another user, or another program, does to the folder while the new contents are written;
// the conversion must notice it before the rename and write nothing.
TEST(FileSafety, ChangesAtTheLastMomentStopTheWrite) {
  const std::string kChanged = "It changed while it was being converted";
  const std::string kAppeared = "Another file of that name appeared while it was being converted";
  struct Case {
    const char* what;
    const char* target;  // "film.srt": in place
    std::function<void(const ScratchDir& dir, const ScratchDir& outside)> change;
    std::string error;  // a part of the message
    // What the folders hold afterwards, beside the untouched victim outside.
    std::function<void(const ScratchDir& dir, const ScratchDir& outside)> check;
  };
  const std::string source = Fixture("persian.srt");
  const Case cases[] = {
      {"the source swapped for a link to a file elsewhere", "film.srt",
       [](const ScratchDir& d, const ScratchDir& o) {
         fs::rename(d / "film.srt", d / "moved.srt");
         fs::create_symlink(o / "victim.sh", d / "film.srt");
       },
       kChanged,
       [&](const ScratchDir& d, const ScratchDir&) {
         EXPECT_EQ(TypeOf(d / "film.srt"), fs::file_type::symlink);
         EXPECT_EQ(ReadBytes(d / "moved.srt"), source);
         EXPECT_EQ(d.Names(), (std::set<std::string>{"film.srt", "moved.srt"}));
       }},
      {"the source swapped for a dangling link", "film.srt",
       [](const ScratchDir& d, const ScratchDir& o) {
         fs::remove(d / "film.srt");
         fs::create_symlink(o / "profile.d/evil.sh", d / "film.srt");
       },
       kChanged,
       [](const ScratchDir& d, const ScratchDir& o) {
         EXPECT_FALSE(fs::exists(o / "profile.d/evil.sh"));
         EXPECT_EQ(d.Names(), std::set<std::string>{"film.srt"});
       }},
      {"a new target's name taken by a dangling link", "new.srt",
       [](const ScratchDir& d, const ScratchDir& o) {
         fs::create_symlink(o / "profile.d/evil.sh", d / "new.srt");
       },
       kAppeared,
       [&](const ScratchDir& d, const ScratchDir& o) {
         EXPECT_FALSE(fs::exists(o / "profile.d/evil.sh"));
         EXPECT_EQ(TypeOf(d / "new.srt"), fs::file_type::symlink);
         EXPECT_EQ(ReadBytes(d / "film.srt"), source);
       }},
      {"another file saved over the source (mv edit.srt film.srt)", "film.srt",
       [](const ScratchDir& d, const ScratchDir&) {
         WriteBytes(d / "edit.srt", "edited");
         fs::rename(d / "edit.srt", d / "film.srt");
       },
       kChanged,
       [](const ScratchDir& d, const ScratchDir&) {
         EXPECT_EQ(ReadBytes(d / "film.srt"), "edited");
         EXPECT_EQ(d.Names(), std::set<std::string>{"film.srt"});
       }},
      {"the source rewritten in place", "film.srt",
       [](const ScratchDir& d, const ScratchDir&) { WriteBytes(d / "film.srt", "rewritten"); },
       kChanged,
       [](const ScratchDir& d, const ScratchDir&) {
         EXPECT_EQ(ReadBytes(d / "film.srt"), "rewritten");
         EXPECT_EQ(d.Names(), std::set<std::string>{"film.srt"});
       }},
      {"a second conversion of the source finished meanwhile", "film.srt",
       [](const ScratchDir& d, const ScratchDir&) {
         ConvertSubtitle(d / "film.srt", d / "film.srt", kReverse, {});
       },
       kChanged,
       [&](const ScratchDir& d, const ScratchDir&) {
         // Its result stands, converted once, and the original is kept once.
         EXPECT_EQ(ReadBytes(d / "film.srt"), Fixture("persian.reverse.expected"));
         EXPECT_EQ(ReadBytes(d / "film.srt.bak"), source);
         EXPECT_EQ(d.Names(), (std::set<std::string>{"film.srt", "film.srt.bak"}));
       }},
      {"a chosen target replaced by another file", "other.srt",
       [](const ScratchDir& d, const ScratchDir&) {
         WriteBytes(d / "newer.srt", "newer");
         fs::rename(d / "newer.srt", d / "other.srt");
       },
       kChanged,
       [&](const ScratchDir& d, const ScratchDir&) {
         EXPECT_EQ(ReadBytes(d / "other.srt"), "newer");
         EXPECT_EQ(ReadBytes(d / "film.srt"), source);
         EXPECT_EQ(d.Names(), (std::set<std::string>{"film.srt", "other.srt"}));
       }},
  };
  for (const Case& c : cases) {
    for (const ConvertOptions& options : {kFull, kReverse}) {
      ScratchDir dir, outside;
      fs::create_directory(outside / "profile.d");
      WriteBytes(outside / "victim.sh", "victim");
      WriteBytes(dir / "film.srt", source);
      if (std::string(c.target) == "other.srt") WriteBytes(dir / "other.srt", "old other");
      const WriteSeams seams{{}, [&] { c.change(dir, outside); }, {}, true};
      const std::string error = ErrorOf(
          [&] { ConvertSubtitle(dir / "film.srt", dir / c.target, options, {}, {}, seams); });
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
      EXPECT_NE(error.find("nothing was written"), std::string::npos) << c.what << ": " << error;
      EXPECT_EQ(ReadBytes(outside / "victim.sh"), "victim") << c.what;
      EXPECT_EQ(outside.Names(), (std::set<std::string>{"profile.d", "victim.sh"})) << c.what;
      c.check(dir, outside);
    }
  }
}

// a.srt.b.srt converts by default to a.b.srt.srt: when that is another file, the batch leaves
// both alone (here the other one is converted text, skipped in its own right).
TEST(FileSafety, DefaultTargetThatIsAnotherFileIsNotOverwritten) {
  ScratchDir dir;
  WriteBytes(dir / "a.srt.b.srt", Fixture("persian.srt"));
  WriteBytes(dir / "a.b.srt.srt", Fixture("persian.full.expected"));
  std::vector<std::string> skipped;
  BatchEvents events;
  events.skipped = [&](const std::string& source, const Failure& failure) {
    const std::string reason = EnglishText(failure);
    const bool converted = failure.kind == FailureKind::kAlreadyConverted;
    skipped.push_back(fs::path(source).filename().string() + (converted ? " converted" : ": ") +
                      (converted ? "" : reason));
  };
  ConvertAll(dir / "a.srt.b.srt", kFull, {}, events);
  std::sort(skipped.begin(), skipped.end());
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         "a.b.srt.srt converted",
                         "a.srt.b.srt: \"" + dir / "a.srt.b.srt" +
                             "\" was not converted: its default target \"" + dir / "a.b.srt.srt" +
                             "\" is another file that already exists, and it was left alone. "
                             "Choose the target explicitly to replace it.",
                     }));
  EXPECT_EQ(ReadBytes(dir / "a.srt.b.srt"), Fixture("persian.srt"));
  EXPECT_EQ(ReadBytes(dir / "a.b.srt.srt"), Fixture("persian.full.expected"));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.srt.b.srt", "a.b.srt.srt"}));
}

TEST(FileSafety, BackupIsKeptOnceAndRestored) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, Fixture("persian.srt"));
  ConvertResult result = ConvertSubtitle(film, film, kFull, {});
  EXPECT_EQ(result.backup, film + ".bak");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
  // Converted text is refused without a change, then converted with force; the backup made by
  // the first conversion is never overwritten.
  try {
    ConvertSubtitle(film, film, kFull, {});
    ADD_FAILURE() << "converted twice";
  } catch (const ConversionFailure& e) {
    EXPECT_EQ(e.failure().kind, FailureKind::kAlreadyConverted);
  }
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
  for (int i = 0; i < 2; ++i) {
    result = ConvertSubtitle(film, film, kFull, {}, FileOptions{.force = true});
    EXPECT_EQ(result.backup, "");
    // Written again from its plain reading: the same bytes, never converted twice over.
    EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
    EXPECT_EQ(ReadBytes(film + ".bak"), Fixture("persian.srt"));
  }
  RestoreBackup(film);
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
  EXPECT_EQ(ErrorOf([&] { RestoreBackup(film); }),
            "No backup of \"" + film + "\" to restore: \"" + film + ".bak\" does not exist");
  // Without a backup nothing is kept.
  ConvertSubtitle(film, film, kFull, {}, FileOptions{.backup = false});
  EXPECT_EQ(dir.Names(), std::set<std::string>{"film.srt"});
  // Restoring puts back only a regular file, over a regular file.
  fs::create_directory(dir / "film.srt.bak");
  EXPECT_EQ(ErrorOf([&] { RestoreBackup(film); }),
            "Cannot restore \"" + film + "\": \"" + film + ".bak\" is a folder, not a backup file");
  EXPECT_EQ(ReadBytes(film), Fixture("persian.full.expected"));
}

// A backup that cannot be made stops the conversion before the target is touched.
TEST(FileSafety, BackupThatCannotBeMadeFailsTheConversion) {
  const struct {
    const char* what;
    void (*plant)(const ScratchDir& dir, const ScratchDir& outside);
    const char* why;
  } cases[] = {
      {"a folder in the way",
       [](const ScratchDir& d, const ScratchDir&) { fs::create_directory(d / "film.srt.bak"); },
       "it exists and is a folder, not a file"},
      {"a link to a file elsewhere",
       [](const ScratchDir& d, const ScratchDir& o) {
         fs::create_symlink(o / "victim", d / "film.srt.bak");
       },
       "it exists and is a symbolic link, not a file"},
      {"a dangling link",
       [](const ScratchDir& d, const ScratchDir& o) {
         fs::create_symlink(o / "made", d / "film.srt.bak");
       },
       "it exists and is a symbolic link, not a file"},
  };
  for (const auto& c : cases) {
    for (const bool inPlace : {true, false}) {
      ScratchDir dir, outside;
      WriteBytes(outside / "victim", "victim");
      WriteBytes(dir / "film.srt", Fixture("persian.srt"));
      c.plant(dir, outside);
      const std::string source = inPlace ? dir / "film.srt" : dir / "in.srt";
      if (!inPlace) WriteBytes(source, Fixture("structure.srt"));
      const std::set<std::string> names = dir.Names();
      EXPECT_EQ(ErrorOf([&] { ConvertSubtitle(source, dir / "film.srt", kFull, {}); }),
                "Cannot keep a backup of \"" + dir / "film.srt" + "\" as \"" + dir / "film.srt" +
                    ".bak\": " + c.why +
                    ". Nothing was changed; move that away, or convert without a backup.")
          << c.what;
      EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.srt")) << c.what;
      EXPECT_EQ(dir.Names(), names) << c.what;
      EXPECT_EQ(ReadBytes(outside / "victim"), "victim");
      EXPECT_EQ(outside.Names(), std::set<std::string>{"victim"}) << c.what;
    }
  }
}

// A file without any write permission is not replaced, also by root, in place or as a target.
TEST(FileSafety, ReadOnlyTargetIsRefused) {
  ScratchDir dir;
  WriteBytes(dir / "film.srt", Fixture("persian.srt"));
  WriteBytes(dir / "in.srt", Fixture("structure.srt"));
  ::chmod((dir / "film.srt").c_str(), 0444);
  for (const std::string& source : {dir / "film.srt", dir / "in.srt"}) {
    EXPECT_EQ(ErrorOf([&] { ConvertSubtitle(source, dir / "film.srt", kFull, {}); }),
              "Cannot write \"" + dir / "film.srt" +
                  "\": the file is read-only; nothing was written. Make it writable, or choose "
                  "another target.");
    EXPECT_EQ(ReadBytes(dir / "film.srt"), Fixture("persian.srt"));
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "in.srt"}));
  }
}

// Each new original is kept under the next free name, and restore takes them back newest first;
// text that already is converted (the source forced again, or an earlier output replaced) is
// not kept again. The result says when the name has a number and how many other names the
// replaced file had.
TEST(FileSafety, EveryOriginalIsKeptAndRestoredNewestFirst) {
  ScratchDir dir;
  const std::string film = dir / "film.srt";
  WriteBytes(film, "1\n00:00:01,000 --> 00:00:02,000\nA\n");
  ConvertResult result = ConvertSubtitle(film, film, kFull, {});
  EXPECT_EQ(result.backup, film + ".bak");
  EXPECT_FALSE(result.backupNumbered);
  WriteBytes(film, Fixture("persian.srt"));  // a new original in its place
  result = ConvertSubtitle(film, film, kFull, {});
  EXPECT_EQ(result.backup, film + ".1.bak");
  EXPECT_TRUE(result.backupNumbered);
  result = ConvertSubtitle(film, film, kFull, {}, FileOptions{.force = true});
  EXPECT_EQ(result.backup, "");
  // An earlier output replaced by a new one is converted text, kept nowhere again.
  WriteBytes(dir / "in.srt", Fixture("persian.srt"));
  ConvertSubtitle(dir / "in.srt", dir / "out.srt", kFull, {});
  result = ConvertSubtitle(dir / "in.srt", dir / "out.srt", kFull, {});
  EXPECT_EQ(result.backup, "");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "film.srt.bak", "film.srt.1.bak",
                                                "in.srt", "out.srt"}));
  RestoreBackup(film);
  EXPECT_EQ(ReadBytes(film), Fixture("persian.srt"));
  RestoreBackup(film);
  EXPECT_EQ(ReadBytes(film), "1\n00:00:01,000 --> 00:00:02,000\nA\n");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "in.srt", "out.srt"}));

  // Two other names: both keep the original, and the backup is a file of its own.
  fs::create_hard_link(dir / "in.srt", dir / "second.srt");
  fs::create_hard_link(dir / "in.srt", dir / "third.srt");
  result = ConvertSubtitle(dir / "in.srt", dir / "in.srt", kFull, {});
  EXPECT_EQ(result.otherNames, 2u);
  EXPECT_EQ(ReadBytes(dir / "second.srt"), Fixture("persian.srt"));
  EXPECT_NE(fs::hard_link_count(dir / "in.srt.bak"), 3u);
  EXPECT_EQ(ReadBytes(dir / "in.srt.bak"), Fixture("persian.srt"));
}

}  // namespace
}  // namespace velorin
