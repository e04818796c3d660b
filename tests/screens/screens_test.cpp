// SPDX-License-Identifier: MIT
// Every target drawn on the screens it is written for: each must show what the plain line shows
// on a right-to-left renderer. Over a table of lines written for the purpose and over the real
// subtitles of the shared corpus, whose figures are printed (the README's table).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "corpus_dir.h"
#include "screen_models.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/line_bidi.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/unconvert_text.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

using testing::Drawn;
using testing::DrawnAlike;
using testing::Screen;
using testing::ScreensOf;

ConvertOptions For(Target target) {
  ConvertOptions options;
  options.target = target;
  return options;
}

std::u16string U(std::string_view utf8) {
  std::u16string out;
  DecodeUtf8(utf8, out);
  return out;
}

std::u16string LineFor(std::u16string_view plain, Target target, bool* exact = nullptr) {
  std::u16string out;
  AppendTargetTextLine(plain, For(target), out, exact);
  return out;
}

// Lines of the kinds that matter: final punctuation, dialogue dashes, quotes, numbers and Latin
// words inside and at the ends, tags and override blocks.
const char* const kLines[] = {
    "من نمی‌دانم.",
    "- کجا رفتی؟",
    "- نه!",
    "...و بعد رفت",
    "صبر کن...",
    "«بیا اینجا»",
    "<i>او گفت: سلام!</i>",
    "{\\an8}- بله، قربان.",
    "من ۲۵ سال دارم.",
    "ساعت 10:30 است.",
    "فیلم Matrix را دیدی؟",
    "به Velorin خوش آمدید!",
    "(با خنده) باشه.",
    "قيمته 50% فقط.",
    "هذا هو الحل.",
    // Tags between the words: the pieces stand in screen order on a TV.
    "<i>سلام</i> دنیا",
    "امروز <i>خیلی</i> سرد است.",
    "به <i>Velorin</i> خوش آمدید!",
    "<b>قیمت:</b> 50 دلار",
    "من <font color=\"red\">25</font> سال دارم.",
    "{\\an8}<i>نه،</i> <b>هرگز!</b>",
};

TEST(Screens, EveryTargetDrawsAsThePlainLineOnItsScreens) {
  for (const char* utf8 : kLines) {
    const std::u16string plain = U(utf8);
    const std::u16string wanted = Drawn(plain, Screen::kRightToLeft);
    for (const auto& [target, name] : kTargetNames) {
      bool exact = true;
      const std::u16string written = LineFor(plain, target, &exact);
      if (!exact) continue;  // counted in the corpus figures, not drawn right by design
      for (const Screen screen : ScreensOf(target)) {
        EXPECT_TRUE(DrawnAlike(Drawn(written, screen), wanted))
            << utf8 << " for " << name << " on " << testing::kScreens[int(screen)].name;
      }
    }
  }
}

TEST(Screens, PlainTextAndTvOutputAreWrongOnPlayersThatStartLeftToRight) {
  // What the targets are for: the ordinary line misplaces its full stop, the TV's visual order
  // is mirrored a second time.
  const std::u16string plain = U("من نمی‌دانم.");
  const std::u16string wanted = Drawn(plain, Screen::kRightToLeft);
  EXPECT_FALSE(DrawnAlike(Drawn(plain, Screen::kForcedLtr), wanted));
  EXPECT_FALSE(DrawnAlike(Drawn(LineFor(plain, Target::kTv), Screen::kForcedLtr), wanted));
  EXPECT_TRUE(DrawnAlike(Drawn(LineFor(plain, Target::kPlayer), Screen::kForcedLtr), wanted));
}

TEST(Screens, TheLineResolverAgreesWithFriBidiOnLinesWithoutMarks) {
  for (const char* utf8 : kLines) {
    const std::u16string text = testing::WithoutMarkup(U(utf8));
    for (const bool rtl : {false, true}) {
      EXPECT_TRUE(DrawnAlike(VisualLine(text, rtl),
                             Drawn(text, rtl ? Screen::kRightToLeft : Screen::kForcedLtr)))
          << utf8 << (rtl ? " right to left" : " left to right");
    }
  }
}

// --- The corpus --------------------------------------------------------------------------

struct CorpusFile {
  std::string name;
  std::u16string text;
};

std::vector<CorpusFile> CorpusFiles() {
  std::vector<CorpusFile> files;
  const auto dir = testing::CorpusDir();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".srt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    SourceDecoding decoding;
    files.push_back({entry.path().filename().string(),
                     DecodeSubtitleText(bytes, entry.path().string(), decoding)});
  }
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
  return files;
}

std::vector<std::u16string> TextLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::u16string sink;
  WalkCues(
      text, [&](std::u16string_view line, std::u16string&) { lines.emplace_back(line); }, sink);
  return lines;
}

TEST(Screens, CorpusFiguresPerTargetAndScreen) {
  const std::vector<CorpusFile> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus at " << testing::CorpusDir();
  // [target][screen]: lines drawn as the plain line on a right-to-left renderer; and the
  // original lines as they are.
  std::array<std::array<std::size_t, 4>, 4> right{};
  std::array<std::size_t, 4> originalRight{};
  std::size_t lines = 0, inexact = 0;
  for (const CorpusFile& file : files) {
    const KindReading reading = ReadTextKind(file.text);
    const UnconvertOptions tv = UnconvertOptionsFor(reading.tv, UnconvertRequest{});
    for (const std::u16string& line : TextLines(file.text)) {
      if (!HasRightToLeftLetters(line)) continue;
      ++lines;
      std::array<std::u16string, 4> written;
      RetargetCounts counts;
      for (const auto& [target, name] : kTargetNames) {
        AppendRetargetedLine(line, For(target), reading, tv, written[int(target)], counts);
      }
      inexact += counts.unmarked;
      const std::u16string wanted = Drawn(written[int(Target::kPlain)], Screen::kRightToLeft);
      for (const auto& [screen, screenName] : testing::kScreens) {
        originalRight[int(screen)] += DrawnAlike(Drawn(line, screen), wanted);
        for (const auto& [target, name] : kTargetNames) {
          right[int(target)][int(screen)] +=
              DrawnAlike(Drawn(written[int(target)], screen), wanted);
        }
      }
    }
  }
  ASSERT_GT(lines, 0u);
  const auto share = [&](std::size_t n) { return 100.0 * double(n) / double(lines); };
  std::printf("%zu right-to-left lines; traditional lines not proven: %zu\n", lines, inexact);
  std::printf("%-12s", "");
  for (const auto& [screen, name] : testing::kScreens) std::printf(" | %-26s", name.data());
  std::printf("\n%-12s", "original");
  for (const auto& [screen, name] : testing::kScreens) {
    std::printf(" | %25.1f%%", share(originalRight[int(screen)]));
  }
  for (const auto& [target, name] : kTargetNames) {
    std::printf("\n%-12s", name.data());
    for (const auto& [screen, screenName] : testing::kScreens) {
      std::printf(" | %25.1f%%", share(right[int(target)][int(screen)]));
    }
  }
  std::printf("\n");
  // Players: right on every screen with the algorithm.
  for (const Screen screen : ScreensOf(Target::kPlayer)) {
    EXPECT_EQ(right[int(Target::kPlayer)][int(screen)], lines);
  }
  EXPECT_EQ(right[int(Target::kPlain)][int(Screen::kRightToLeft)], lines);
  // Traditional: every line but those no arrangement draws right without marks, and a few
  // where the players' algorithm sees more than the arrangement's proof (half-spaces at the
  // ends of a line): at least 99.5 %.
  EXPECT_GE(share(right[int(Target::kTraditional)][int(Screen::kForcedLtr)]), 99.5);
}

// Real lines with a tag put around the word in their middle (the way an emphasised word is
// tagged), when it has right-to-left letters: on a TV the tagged line is drawn right wherever the
// line without the tag is (vowel signs, which the TV writes before their letters, are what the
// others miss), and it reads back wherever that line does. The figures are printed.
TEST(Screens, CorpusLinesWithATagAroundAWord) {
  const std::vector<CorpusFile> files = CorpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus at " << testing::CorpusDir();
  ConvertOptions tv = For(Target::kTv);
  tv.letters = LetterStyle::kPersian;
  UnconvertOptions back;
  back.convertedWith = tv;
  back.persianYeh = true;
  std::size_t lines = 0;
  std::array<std::size_t, 2> drawnRight{}, readBack{};  // [tagged]
  for (const CorpusFile& file : files) {
    const KindReading reading = ReadTextKind(file.text);
    const UnconvertOptions fileTv = UnconvertOptionsFor(reading.tv, UnconvertRequest{});
    for (const std::u16string& line : TextLines(file.text)) {
      if (!HasRightToLeftLetters(line) || line.find_first_of(u"<>{}") != std::u16string::npos) {
        continue;
      }
      std::u16string plain;
      RetargetCounts counts;
      AppendRetargetedLine(line, For(Target::kPlain), reading, fileTv, plain, counts);
      // The word in the middle, between spaces.
      std::vector<std::size_t> starts{0};
      for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] == u' ') starts.push_back(i + 1);
      }
      if (starts.size() < 3) continue;
      const std::size_t begin = starts[starts.size() / 2];
      const std::size_t end = std::min(plain.find(u' ', begin), plain.size());
      // A piece without Arabic letters (a number) is written as typed, as it always was.
      if (!HasRightToLeftLetters(plain.substr(begin, end - begin))) continue;
      const std::u16string tagged = plain.substr(0, begin) + u"<i>" +
                                    plain.substr(begin, end - begin) + u"</i>" + plain.substr(end);
      ++lines;
      std::array<bool, 2> right{}, read{};
      for (const bool withTag : {false, true}) {
        const std::u16string& text = withTag ? tagged : plain;
        const std::u16string written = ConvertTextLine(text, tv);
        right[withTag] =
            DrawnAlike(Drawn(written, Screen::kNoBidi), Drawn(text, Screen::kRightToLeft));
        const std::optional<std::u16string> original = UnconvertTextLine(written, back);
        read[withTag] = original && ConvertTextLine(*original, tv) == written;
        drawnRight[withTag] += right[withTag];
        readBack[withTag] += read[withTag];
      }
      EXPECT_TRUE(right[1] || !right[0]) << EncodeUtf8(tagged) << " is drawn wrong on a TV";
      EXPECT_TRUE(read[1] || !read[0]) << EncodeUtf8(tagged) << " does not read back";
    }
  }
  ASSERT_GT(lines, 0u);
  std::printf(
      "%zu corpus lines, a tag around a word in the middle: drawn right on a TV %zu (without the "
      "tag %zu), read back %zu (without the tag %zu)\n",
      lines, drawnRight[1], drawnRight[0], readBack[1], readBack[0]);
}

}  // namespace
}  // namespace velorin
