// SPDX-License-Identifier: MIT
// Reading every kind and writing every target: the marks for players, the traditional
// arrangement, the reading of kinds, and the round trips over the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "corpus_dir.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/player_marks.h"
#include "velorin/subtitle/text_kind.h"
#include "velorin/subtitle/traditional_text.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

// Works in two layers: tables of short lines pin down single functions, often in both directions,
// and the corpus tests then convert whole .srt files to the targets and read or convert the
// results again. U and Utf8 carry text between the UTF-8 literals and the UTF-16 that the
// functions take; U drops the decoder's result, so its input must be valid UTF-8. Srt wraps lines
// into a small file, and To converts a text to one target. When the corpus yields no files its
// tests are skipped, not failed.
std::u16string U(std::string_view utf8) {
  std::u16string out;
  DecodeUtf8(utf8, out);
  return out;
}

std::string Utf8(std::u16string_view text) {
  return EncodeText(text, OutputEncoding::kUtf8);
}

TEST(PlayerMarks, WrapTheTextInsideTagsAndBlocks) {
  // Each row is used both ways, so marked must lead back to line exactly. U+200F and the opening
  // U+202B go before the first text, U+202C after the last: in the Hello row they open ahead of
  // the Latin word, span the <i> tag and close just before </i>.
  const struct {
    const char* line;
    const char* marked;
  } kCases[] = {
      {"سلام.", "\u200F\u202Bسلام.\u202C"},
      {"{\\an8}<i>سلام.</i>", "{\\an8}<i>\u200F\u202Bسلام.\u202C</i>"},
      {"<font color=\"red\">- نه!</font>{\\i0}",
       "<font color=\"red\">\u200F\u202B- نه!\u202C</font>{\\i0}"},
      {"Hello <i>دنیا</i>", "\u200F\u202BHello <i>دنیا\u202C</i>"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Utf8(MarkedForPlayers(U(c.line))), c.marked) << c.line;
    EXPECT_EQ(UnmarkedLine(U(c.marked)), U(c.line)) << c.line;
  }
  // Marks typed by hand are read too; a line that does not start with one is no marked line.
  EXPECT_EQ(UnmarkedLine(U("\u202Bسلام.\u202C")), U("سلام."));
  // The isolate pair U+2067 and U+2069 is accepted like the embedding pair.
  EXPECT_EQ(UnmarkedLine(U("\u2067سلام.\u2069")), U("سلام."));
  // nullopt says that this is no marked line, which keeps it apart from a marked line whose text
  // is empty.
  EXPECT_EQ(UnmarkedLine(U("سلام\u200F.")), std::nullopt);
}

TEST(Traditional, MovesTheEndsAndReadsThemBack) {
  // Punctuation at one end goes to the other: in "- نه!" the exclamation mark comes first and the
  // dash ends up last, with its space now before it. Tags and {\an8} blocks stay where they are,
  // and a line without right-to-left letters is unchanged.
  const struct {
    const char* plain;
    const char* traditional;
  } kCases[] = {
      {"من نمی‌دانم.", ".من نمی‌دانم"},
      {"- نه!", "!نه -"},
      {"چی؟!", "!چی؟"},  // the Arabic question mark is a letter for the algorithm: it stays
      {"صبر کن...", "...صبر کن"},
      {"«بیا»", "«بیا»"},  // mirrored as it moves: the quotes draw as they did
      {"<i>او گفت: سلام!</i>", "<i>!او گفت: سلام</i>"},
      {"{\\an8}- بله.", "{\\an8}.بله -"},
      // A vowel sign or a point ending the last word stays on its letter.
      {"شكراً.", ".شكراً"},
      {"אַתָּה בָּטוּחַ?", "?אַתָּה בָּטוּחַ"},
      {"Hello", "Hello"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Utf8(TraditionalLine(U(c.plain))), c.traditional) << c.plain;
    EXPECT_EQ(Utf8(LineFromTraditional(U(c.traditional))), c.plain) << c.traditional;
  }
}

TEST(Traditional, LatinWordsInsideTheLineReverseItsUnits) {
  // Starts false, so the check below passes only if the call sets it.
  bool exact = false;
  const std::u16string line = U("به Velorin خوش آمدید!");
  const std::u16string traditional = TraditionalLine(line, &exact);
  EXPECT_TRUE(exact);
  // Four units change places: به, Velorin, the run خوش آمدید and the exclamation mark. The two
  // words of the run keep their order between themselves.
  EXPECT_EQ(Utf8(traditional), "!خوش آمدید Velorin به");
  EXPECT_EQ(LineFromTraditional(traditional), line);
}

TEST(Kinds, LinesLookPlainTraditionalOrEither) {
  // The ends of the text decide. A single full stop at the end looks plain and at the front
  // traditional, but an ellipsis at either end could have been typed there or moved there. A
  // further full stop at the end settles "...و بعد." as plain, while the same mark at both ends
  // tells nothing.
  const struct {
    const char* line;
    LineLook look;
  } kCases[] = {
      {"من نمی‌دانم.", LineLook::kPlain},
      {".من نمی‌دانم", LineLook::kTraditional},
      {"- کجا؟", LineLook::kPlain},
      {"کجا؟ -", LineLook::kTraditional},
      {"...و بعد", LineLook::kEither},
      {"و بعد...", LineLook::kEither},
      {"...و بعد.", LineLook::kPlain},
      {"<i>!نه</i>", LineLook::kTraditional},
      {"سلام", LineLook::kNeither},
      {"Hello.", LineLook::kNeither},
      {"!سلام!", LineLook::kNeither},
  };
  for (const auto& c : kCases) EXPECT_EQ(LookOf(U(c.line)), c.look) << c.line;
}

// The cue number also serves as the seconds digit, so cue 2 runs from 00:00:02,000 to
// 00:00:02,500. More than nine lines would give malformed times.
std::u16string Srt(std::initializer_list<const char*> lines) {
  std::string text;
  int n = 0;
  for (const char* line : lines) {
    ++n;
    text += std::to_string(n) + "\n00:00:0" + std::to_string(n) + ",000 --> 00:00:0" +
            std::to_string(n) + ",500\n" + line + "\n\n";
  }
  return U(text);
}

TEST(Kinds, TheFileSettlesTheLinesThatReadBothWays) {
  const KindReading plain = ReadTextKind(Srt({"سلام.", "...و بعد", "- نه!"}));
  EXPECT_EQ(plain.kind, TextKind::kPlain);
  EXPECT_FALSE(plain.leansTraditional);
  const KindReading traditional = ReadTextKind(Srt({".سلام", "...و بعد", "!نه -"}));
  EXPECT_EQ(traditional.kind, TextKind::kTraditional);
  EXPECT_TRUE(traditional.leansTraditional);
  // Two lines look traditional, one reads both ways and none looks plain, so nothing speaks
  // against the kind.
  EXPECT_DOUBLE_EQ(traditional.certainty, 1.0);
  // A mixed file: each line is read as it is written.
  ConversionReport report;
  ConvertOptions options;
  options.target = Target::kPlain;
  const std::u16string out =
      ConvertSubtitleText(Srt({"سلام.", ".خداحافظ", "...و بعد"}), options, "mixed.srt", report);
  EXPECT_NE(out.find(u"سلام."), std::u16string::npos);
  EXPECT_NE(out.find(u"خداحافظ."), std::u16string::npos);
  // The line that reads both ways follows the file, which is found plain below, and keeps its dots
  // in front.
  EXPECT_NE(out.find(u"...و بعد"), std::u16string::npos);
  EXPECT_EQ(report.found.kind, TextKind::kPlain);
  // Only ".خداحافظ" is rewritten, its full stop going to the end; the other two are already as
  // plain text has them.
  EXPECT_EQ(report.changedLines, 1u);
}

// --- The corpus --------------------------------------------------------------------------

std::vector<std::pair<std::string, std::u16string>> Corpus() {
  std::vector<std::pair<std::string, std::u16string>> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, and the callers skip on the empty list.
  for (const auto& entry : std::filesystem::directory_iterator(testing::CorpusDir(), ec)) {
    if (entry.path().extension() != ".srt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    SourceDecoding decoding;
    files.emplace_back(entry.path().filename().string(),
                       DecodeSubtitleText(bytes, entry.path().string(), decoding));
  }
  // Directory order is unspecified; sorting by name keeps the order of messages the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Target is the one option set and the name is fixed, so two results can differ only through their
// text or target.
std::u16string To(std::u16string_view text, Target target) {
  ConvertOptions options;
  options.target = target;
  ConversionReport report;
  return ConvertSubtitleText(text, options, "corpus", report);
}

TEST(Kinds, EveryTargetOfTheCorpusIsReadAsItsKind) {
  const auto files = Corpus();
  if (files.empty()) GTEST_SKIP() << "no corpus at " << testing::CorpusDir();
  // Each starts at the far end of its range, so the first file measured replaces it.
  double plainMost = 0, traditionalLeast = 1;
  for (const auto& [name, text] : files) {
    for (const auto& [target, targetName] : kTargetNames) {
      ConvertOptions options;
      options.target = target;
      const KindReading found = ReadTextKind(To(text, target));
      EXPECT_EQ(found.kind, KindWritten(options)) << name << " for " << targetName;
      // Three traditional lines out of four right-to-left ones give 0.75. The floor of 1 avoids
      // dividing by zero when a file has no such lines, and its share is then 0.
      const double traditionalShare = double(found.Lines(TextKind::kTraditional)) /
                                      double(std::max<std::size_t>(1, found.rtlLines));
      if (target == Target::kPlain) plainMost = std::max(plainMost, traditionalShare);
      if (target == Target::kTraditional) {
        traditionalLeast = std::min(traditionalLeast, traditionalShare);
      }
    }
  }
  // These shares are only printed; the test itself requires just the kind.
  std::printf(
      "lines read as traditional: at most %.1f%% of a plain file, at least %.1f%% of a "
      "traditional one\n",
      100 * plainMost, 100 * traditionalLeast);
}

TEST(Kinds, EveryPairOfTargetsRoundTrips) {
  const auto files = Corpus();
  if (files.empty()) GTEST_SKIP() << "no corpus at " << testing::CorpusDir();
  for (const auto& [name, text] : files) {
    for (const auto& [a, aName] : kTargetNames) {
      const std::u16string first = To(text, a);
      for (const auto& [b, bName] : kTargetNames) {
        // A TV file keeps the letters and digits its options wrote, not the ones typed.
        if (a == Target::kTv) continue;
        // Going straight to b must equal going by way of a. Where a and b are the same target,
        // this checks that converting a second time changes nothing.
        const std::u16string direct = To(text, b);
        const std::u16string through = To(first, b);
        // Traditional text has no marks: those typed inside a line are not kept.
        const bool marksLost = a == Target::kTraditional;
        // When a is traditional, marks are taken out of both sides before comparing, since direct
        // may still hold typed ones that through has lost. For the other sources the texts must
        // match exactly.
        EXPECT_TRUE(marksLost ? WithoutMarks(direct) == WithoutMarks(through) : direct == through)
            << name << ": " << aName << " then " << bName;
      }
    }
  }
}

}  // namespace
}  // namespace velorin
