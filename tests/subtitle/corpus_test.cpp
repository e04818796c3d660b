// SPDX-License-Identifier: MIT
// Every real subtitle of the shared corpus converts in all three modes with its cue structure
// intact. The corpus is read where it lies and is never part of the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "corpus_dir.h"
#include "test_files.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/source_lines.h"
#include "velorin/subtitle/time_line.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

using testing::CorpusDir;

struct Cue {
  std::u16string timing;
  std::size_t textLines;
};

bool IsBlank(std::u16string_view line) {
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return c <= u' '; });
}

// The cues the walk accepts: a timing line met outside a cue's text starts one, and its text
// runs to the next blank line.
std::vector<Cue> AcceptedCues(std::u16string_view text) {
  std::vector<Cue> cues;
  bool inText = false;
  for (SourceLines lines(text); !lines.AtEnd(); lines.Consume()) {
    const auto line = lines.Head();
    if (inText && !IsBlank(line)) {
      ++cues.back().textLines;
    } else if (inText) {
      inText = false;
    } else if (IsTimeLine(line)) {
      cues.push_back({std::u16string(line), 0});
      inText = true;
    }
  }
  return cues;
}

std::vector<std::u16string> OutputLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string_view::npos;
       start = end + 2) {
    lines.emplace_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "output must end with CR LF";
  return lines;
}

// The output text of a conversion, decoded from the encoding its options chose.
std::u16string DecodeOutput(std::string_view out, const ConvertOptions& options) {
  const OutputEncoding encoding = OutputEncodingOf(options);
  const std::string_view mark = ByteOrderMark(encoding);
  EXPECT_EQ(out.substr(0, mark.size()), mark);
  out.remove_prefix(std::min(mark.size(), out.size()));
  switch (encoding) {
    case OutputEncoding::kWindows1256:
      return AnsiTo1256(out);
    case OutputEncoding::kUtf16Le:
      return DecodeUtf16(out, std::endian::little);
    case OutputEncoding::kUtf8Bom:
    case OutputEncoding::kUtf8: {
      std::u16string text;
      EXPECT_EQ(DecodeUtf8(out, text), std::string_view::npos);
      return text;
    }
  }
  return {};
}

// Converts `bytes` with `options` and checks that every accepted cue comes out numbered, with
// its timing line, its text lines and its separator.
void ExpectCuesKept(const std::string& bytes, const std::vector<Cue>& cues,
                    const ConvertOptions& options, const std::string& name) {
  const std::string out = ConvertSubtitleBytes(bytes, options, name);
  const std::vector<std::u16string> lines = OutputLines(DecodeOutput(out, options));
  std::size_t at = 0;
  for (std::size_t k = 0; k < cues.size(); ++k) {
    ASSERT_LT(at + 2 + cues[k].textLines, lines.size());
    const std::string number = std::to_string(k + 1);
    ASSERT_EQ(lines[at], std::u16string(number.begin(), number.end()));
    ASSERT_EQ(lines[at + 1], cues[k].timing);
    at += 2 + cues[k].textLines;
    ASSERT_EQ(lines[at], u"") << "cue " << k + 1 << " lost its separator";
    ++at;
  }
  EXPECT_EQ(at, lines.size());
}

const char* ModeName(const ConvertOptions& options) {
  return options.chkJustReverse ? " reverse" : options.chkReverse ? " full" : " shape";
}

TEST(Corpus, EveryFileConvertsInEveryModeWithItsCues) {
  const fs::path dir = CorpusDir();
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".srt") continue;
    ++files;
    const std::string bytes = testing::ReadBytes(entry.path());
    const std::vector<Cue> cues = AcceptedCues(DecodeSubtitleText(bytes, "corpus"));
    ASSERT_FALSE(cues.empty()) << entry.path();
    const ConvertOptions modes[] = {{}, {.chkReverse = false}, {.chkJustReverse = true}};
    for (const ConvertOptions& options : modes) {
      SCOPED_TRACE(entry.path().string() + ModeName(options));
      ExpectCuesKept(bytes, cues, options, entry.path().string());
    }
  }
  EXPECT_GT(files, 0);
}

// Every value of every device option, one at a time, in all three modes.
TEST(Corpus, EveryFileConvertsWithEveryOptionValue) {
  const fs::path dir = CorpusDir();
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  struct Variant {
    const char* name;
    ConvertOptions options;
  };
  std::vector<Variant> variants;
  for (const auto& [encoding, name] : kEncodingNames) {
    variants.push_back({name.data(), {.encoding = encoding, .reverseOnlyWindows1256 = false}});
  }
  for (const auto& [letters, name] : kLetterNames)
    variants.push_back({name.data(), {.letters = letters}});
  for (const auto& [digits, name] : kDigitNames)
    variants.push_back({name.data(), {.digits = digits}});
  for (const auto& [lamAlef, name] : kLamAlefNames)
    variants.push_back({name.data(), {.lamAlef = lamAlef}});
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".srt") continue;
    ++files;
    const std::string bytes = testing::ReadBytes(entry.path());
    const std::vector<Cue> cues = AcceptedCues(DecodeSubtitleText(bytes, "corpus"));
    for (Variant variant : variants) {
      for (const auto& [reverse, justReverse] :
           {std::pair{true, false}, {false, false}, {false, true}}) {
        variant.options.chkReverse = reverse;
        variant.options.chkJustReverse = justReverse;
        SCOPED_TRACE(entry.path().string() + ModeName(variant.options) + " " + variant.name);
        ExpectCuesKept(bytes, cues, variant.options, entry.path().string());
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace velorin
