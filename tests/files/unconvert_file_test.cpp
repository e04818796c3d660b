// SPDX-License-Identifier: MIT
// Turning a converted file back on disk: in place with a backup, and the refusal of an
// ordinary file, which leaves every file as it was; and the batch that turns back many.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "test_files.h"
#include "velorin/files/batch.h"
#include "velorin/files/unconvert_file.h"
#include "velorin/subtitle/convert_subtitle.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

TEST(UnconvertSubtitle, InPlaceTurnsBackAndKeepsTheConvertedFile) {
  for (const char* mode : {"full", "shape", "reverse"}) {
    ScratchDir dir;
    const std::string path = dir / "film.srt";
    const std::string converted = Fixture(std::string("persian.") + mode + ".expected");
    WriteBytes(path, converted);
    const std::optional<DetectedConversion> found = DetectSubtitleFile(path, {});
    ASSERT_TRUE(found && found->converted) << mode;
    const UnconvertResult result = UnconvertSubtitle(path, path, {}, {});
    EXPECT_TRUE(result.unconverted) << mode;
    EXPECT_EQ(result.report.keptLines, 0u) << mode;
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt", "film.srt.bak"})) << mode;
    EXPECT_EQ(ReadBytes(path + ".bak"), converted) << mode;
    const std::string back = ReadBytes(path);
    EXPECT_EQ(back.substr(0, 3), "\xEF\xBB\xBF") << mode;
    // Converted again in the same mode and with the letters it was converted with, it gives the
    // converted file back. (The fixture's only Persian letter is a yeh, which the Persian
    // letters write as every yeh: turned back it is an Arabic yeh, which `auto` would write as
    // Arabic letters.)
    ConvertOptions options;
    options.letters = found->options.letters;
    options.chkReverse = std::string(mode) == "full";
    options.chkJustReverse = std::string(mode) == "reverse";
    EXPECT_EQ(ConvertSubtitleBytes(back, options, "film.srt"), converted) << mode;
  }
}

TEST(UnconvertSubtitle, OrdinaryFileIsRefusedAndNothingIsWritten) {
  ScratchDir dir;
  const std::string path = dir / "film.srt";
  WriteBytes(path, Fixture("persian.srt"));
  try {
    UnconvertSubtitle(path, dir / "out.srt", {}, {});
    FAIL() << "an ordinary file was turned back";
  } catch (const ConversionFailure& e) {
    EXPECT_EQ(e.failure().kind, FailureKind::kNotConverted);
    EXPECT_TRUE(e.failure().leftAlone);
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"film.srt"}));
  EXPECT_EQ(ReadBytes(path), Fixture("persian.srt"));
}

// The batch's work of turning back: each converted file is written as the single form writes
// it, with its report and backup; an ordinary file is left alone; a dry run writes nothing.
TEST(UnconvertWork, BatchTurnsBackConvertedFilesAndLeavesOrdinaryOnesAlone) {
  for (const bool dryRun : {false, true}) {
    ScratchDir dir;
    const std::map<std::string, std::string> files{
        {dir / "a.srt", Fixture("persian.full.expected")},
        {dir / "b.srt", Fixture("overrides.shape.expected")},
        {dir / "c.srt", Fixture("persian.srt")}};
    for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
    FileOptions options;
    options.dryRun = dryRun;
    const BatchSummary summary = RunBatch({dir / "a.srt", dir / "b.srt", dir / "c.srt"},
                                          UnconvertWork({}), {}, {}, options, 2);
    ASSERT_EQ(summary.converted.size(), 2u) << dryRun;
    for (const BatchFile& file : summary.converted) {
      ASSERT_TRUE(file.result.turnedBack) << file.source;
      EXPECT_EQ(file.result.turnedBack->keptLines, 0u) << file.source;
      EXPECT_GT(file.result.report.cues, 0u) << file.source;
      EXPECT_EQ(file.result.report.cues, file.result.turnedBack->cues) << file.source;
      EXPECT_EQ(file.result.backup, file.source + ".bak") << file.source;
      const std::string back = UnconvertSubtitleBytes(files.at(file.source), {}, false, "x");
      EXPECT_EQ(ReadBytes(file.source), dryRun ? files.at(file.source) : back) << file.source;
    }
    ASSERT_EQ(summary.leftAlone.size(), 1u) << dryRun;
    EXPECT_EQ(summary.leftAlone[0].source, dir / "c.srt");
    EXPECT_EQ(summary.leftAlone[0].reason.kind, FailureKind::kNotConverted);
    EXPECT_FALSE(summary.AnyFailed());
    EXPECT_EQ(ReadBytes(dir / "c.srt"), files.at(dir / "c.srt"));
    const std::set<std::string> names =
        dryRun ? std::set<std::string>{"a.srt", "b.srt", "c.srt"}
               : std::set<std::string>{"a.srt", "a.srt.bak", "b.srt", "b.srt.bak", "c.srt"};
    EXPECT_EQ(dir.Names(), names);
  }
}

}  // namespace
}  // namespace velorin
