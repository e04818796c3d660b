// SPDX-License-Identifier: MIT
#include "velorin/files/batch.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <map>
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

// Used where the expected bytes are the reverse fixtures or come from ConvertSubtitleBytes with
// these same options; fields not named here keep their defaults, and the tests that pass {} run
// with the defaults throughout.
constexpr ConvertOptions kReverse{.chkReverse = false, .chkJustReverse = true};

// Takes its argument by value, so the caller's vector keeps its own order. The folder tests
// compare sorted copies because a directory may hand out its entries in any order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(ListSubtitles, TakesNonFolderSrtEntriesOfAnyCase) {
  ScratchDir dir;
  // The last three names must not be listed: "notes.txt" has another ending, "c.srt.bak" has .srt
  // in the middle, and "srt" has the letters without the dot.
  for (const char* name : {"a.srt", "B.SRT", ".hidden.Srt", "notes.txt", "c.srt.bak", "srt"}) {
    WriteBytes(dir / name, "x");
  }
  fs::create_directory(dir / "x.srt");
  // Would turn up in the result if the listing went down into folders.
  WriteBytes(dir / "x.srt/inner.srt", "x");
  fs::create_directory_symlink("x.srt", dir / "y.srt");  // a link to a folder is a folder
  fs::create_symlink("gone", dir / "dangling.srt");      // a dangling link is not
  // Listed paths are this text with the entry name appended, so the slash at its end is needed.
  // The expected list below is in byte order: '.' sorts before 'B', and capitals before small
  // letters.
  const std::string folder = dir.path().string() + "/";
  EXPECT_EQ(Sorted(ListSubtitles(folder)),
            (std::vector<std::string>{folder + ".hidden.Srt", folder + "B.SRT", folder + "a.srt",
                                      folder + "dangling.srt"}));
}

TEST(ListSubtitles, FailsOnAFolderThatCannotBeListed) {
  // The empty name must fail like a missing folder and not stand for the current one; its message
  // reads: Cannot list folder "". No such file or directory
  for (const std::string& folder : {std::string(), std::string("/nonexistent-velorin/")}) {
    try {
      ListSubtitles(folder);
      ADD_FAILURE() << "listed " << folder;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot list folder \"" + folder + "\". No such file or directory");
    }
  }
}

// Follows one run through its events, the message sink and the bytes left on disk. The dangling
// link takes a place in the count and gets its starting event like a real file, and is turned down
// only after that.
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
    // In place, the target is the source itself.
    EXPECT_EQ(source, target);
    // The index counts from zero, so before the push it equals the number of files already
    // started.
    EXPECT_EQ(index, seen.size());
    // The three are a.srt, B.SRT and dangling.srt; the text file and the folder named x.srt are
    // not counted.
    EXPECT_EQ(total, 3u);
    seen.push_back(source);
  };
  events.skipped = [&](const std::string& source, const Failure& failure) {
    const std::string reason = EnglishText(failure);
    const bool converted = failure.kind == FailureKind::kAlreadyConverted;
    // A link that is not followed must be told apart from a file that needs no work, since both
    // arrive through this event.
    EXPECT_FALSE(converted);
    skipped.push_back(source + ": " + reason);
  };
  // The path names one file, yet the batch covers the subtitles beside it too: B.SRT is converted
  // without being named.
  ConvertAll(
      dir / "a.srt", kReverse,
      [&](const std::string& m, const std::string& p) { messages.push_back(m + ": " + p); },
      events);
  EXPECT_EQ(Sorted(seen),
            (std::vector<std::string>{dir / "B.SRT", dir / "a.srt", dir / "dangling.srt"}));
  // Links found in a folder are not followed, dangling or not.
  EXPECT_TRUE(messages.empty());
  // The / of the scratch folder binds tighter than +, so each dir / name is a whole path before
  // the texts are joined.
  EXPECT_EQ(skipped, std::vector<std::string>{dir / "dangling.srt" + ": \"" + dir / "dangling.srt" +
                                              "\" is a symbolic link; links found in a folder "
                                              "are not followed"});
  EXPECT_EQ(ReadBytes(dir / "a.srt"), Fixture("structure.reverse.expected"));
  EXPECT_EQ(ReadBytes(dir / "B.SRT"), Fixture("enc.reverse.expected"));
  EXPECT_EQ(ReadBytes(dir / "notes.txt"), "keep");
  EXPECT_EQ(ReadBytes(dir / "x.srt/inner.srt"), Fixture("structure.srt"));
}

// A file that fails, one left alone and one with a timing line that was not recognised: the
// batch converts every other file and its summary names each with its reason.
TEST(ConvertAll, GoesOnAfterAFailureAndSummarisesEveryFile) {
  // The same expectations hold for one worker and for several, so the summary may not depend on
  // the thread count.
  for (const std::size_t threads : {std::size_t{1}, std::size_t{3}}) {
    ScratchDir dir;
    // A UTF-8 byte order mark followed by 0xFF, a byte that never occurs in UTF-8, so the file
    // declares an encoding that its content breaks.
    const std::string bad = "\xEF\xBB\xBF\xFF";
    // The second cue writes its hours with one digit, "0:00:03,000", where the first has two. That
    // line is counted as skipped, but the file still converts.
    const std::string dropped =
        "1\n00:00:01,000 --> 00:00:02,000\nfirst\n\n2\n0:00:03,000 --> 0:00:04,000\nlost\n\n";
    for (const char* name : {"1.srt", "2.srt", "3.srt", "4.srt"}) {
      WriteBytes(dir / name, Fixture("structure.srt"));
    }
    WriteBytes(dir / "bad.srt", bad);
    WriteBytes(dir / "cue.srt", dropped);
    // The link's target is a subtitle of this same folder: 1.srt is converted under its own name,
    // while the link is left alone.
    fs::create_symlink("1.srt", dir / "link.srt");
    std::vector<std::string> failedEvents;
    BatchEvents events;
    events.failed = [&](const std::string& source, const Failure& reason) {
      failedEvents.push_back(source + " " + std::string(FailureKindName(reason.kind)));
    };
    const BatchSummary summary =
        ConvertAll(dir.path().string() + "/", kReverse, {}, events, {}, threads);
    // Four numbered files, bad.srt, cue.srt and link.srt make seven, and the checks below account
    // for them all: five converted, one failed, one left alone, none vanished.
    EXPECT_EQ(summary.listed, 7u);
    EXPECT_TRUE(summary.AnyFailed());
    ASSERT_EQ(summary.failed.size(), 1u);
    EXPECT_EQ(summary.failed[0].source, dir / "bad.srt");
    EXPECT_EQ(summary.failed[0].reason.kind, FailureKind::kInvalidUtf8);
    // The event and the summary have to name the same file with the same kind of failure.
    EXPECT_EQ(failedEvents, std::vector<std::string>{dir / "bad.srt" + " invalid-utf8"});
    ASSERT_EQ(summary.leftAlone.size(), 1u);
    EXPECT_EQ(summary.leftAlone[0].source, dir / "link.srt");
    EXPECT_EQ(summary.leftAlone[0].reason.kind, FailureKind::kSourceLinkNotFollowed);
    EXPECT_TRUE(summary.vanished.empty());
    std::vector<std::string> converted;
    for (const BatchFile& file : summary.converted) {
      converted.push_back(file.source);
      // structure.srt has four lines with "-->" that are no timing lines of its own.
      EXPECT_EQ(file.result.report.skippedTimingLines, file.source == dir / "cue.srt" ? 1u : 4u)
          << file.source;
    }
    EXPECT_EQ(Sorted(converted),
              (std::vector<std::string>{dir / "1.srt", dir / "2.srt", dir / "3.srt", dir / "4.srt",
                                        dir / "cue.srt"}));
    // A failed conversion leaves the source's bytes untouched.
    EXPECT_EQ(ReadBytes(dir / "bad.srt"), bad);
    for (const char* name : {"1.srt", "2.srt", "3.srt", "4.srt"}) {
      EXPECT_EQ(ReadBytes(dir / name), Fixture("structure.reverse.expected")) << name;
    }
  }
}

// A batch on several threads makes the calls of a one-by-one run, in the listing's order, and
// leaves the same files; a failure stops neither.
TEST(ConvertAll, ParallelRunIsTheOneByOneRun) {
  for (const bool withFailure : {false, true}) {
    // In these three arrays slot 0 belongs to the run on one thread and slot 1 to the run on four.
    std::vector<std::string> logs[2];
    std::map<std::string, std::string> results[2];
    std::vector<std::string> orders[2];
    for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
      ScratchDir dir;
      const std::string folder = dir.path().string() + "/";
      for (int i = 0; i < 24; ++i) {
        std::string name = "f";
        name.append(std::to_string(i)).append(".srt");
        // Numbers divisible by three get the Persian fixture, so 8 of the 24 files differ in
        // content from the other 16 and a result delivered to the wrong name would show.
        WriteBytes(dir / name, Fixture(i % 3 == 0 ? "persian.srt" : "structure.srt"));
      }
      // Already converted with the default options that the batch below also uses, so this is the
      // one file expected in leftAlone.
      WriteBytes(dir / "done.srt", ConvertSubtitleBytes(Fixture("persian.srt"), {}, "x"));
      if (withFailure) WriteBytes(dir / "bad.srt", "\xEF\xBB\xBF\xFF");
      // Listed before the run, so the events can be checked against it: the batch must start its
      // files in exactly this order.
      const std::vector<std::string> listed = ListSubtitles(folder);
      for (const std::string& path : listed) {
        // The folder is cut off because each run has its own scratch folder; only bare names can
        // be compared between the two.
        orders[threads == 1 ? 0 : 1].push_back(path.substr(folder.size()));
      }
      std::vector<std::string>& log = logs[threads == 1 ? 0 : 1];
      BatchEvents events;
      std::size_t index = 0;
      events.starting = [&](const std::string& source, const std::string&, std::size_t i,
                            std::size_t) {
        // The post-increment demands 0, 1, 2 and so on without gaps or repeats. Neither index nor
        // log has a lock, so the test relies on the events arriving one at a time even with four
        // workers.
        EXPECT_EQ(i, index++);
        EXPECT_EQ(source, listed[i]);
        log.push_back("start " + source.substr(folder.size()));
      };
      events.converted = [&](const std::string& source, const ConvertResult& result) {
        log.push_back("converted " + source.substr(folder.size()) + " " +
                      std::to_string(result.report.cues));
      };
      events.skipped = [&](const std::string& source, const Failure& failure) {
        const bool converted = failure.kind == FailureKind::kAlreadyConverted;
        log.push_back("skipped " + source.substr(folder.size()) + (converted ? " converted" : ""));
      };
      events.failed = [&](const std::string& source, const Failure& failure) {
        log.push_back("failed " + source.substr(folder.size()) + " " +
                      std::string(FailureKindName(failure.kind)));
      };
      const BatchSummary summary =
          ConvertAll(folder, {}, {}, events, FileOptions{.backup = false}, threads);
      EXPECT_EQ(summary.failed.size(), withFailure ? 1u : 0u);
      EXPECT_EQ(summary.converted.size(), 24u);
      EXPECT_EQ(summary.leftAlone.size(), 1u);
      for (const std::string& path : listed) {
        results[threads == 1 ? 0 : 1][path.substr(folder.size())] = ReadBytes(path);
      }
      EXPECT_EQ(dir.Names().size(), listed.size()) << "no temporary file left";
    }
    // Two folders may list the same names in different orders; where they do not, the runs
    // agree call for call and byte for byte.
    if (orders[0] == orders[1]) {
      // The results are keyed by name, so they must match whatever order the folders were listed
      // in; only the logs depend on that order and are sorted when it differs.
      EXPECT_EQ(results[0], results[1]);
      EXPECT_EQ(logs[0], logs[1]);
    } else {
      EXPECT_EQ(results[0], results[1]);
      EXPECT_EQ(Sorted(logs[0]), Sorted(logs[1]));
    }
  }
}

// A program that handles SIGHUP (or another signal that ends programs) gets it once the files in
// work have finished or stopped before their rename; the batch then ends, the first file not
// delivered reported as interrupted, and every file is either converted or as it was.
TEST(RunBatch, HandledSignalEndsTheBatchBetweenFiles) {
  // A lambda can serve as a signal handler only if it captures nothing, so the counter needs
  // static storage; it is atomic because the handler may run on any thread.
  static std::atomic<int> received{0};
  // The word struct is needed because sigaction is also the name of a function. The empty braces
  // zero the flags.
  struct sigaction handler {
  }, previous{};
  handler.sa_handler = [](int) { received.fetch_add(1); };
  sigemptyset(&handler.sa_mask);
  ASSERT_EQ(::sigaction(SIGHUP, &handler, &previous), 0);
  ScratchDir dir;
  std::vector<std::string> sources;
  for (int i = 0; i < 24; ++i) {
    // The list is built here and not read from the folder, so position 3 is surely f3.srt.
    sources.push_back(dir / ("f" + std::to_string(i) + ".srt"));
    WriteBytes(sources.back(), Fixture("persian.srt"));
  }
  const std::string converted = ConvertSubtitleBytes(Fixture("persian.srt"), kReverse, "x");
  const BatchWork convert = ConvertWork(kReverse);
  // Wraps the ordinary conversion so that the signal is raised from inside the batch, while the
  // fourth file is in work.
  const BatchWork work = [&](const std::string& source, const std::string& target,
                             const MessageSink& sink, const FileOptions& files,
                             const WriteSeams& seams) {
    if (source == sources[3]) {
      // Until the batch has taken the signal, the files after this one cannot take their turn.
      ::kill(::getpid(), SIGHUP);
      // Gives up after 10,000 waits of a millisecond, about ten seconds, so a signal that is never
      // taken cannot hang the test. It leaves early once SIGHUP is no longer pending.
      for (int wait = 0; wait < 10'000; ++wait) {
        sigset_t pending;
        if (::sigpending(&pending) != 0 || !sigismember(&pending, SIGHUP)) break;
        ::usleep(1000);
      }
    }
    return convert(source, target, sink, files, seams);
  };
  // Counts the converted events, and serves below as the border between changed and unchanged
  // files.
  std::size_t delivered = 0;
  BatchEvents events;
  events.converted = [&](const std::string&, const ConvertResult&) { ++delivered; };
  try {
    RunBatch(sources, work, {}, events, FileOptions{.backup = false}, 4);
    ADD_FAILURE() << "the batch went on after the signal";
  } catch (const ConversionFailure& failure) {
    EXPECT_EQ(failure.failure().systemError, EINTR);
  }
  ::sigaction(SIGHUP, &previous, nullptr);
  // One kill must reach the program's own handler exactly once: the batch may hold the signal
  // back, but neither swallow nor repeat it.
  EXPECT_EQ(received.load(), 1);
  // The files reported converted are the first ones, and the only ones changed.
  EXPECT_LT(delivered, sources.size());
  // If delivered is 3, then f0 to f2 must hold the converted bytes and f3 to f23 the original
  // ones. A file changed but not reported, or reported out of order, fails here.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    EXPECT_EQ(ReadBytes(sources[i]), i < delivered ? converted : Fixture("persian.srt")) << i;
  }
  // Backups are off, so the 24 sources are all the folder may hold, even though work was broken
  // off midway.
  EXPECT_EQ(dir.Names().size(), sources.size()) << "no temporary file left";
}

}  // namespace
}  // namespace velorin
