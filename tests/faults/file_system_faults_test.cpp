// SPDX-License-Identifier: MIT
// Files that vanish and writes that fail while a conversion runs, through the library's seams:
// the batch observer, called before each file, and the write function of the final write.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_files.h"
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

// A source big enough that its conversion is written in several pieces.
std::string LargeSource() {
  std::string source;
  for (int i = 0; i < 400; ++i) source += Fixture("structure.srt") + "\n";
  return source;
}

TEST(FileSystemFaults, SourceVanishesBetweenListingAndConversion) {
  ScratchDir dir;
  for (const char* name : {"a.srt", "b.srt", "c.srt"}) {
    WriteBytes(dir / name, Fixture("structure.srt"));
  }
  std::vector<std::string> messages, seen;
  std::string removed;
  BatchEvents events;
  events.starting = [&](const std::string& source, const std::string&, std::size_t index,
                        std::size_t) {
    seen.push_back(source);
    if (index == 1) {  // the file about to be converted disappears
      removed = source;
      fs::remove(source);
    }
  };
  const BatchSummary summary = ConvertAll(
      dir / "a.srt", kReverse,
      [&](const std::string& m, const std::string& p) { messages.push_back(m + ": " + p); }, events,
      FileOptions{.backup = false}, /*threads=*/1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(summary.vanished, std::vector<std::string>{removed});
  EXPECT_TRUE(summary.AnyFailed());
  // Reported like any missing source; the batch goes on with the next file.
  EXPECT_EQ(messages, std::vector<std::string>{"subtitle is not exist: " + removed});
  EXPECT_FALSE(fs::exists(removed));
  for (const std::string& file : {seen[0], seen[2]}) {
    EXPECT_EQ(ReadBytes(file), Fixture("structure.reverse.expected")) << file;
  }
  EXPECT_EQ(dir.Names().size(), 2u);  // no temporary file left behind
}

// A full disk in a batch on several threads: the new contents written side by side take the
// room one file after the other would have had, yet the batch ends as the one-by-one run does,
// with the same files converted and the same ones failed. A small tmpfs holds the folder
// (mounting needs root, as CI runs the fault tests).
TEST(FileSystemFaults, DiskFullInAParallelBatchEndsAsOneByOne) {
  constexpr std::size_t kPage = 4096, kFiles = 8, kFit = 3;
  std::string source = "1\n00:00:01,000 --> 00:00:02,000\n";
  while (source.size() < 4 * kPage - 1) source += "A plain line of English text.\n";
  source.resize(4 * kPage - 1);  // ASCII: its UTF-16 conversion is twice as large
  const std::string converted = ConvertSubtitleBytes(source, kFull, "x.srt");
  const auto pages = [&](std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; };
  const std::size_t growth = pages(converted.size()) - pages(source.size());
  ASSERT_GT(growth, kPage);
  // Room for kFit conversions one after the other, not for one more.
  const std::size_t size =
      kFiles * pages(source.size()) + (kFit - 1) * growth + pages(converted.size()) + kPage;

  // One run one by one, then a few on four threads (the race for room differs from run to run).
  constexpr int kRuns = 6;
  std::map<std::string, std::string> outcome[kRuns];
  std::map<std::string, std::string> bytes[kRuns];
  for (int run = 0; run < kRuns; ++run) {
    const std::size_t threads = run == 0 ? 1 : 4;
    ScratchDir dir;
    const std::string options = "size=" + std::to_string(size);
    if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    }
    struct Unmount {
      const ScratchDir& dir;
      ~Unmount() { ::umount(dir.path().c_str()); }
    } unmount{dir};
    for (std::size_t i = 0; i < kFiles; ++i) {
      WriteBytes(dir / ("f" + std::to_string(i) + ".srt"), source);
    }
    const BatchSummary summary =
        ConvertAll(dir.path().string() + "/", kFull, {}, {}, FileOptions{.backup = false}, threads);
    for (const BatchFile& file : summary.converted) outcome[run][file.source] = "converted";
    for (const BatchFile& file : summary.failed) {
      outcome[run][file.source] = EnglishText(file.reason);
      EXPECT_EQ(file.reason.systemError, ENOSPC) << EnglishText(file.reason);
    }
    for (const std::string& name : dir.Names()) {
      const std::string held = ReadBytes(dir / name);
      bytes[run][name] = held == source      ? "as it was"
                         : held == converted ? "converted"
                                             : std::to_string(held.size()) + " other bytes";
    }
    if (run == 0) {
      EXPECT_EQ(summary.converted.size(), kFit);
      EXPECT_EQ(summary.failed.size(), kFiles - kFit);
    }
    // The listing's order is the same in both folders only where the file system says so; the
    // comparison is by name.
    std::map<std::string, std::string> byName;
    for (const auto& [path, what] : outcome[run]) byName[fs::path(path).filename()] = what;
    outcome[run] = std::move(byName);
    for (auto& [name, what] : outcome[run]) {
      if (what != "converted") what = what.substr(0, what.find(dir.path().string()));
    }
  }
  EXPECT_EQ(bytes[0].size(), kFiles) << "no temporary file left";
  for (int run = 1; run < kRuns; ++run) {
    EXPECT_EQ(outcome[0], outcome[run]) << "run " << run;
    EXPECT_EQ(bytes[0], bytes[run]) << "run " << run;
  }
}

TEST(FileSystemFaults, TargetFolderRemovedBeforeTheWrite) {
  ScratchDir dir;
  const std::string source = LargeSource();
  WriteBytes(dir / "film.srt", source);
  const std::string folder = dir / "out";
  const std::string target = folder + "/film.srt";
  const struct {
    const char* what;
    void (*change)(const std::string& folder);
    const char* reason;
    std::set<std::string> names;  // what the scratch folder holds afterwards
  } cases[] = {
      {"removed",
       [](const std::string& f) { fs::remove_all(f); },
       "It changed while it was being converted (it was edited, replaced or removed meanwhile); "
       "nothing was written. Convert it again.",
       {"film.srt"}},
      {"replaced by a file",
       [](const std::string& f) {
         fs::remove_all(f);
         WriteBytes(f, "a file");
       },
       nullptr,
       {"film.srt", "out"}},
  };
  for (const auto& c : cases) {
    for (const ConvertOptions& options : {kFull, kReverse}) {
      fs::create_directory(folder);
      WriteBytes(target, "old target");
      bool changed = false;
      const WriteFunction changeFirst = [&](int fd, const char* data, std::size_t size) {
        if (!changed) c.change(folder);
        changed = true;
        return ::write(fd, data, size);
      };
      const std::string error = ErrorOf([&] {
        ConvertSubtitle(dir / "film.srt", target, options, {}, {},
                        WriteSeams{changeFirst, {}, {}, true});
      });
      EXPECT_TRUE(error.starts_with("Cannot write file \"" + target + "\". ")) << c.what << error;
      if (c.reason != nullptr) {
        EXPECT_TRUE(error.ends_with(c.reason)) << c.what << error;
      }
      EXPECT_EQ(ReadBytes(dir / "film.srt"), source) << c.what;
      EXPECT_EQ(dir.Names(), c.names) << c.what;
      if (fs::is_regular_file(folder)) {
        EXPECT_EQ(ReadBytes(folder), "a file");
      }
      fs::remove_all(folder);
    }
  }
}

TEST(FileSystemFaults, WriteFailingMidway) {
  ScratchDir dir;
  const std::string source = LargeSource();
  WriteBytes(dir / "film.srt", source);
  struct Case {
    const char* what;
    // The write function's answer to its n-th call; `forward` passes the call on.
    ssize_t (*answer)(int call, int fd, const char* data, std::size_t size);
    const char* error;  // nullptr: the conversion succeeds
  };
  const Case cases[] = {
      {"disk full after a partial write",
       [](int call, int fd, const char* data, std::size_t size) {
         if (call == 0) return ::write(fd, data, std::max<std::size_t>(1, size / 3));
         errno = ENOSPC;
         return ssize_t{-1};
       },
       "No space left on device"},
      {"input/output error on the first write",
       [](int, int, const char*, std::size_t) {
         errno = EIO;
         return ssize_t{-1};
       },
       "Input/output error"},
      {"no progress",
       [](int call, int fd, const char* data, std::size_t size) {
         return call == 0 ? ::write(fd, data, size / 2) : ssize_t{0};
       },
       "Input/output error"},
      {"interrupted, then written",
       [](int call, int fd, const char* data, std::size_t size) {
         if (call % 2 == 0) {
           errno = EINTR;
           return ssize_t{-1};
         }
         return ::write(fd, data, size);
       },
       nullptr},
      {"short writes of at most 4 KiB",
       [](int, int fd, const char* data, std::size_t size) {
         return ::write(fd, data, std::min<std::size_t>(size, 4096));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    for (const ConvertOptions& options : {kFull, kReverse}) {
      const std::string expected = ConvertSubtitleBytes(source, options, "film.srt");
      for (const std::string& target : {dir / "target.srt", dir / "film.srt"}) {
        WriteBytes(dir / "target.srt", "old target");
        WriteBytes(dir / "film.srt", source);
        int calls = 0;
        const WriteFunction write = [&](int fd, const char* data, std::size_t size) {
          return c.answer(calls++, fd, data, size);
        };
        const std::string error = ErrorOf([&] {
          ConvertSubtitle(dir / "film.srt", target, options, {}, FileOptions{.backup = false},
                          WriteSeams{write, {}, {}, true});
        });
        if (c.error == nullptr) {
          EXPECT_EQ(error, "(no error)") << c.what;
          EXPECT_TRUE(ReadBytes(target) == expected) << c.what;
        } else {
          EXPECT_EQ(error, "Cannot write file \"" + target + "\". " + c.error) << c.what;
          EXPECT_EQ(ReadBytes(dir / "target.srt"), "old target") << c.what;
          EXPECT_TRUE(ReadBytes(dir / "film.srt") == source) << c.what;
        }
        EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "target.srt"})) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace velorin
