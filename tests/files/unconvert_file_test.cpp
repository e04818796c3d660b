// SPDX-License-Identifier: MIT
// Turning a converted file back on disk: in place with a backup, and the refusal of an
// ordinary file, which leaves every file as it was.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "test_files.h"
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
    // Converted again in the same mode, it gives the converted file back.
    ConvertOptions options;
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

}  // namespace
}  // namespace velorin
