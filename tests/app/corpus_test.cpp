// Every real subtitle of the shared corpus converts in all three modes with its cue structure
// intact. The corpus is read where it lies and is never part of the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "velorin/app/convert_subtitle.h"
#include "velorin/app/cp1256.h"
#include "velorin/app/source_file.h"
#include "velorin/app/source_lines.h"
#include "velorin/app/time_line.h"
#include "velorin/app/utf.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

// The environment variable overrides the path compiled in; an empty value counts as unset.
fs::path CorpusDir() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  return env != nullptr && *env != '\0' ? fs::path(env) : fs::path(VELORIN_CORPUS_DIR);
}

// A cue whose timing line is followed directly by a blank line has zero text lines.
struct Cue {
  std::u16string timing;
  std::size_t textLines;
};

// An empty line is blank too, since all_of holds for an empty range. Control characters count as
// blank, but a no-break space (U+00A0) does not.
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
    // Testing inText first makes a timing line inside a cue's text count as text, not as a new
    // cue. Lines outside a cue, such as its number, are passed over.
    if (inText && !IsBlank(line)) {
      ++cues.back().textLines;
    } else if (inText) {
      inText = false;
    } else if (IsTimeLine(line)) {
      // The line is copied so that the cue does not depend on the text after the function returns.
      cues.push_back({std::u16string(line), 0});
      inText = true;
    }
  }
  return cues;
}

std::vector<std::u16string> OutputLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  // Only CR LF splits lines, so a lone CR or LF stays inside its line. For "a\r\n\r\n" start moves
  // from 0 to 3 to 5, giving "a" and "", and 5 equals the size.
  for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string_view::npos;
       start = end + 2) {
    lines.emplace_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "output must end with CR LF";
  return lines;
}

TEST(Corpus, EveryFileConvertsInEveryModeWithItsCues) {
  const fs::path dir = CorpusDir();
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // This comparison is case-sensitive, so files ending in .SRT are passed over.
    if (entry.path().extension() != ".srt") continue;
    ++files;
    const std::string bytes = testing::ReadBytes(entry.path());
    const std::vector<Cue> cues = AcceptedCues(DecodeSubtitleText(bytes, "corpus"));
    ASSERT_FALSE(cues.empty()) << entry.path();
    const ConvertOptions modes[] = {{}, {.chkReverse = false}, {.chkJustReverse = true}};
    for (const ConvertOptions& options : modes) {
      SCOPED_TRACE(entry.path().string() + (options.chkJustReverse ? " reverse"
                                            : options.chkReverse   ? " full"
                                                                   : " shape"));
      const std::string out = ConvertSubtitleBytes(bytes, options, entry.path().string());
      std::u16string text;
      if (options.chkJustReverse) {
        text = AnsiTo1256(out);
      } else {
        // The ASSERT also guards the substr(2) below, which would throw on output shorter than the
        // mark.
        ASSERT_EQ(out.substr(0, 2), "\xFF\xFE");
        text = DecodeUtf16(std::string_view(out).substr(2), std::endian::little);
      }
      const std::vector<std::u16string> lines = OutputLines(text);
      std::size_t at = 0;
      for (std::size_t k = 0; k < cues.size(); ++k) {
        // This index is the cue's separator, the last line read for it. A cue with two text lines
        // starting at 0 has its separator at 4, and the next cue starts at 5.
        ASSERT_LT(at + 2 + cues[k].textLines, lines.size());
        const std::string number = std::to_string(k + 1);
        // Output cues are numbered from 1 in order, whatever numbers the source had.
        ASSERT_EQ(lines[at], std::u16string(number.begin(), number.end()));
        ASSERT_EQ(lines[at + 1], cues[k].timing);
        at += 2 + cues[k].textLines;
        ASSERT_EQ(lines[at], u"") << "cue " << k + 1 << " lost its separator";
        ++at;
      }
      EXPECT_EQ(at, lines.size());
    }
  }
  // A corpus folder without matching files must fail, or the test would pass having checked
  // nothing.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace velorin
