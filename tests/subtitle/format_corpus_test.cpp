// SPDX-License-Identifier: MIT
// Every real subtitle of the shared corpus, written as WebVTT by this program and as ASS and
// WebVTT by ffmpeg (an independent writer), converts cue for cue to the same text as the SubRip
// file itself, for every target. Skips when the corpus or ffmpeg is absent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "corpus_dir.h"
#include "format_cues.h"
#include "test_files.h"
#include "velorin/files/run_program.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

using testing::Cues;
using testing::CuesOf;

// Keeps only the text of a converted line.
class TextOnly final : public LineSink {
 public:
  explicit TextOnly(std::u16string& out) : out_(out) {}
  void Markup(std::u16string_view) override {}
  void Text(std::u16string_view text) override { out_ += text; }

 protected:
  void Source(std::u16string_view) override {}

 private:
  std::u16string& out_;
};

// The cues of `text` converted: each cue's converted lines without markup or blank lines.
Cues ConvertedCues(std::u16string_view text, SubtitleFormat format) {
  ConvertOptions options;
  options.format = format;
  const CueLineConverter engine = EngineLineConverter(options);
  return CuesOf(
      text, options,
      [&](std::span<const LinePart> parts) {
        std::u16string line;
        TextOnly sink(line);
        engine(parts, sink);
        return line;
      },
      false);
}

bool HaveFfmpeg() {
  const ProgramRun run = RunProgram({"ffmpeg", "-version"});
  return run.started && run.status == 0;
}

std::u16string Ffmpeg(const fs::path& srt, const std::string& extension) {
  const fs::path out = srt.parent_path() / ("ffmpeg." + extension);
  fs::remove(out);
  const ProgramRun run =
      RunProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-i", srt.string(), out.string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  return DecodeSubtitleText(testing::ReadBytes(out), out.string());
}

TEST(FormatCorpus, EveryFormatConvertsCueForCueAsTheSubRipFile) {
  const fs::path corpus = testing::CorpusDir();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  const bool ffmpeg = HaveFfmpeg();
  const fs::path work =
      fs::temp_directory_path() / ("velorin-formats-" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::size_t files = 0, compared = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.path().extension() != ".srt") continue;
    ++files;
    const std::u16string srt =
        DecodeSubtitleText(testing::ReadBytes(entry.path()), entry.path().string());
    const Cues expected = ConvertedCues(srt, SubtitleFormat::kSubRip);
    ASSERT_FALSE(expected.empty()) << entry.path();

    ConvertOptions toVtt;
    toVtt.to = SubtitleFormat::kWebVtt;
    ConversionReport report;
    const std::u16string ownVtt =
        ConvertSubtitleText(srt, toVtt, "corpus", report, KeepingLineConverter());
    EXPECT_EQ(ConvertedCues(ownVtt, SubtitleFormat::kWebVtt), expected) << entry.path();
    ++compared;
    std::vector<std::pair<std::u16string, SubtitleFormat>> forms{{ownVtt, SubtitleFormat::kWebVtt}};
    const auto everyTarget = [&] {
      for (const auto& [target, targetName] : kTargetNames) {
        ConvertOptions options;
        options.target = target;
        const testing::Cues converted =
            testing::ConvertedTextCues(srt, SubtitleFormat::kSubRip, options);
        for (const auto& [form, format] : forms) {
          EXPECT_EQ(testing::ConvertedTextCues(form, format, options), converted)
              << entry.path() << " as " << SubtitleFormatName(format) << " to " << targetName;
          ++compared;
        }
      }
    };
    if (!ffmpeg) {
      everyTarget();
      continue;
    }
    // ffmpeg reads UTF-8: the decoded text, with its cues as the walk reads them.
    ConvertOptions keep;
    const std::u16string normalized =
        ConvertSubtitleText(srt, keep, "corpus", report, KeepingLineConverter());
    const fs::path utf8 = work / "source.srt";
    testing::WriteBytes(utf8, EncodeUtf8(normalized));
    for (const auto& [extension, format] :
         {std::pair{std::string("ass"), SubtitleFormat::kAss},
          std::pair{std::string("vtt"), SubtitleFormat::kWebVtt}}) {
      forms.emplace_back(Ffmpeg(utf8, extension), format);
      EXPECT_EQ(ConvertedCues(forms.back().first, format), expected)
          << entry.path() << " through ffmpeg as " << extension;
      ++compared;
    }
    everyTarget();
  }
  fs::remove_all(work);
  if (files == 0) GTEST_SKIP() << "no SubRip file in " << corpus;
  std::printf("[  FIGURES ] %zu corpus files, %zu conversions compared cue for cue%s\n", files,
              compared, ffmpeg ? "" : " (ffmpeg absent: own WebVTT only)");
}

}  // namespace
}  // namespace velorin
