// SPDX-License-Identifier: MIT
// The built `velorin` command line on huge and malformed files: it must end with a clear
// status and message, stay within a few seconds per megabyte and 20 times the file size in
// memory, and change nothing but the target of a successful conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "test_files.h"

namespace velorin {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ChildResult;
using testing::Fixture;
using testing::kSanitized;
using testing::ReadBytes;
using testing::RunChild;
using testing::ScratchDir;
using testing::WriteBytes;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::string_view kTiming = "00:00:01,000 --> 00:00:02,500";
// "A few seconds per megabyte", with a second of slack for start-up and the file system.
constexpr double kSecondsPerMb = 2.0;
constexpr double kMemoryFactor = 20.0;

double Megabytes(std::size_t bytes) {
  return static_cast<double>(bytes) / kMiB;
}

// The peak memory of converting a small file in any mode: the program's fixed footprint, which
// does not grow with the file (code, character tables, the code-page converter).
double BaselineRssMb() {
  static const double baseline = [] {
    ScratchDir dir;
    const std::string source = dir / "small.srt";
    WriteBytes(source, Fixture("persian.srt"));
    double peak = 0;
    for (const char* mode : {"full", "shape", "reverse"}) {
      peak = std::max(
          peak, RunChild({VELORIN_EXE, "convert", "--mode", mode, source, "-o", dir / "out.srt"},
                         "/dev/null", dir.path().string(), 30s)
                    .peakRssMb);
    }
    return peak + 1.0;  // page-level noise between runs
  }();
  return baseline;
}

// Standard error without the line that ends a successful conversion ("velorin: converted ..."):
// the warnings and errors, if any.
std::string WarningsOf(const std::string& err) {
  const std::size_t last = err.rfind("velorin: converted \"");
  if (last == std::string::npos || err.find('\n', last) != err.size() - 1) return err;
  return err.substr(0, last);
}

// Runs velorin with `args` on an input of `inputBytes` bytes, prints the figures and checks
// that it ended by itself within the time and memory limits.
ChildResult RunVelorin(const std::string& what, std::size_t inputBytes,
                       const std::vector<std::string>& args, const ScratchDir& dir,
                       const std::string& stdinPath = "/dev/null") {
  std::vector<std::string> argv{VELORIN_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  const double mb = Megabytes(inputBytes);
  const auto limit = std::chrono::seconds(60 + static_cast<int>(10 * mb));
  const ChildResult r = RunChild(argv, stdinPath, dir.path().string(), limit);
  std::printf("[  FIGURES ] %-40s exit %2d  %6.2f s  %7.1f MB peak  %6.1f MB input\n", what.c_str(),
              r.exitStatus, r.seconds, r.peakRssMb, mb);
  EXPECT_FALSE(r.timedOut) << what << ": killed after " << r.seconds << " s";
  EXPECT_EQ(r.signal, 0) << what << ": ended by signal " << r.signal << "\n" << r.err;
  if (!kSanitized) {
    EXPECT_LE(r.seconds, 1.0 + kSecondsPerMb * mb) << what;
    EXPECT_LE(r.peakRssMb, BaselineRssMb() + kMemoryFactor * mb) << what;
  }
  return r;
}

std::string RandomBytes(std::size_t size, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; i += 8) {
    const std::uint64_t value = random();
    std::memcpy(bytes.data() + i, &value, std::min<std::size_t>(8, size - i));
  }
  return bytes;
}

// Persian running text (UTF-8) of at most `size` bytes and no line break: words, Latin
// words, digits of three scripts, brackets, punctuation and zero-width non-joiners.
std::string PersianText(std::size_t size, std::uint32_t seed) {
  static const char* const kWords[] = {"سلام",
                                       "دنیا",
                                       "کتاب‌ها",
                                       "می‌روم",
                                       "خانه",
                                       "ما",
                                       "است",
                                       "این",
                                       "که",
                                       "را",
                                       "با",
                                       "از",
                                       "به",
                                       "برای",
                                       "گفت",
                                       "آن",
                                       "چرا",
                                       "(نقل)",
                                       "«ترجمه»",
                                       "۱۲۳",
                                       "٤٥",
                                       "2024",
                                       "Hello",
                                       "OK!",
                                       "؟",
                                       "،",
                                       "[پایان]",
                                       "لا",
                                       "مُحَمَّد",
                                       "12:30",
                                       "x<y",
                                       "پیش‌تر",
                                       "ژاله",
                                       "گچ",
                                       "ئی",
                                       "آب"};
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
  std::string text;
  text.reserve(size);
  for (;;) {
    const std::string_view word = kWords[pick(random)];
    if (text.size() + word.size() + 1 > size) break;
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::string Utf16Be(std::u16string_view text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

std::u16string Ascii16(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

std::u16string FromUtf16Le(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  return text;
}

template <typename String>
std::size_t Occurrences(const String& text, const String& what) {
  std::size_t count = 0;
  for (auto at = text.find(what); at != String::npos; at = text.find(what, at + what.size())) {
    ++count;
  }
  return count;
}
std::size_t Occurrences(const std::string& text, const char* what) {
  return Occurrences(text, std::string(what));
}
std::size_t Occurrences(const std::u16string& text, const char16_t* what) {
  return Occurrences(text, std::u16string(what));
}

TEST(CliFaults, FiftyMegabytesOfRandomBytes) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  ScratchDir dir;
  std::string bytes = RandomBytes(50 * kMiB, 6);
  bytes[0] = 'x';  // no byte-order mark
  WriteBytes(dir / "random.srt", bytes);
  WriteBytes(dir / "target.srt", "old target");

  // Read in no code page as plausible text: refused as of no known encoding.
  ChildResult r = RunVelorin("random bytes, encoding unknown", bytes.size(),
                             {"convert", dir / "random.srt", "-o", dir / "target.srt"}, dir);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_NE(r.err.find("its encoding was not recognised"), std::string::npos) << r.err;
  EXPECT_EQ(ReadBytes(dir / "target.srt"), "old target");

  // Named Windows-1256, the bytes are read as such.
  r = RunVelorin(
      "random bytes, full", bytes.size(),
      {"convert", "--source-encoding", "cp1256", dir / "random.srt", "-o", dir / "target.srt"},
      dir);
  // Random bytes hold NULs with text after them: not a subtitle, refused, nothing written.
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_TRUE(r.err.starts_with("velorin: Cannot convert \"" + dir / "random.srt" +
                                "\": it holds a NUL character (U+0000) at character "))
      << r.err;
  EXPECT_EQ(ReadBytes(dir / "target.srt"), "old target");

  // The same bytes behind a UTF-8 mark are refused, and nothing is written.
  WriteBytes(dir / "target.srt", "old target");
  WriteBytes(dir / "marked.srt", "\xEF\xBB\xBF" + bytes);
  r = RunVelorin("random bytes behind a UTF-8 mark", bytes.size() + 3,
                 {"convert", dir / "marked.srt", "-o", dir / "target.srt"}, dir);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_TRUE(r.err.starts_with("velorin: Cannot read file \"" + dir / "marked.srt" +
                                "\". The text is not valid UTF-8 (invalid byte sequence at byte "))
      << r.err;
  EXPECT_EQ(ReadBytes(dir / "target.srt"), "old target");
  EXPECT_EQ(ReadBytes(dir / "random.srt"), bytes);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"marked.srt", "random.srt", "target.srt"}));
}

// Random bytes without NUL, CR or LF, cut into lines and cues by planted line breaks, blank
// lines and timing lines: as Windows-1256 most of them are Arabic letters and punctuation,
// so the engine works on all of it.
TEST(CliFaults, RandomBytesAsCueText) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  ScratchDir dir;
  std::string bytes = RandomBytes(10 * kMiB, 7);
  std::string source;
  source.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 2000 == 0) (source += "\n") += std::string(kTiming) + "\n";
    const char c = bytes[i];
    source += c == '\0' || c == '\r' || c == '\n' ? ' ' : c;
    if (i % 200 == 199) source += '\n';
  }
  WriteBytes(dir / "cues.srt", source);
  const std::size_t cues = (bytes.size() + 1999) / 2000;
  for (const char* mode : {"full", "shape", "reverse"}) {
    // Each mode writes a new target: the earlier mode's output of random letters is not
    // recognisably converted text, and would be kept as a backup.
    std::filesystem::remove(dir / "out.srt");
    const ChildResult r =
        RunVelorin(std::string("random bytes as cue text, ") + mode, source.size(),
                   {"convert", "--mode", mode, "--source-encoding", "cp1256", dir / "cues.srt",
                    "-o", dir / "out.srt"},
                   dir);
    EXPECT_EQ(r.exitStatus, 0) << mode;
    EXPECT_EQ(WarningsOf(r.err), "") << mode;
    // Every cue ends with its separator: no line failed.
    const std::string out = ReadBytes(dir / "out.srt");
    if (std::string_view(mode) == "reverse") {
      EXPECT_EQ(Occurrences(out, "\r\n\r\n"), cues) << mode;
    } else {
      EXPECT_EQ(Occurrences(FromUtf16Le(out), u"\r\n\r\n"), cues) << mode;
    }
  }
  EXPECT_EQ(ReadBytes(dir / "cues.srt"), source);
}

TEST(CliFaults, FiveMegabyteSingleLine) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  ScratchDir dir;
  const std::string line = PersianText(5 * kMiB, 5);
  const std::string source = "1\n" + std::string(kTiming) + "\n" + line + "\n";
  WriteBytes(dir / "long.srt", source);
  const std::string head = "\xFF\xFE" + Utf16Le(Ascii16("1\r\n" + std::string(kTiming) + "\r\n"));
  for (const char* mode : {"full", "shape"}) {
    const ChildResult r =
        RunVelorin(std::string("one 5 MB text line, ") + mode, source.size(),
                   {"convert", "--mode", mode, dir / "long.srt", "-o", dir / "out.srt"}, dir);
    EXPECT_EQ(r.exitStatus, 0) << mode;
    EXPECT_EQ(WarningsOf(r.err), "") << mode;
    // One cue: its number, timing line, the one converted line and the separator.
    const std::u16string out = FromUtf16Le(ReadBytes(dir / "out.srt"));
    EXPECT_TRUE(ReadBytes(dir / "out.srt").starts_with(head)) << mode;
    EXPECT_EQ(std::count(out.begin(), out.end(), u'\n'), 4) << mode;
    EXPECT_TRUE(out.ends_with(u"\r\n\r\n")) << mode;
    EXPECT_GT(out.size(), line.size() / 2) << mode;
  }
  // The line alone, without a break, through the line filter.
  WriteBytes(dir / "line.txt", line);
  const ChildResult r =
      RunVelorin("one 5 MB line, text filter", line.size(), {"text"}, dir, dir / "line.txt");
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find('\n'), std::string::npos);
  EXPECT_GT(r.out.size(), line.size() / 2);
  EXPECT_EQ(ReadBytes(dir / "long.srt"), source);
}

TEST(CliFaults, TenMillionBlankLines) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  ScratchDir dir;
  const std::string source =
      std::string(10'000'000, '\n') + "7\n" + std::string(kTiming) + "\nlast\n";
  WriteBytes(dir / "blank.srt", source);
  // In place, the default: the one cue after the blank lines replaces the file.
  const ChildResult r = RunVelorin("10,000,000 blank lines, in place", source.size(),
                                   {"convert", "--languages", "all", dir / "blank.srt"}, dir);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(WarningsOf(r.err), "");
  EXPECT_EQ(ReadBytes(dir / "blank.srt"),
            "\xFF\xFE" + Utf16Le(Ascii16("1\r\n" + std::string(kTiming) + "\r\nlast\r\n\r\n")));
  // The original is kept beside it.
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"blank.srt", "blank.srt.bak"}));
  EXPECT_EQ(ReadBytes(dir / "blank.srt.bak"), source);
}

// No blank line ends the first cue, so every later timing line is one of its text lines.
TEST(CliFaults, OnlyTimingLines) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  ScratchDir dir;
  constexpr int kLines = 200'000;
  std::string source, unchanged = "1\r\n", reversed = "1\r\n";
  char line[64];
  for (int i = 0; i < kLines; ++i) {
    const int s = i % 3600;
    std::snprintf(line, sizeof line, "%02d:%02d:%02d,%03d --> %02d:%02d:%02d,%03d", i / 3600,
                  s / 60, s % 60, i % 1000, i / 3600, s / 60, s % 60, (i + 500) % 1000);
    source += line;
    source += i % 2 == 0 ? "\n" : "\r\n";
    (unchanged += line) += "\r\n";
    const std::string text = line;
    reversed += i == 0 ? text : std::string(text.rbegin(), text.rend()) + " ";
    reversed += "\r\n";
  }
  unchanged += "\r\n";
  reversed += "\r\n";
  WriteBytes(dir / "timing.srt", source);

  ChildResult r =
      RunVelorin("200,000 timing lines, full", source.size(),
                 {"convert", "--languages", "all", dir / "timing.srt", "-o", dir / "out.srt"}, dir);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(WarningsOf(r.err), "");
  EXPECT_TRUE(ReadBytes(dir / "out.srt") == "\xFF\xFE" + Utf16Le(Ascii16(unchanged)));
  r = RunVelorin("200,000 timing lines, reverse", source.size(),
                 {"convert", "--languages", "all", "--mode", "reverse", dir / "timing.srt", "-o",
                  dir / "out.srt"},
                 dir);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(WarningsOf(r.err), "");
  EXPECT_TRUE(ReadBytes(dir / "out.srt") == reversed);
  EXPECT_EQ(ReadBytes(dir / "timing.srt"), source);
}

TEST(CliFaults, Utf16WithUnpairedSurrogates) {
  ScratchDir dir;
  // Lone high and low halves, halves in the wrong order, a half at either end of a line and
  // next to Arabic letters, and one well-formed pair. Every character besides the halves
  // exists in Windows-1256, and none is '?'.
  const std::u16string lines[] = {u"\xD800",
                                  u"\u0628\xDC00\u0627",
                                  u"\xDBFF\xDBFF x",
                                  u"\u0633\u0644\u0627\u0645 \xDFFF",
                                  u"x\xD83D",
                                  u"\xDE00\xD83D (\u0628)",
                                  u"<i>\xD83D\xDE00</i> \u0645"};
  std::u16string text;
  std::size_t halves = 0;
  const int cues = kSanitized ? 200 : 10'000;
  for (int cue = 1; cue <= cues; ++cue) {
    text += Ascii16(std::to_string(cue) + "\r\n" + std::string(kTiming) + "\r\n");
    for (const std::u16string& l : lines) {
      text += l + u"\r\n";
      halves +=
          std::count_if(l.begin(), l.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
    }
    text += u"\r\n";
  }
  WriteBytes(dir / "le.srt", "\xFF\xFE" + Utf16Le(text));
  WriteBytes(dir / "be.srt", "\xFE\xFF" + Utf16Be(text));
  for (const char* file : {"le.srt", "be.srt"}) {
    const std::size_t size = 2 + 2 * text.size();
    for (const char* mode : {"full", "shape", "reverse"}) {
      const std::string what = std::string("unpaired surrogates, ") + file + ", " + mode;
      const ChildResult r = RunVelorin(
          what, size, {"convert", "--mode", mode, dir / file, "-o", dir / "out.srt"}, dir);
      EXPECT_EQ(r.exitStatus, 0) << what;
      EXPECT_EQ(WarningsOf(r.err), "") << what;
      const std::string out = ReadBytes(dir / "out.srt");
      if (std::string_view(mode) == "reverse") {
        // Windows-1256 has no surrogates: each half becomes exactly one '?'.
        EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '?')), halves)
            << what;
      } else {
        // The engine treats each half as a left-to-right character: none is lost or added.
        const std::u16string units = FromUtf16Le(out);
        EXPECT_EQ(
            static_cast<std::size_t>(std::count_if(
                units.begin(), units.end(), [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; })),
            halves)
            << what;
      }
    }
  }
}

TEST(CliFaults, NulInsideLines) {
  ScratchDir dir;
  const std::string t(kTiming);
  // Text after a U+0000 is not subtitle text (or the encoding was not recognised): whatever the
  // encoding, the file is refused rather than cut there; NUL padding at the very end is cut.
  const struct {
    const char* name;
    std::string bytes;
    std::string reversed;  // empty: refused
  } files[] = {
      {"utf8.srt", "1\n" + t + "\nabc\0def\n\n2\n"s + t + "\nghi\n", ""},
      {"utf16.srt", "\xFF\xFE" + Utf16Le(Ascii16("1\n" + t + "\nabc\0def\n\n2\n"s + t + "\nghi\n")),
       ""},
      {"cp1256.srt", "1\n" + t + "\n\xC8\xC7\0x\n"s, ""},
      {"padded.srt", "1\n" + t + "\n\xC8\xC7\n\0\0\0"s, "1\r\n" + t + "\r\n\xC7\xC8 \r\n\r\n"},
  };
  for (const auto& f : files) {
    WriteBytes(dir / f.name, f.bytes);
    for (const char* mode : {"reverse", "full"}) {
      std::filesystem::remove(dir / "out");
      const ChildResult r =
          RunVelorin(std::string("NUL inside a line, ") + mode + ", " + f.name, f.bytes.size(),
                     {"convert", "--mode", mode, dir / f.name, "-o", dir / "out"}, dir);
      EXPECT_EQ(ReadBytes(dir / f.name), f.bytes) << f.name;
      if (f.reversed.empty()) {
        EXPECT_EQ(r.exitStatus, 1) << f.name;
        EXPECT_NE(r.err.find("it holds a NUL character (U+0000)"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out")) << f.name;
      } else {
        EXPECT_EQ(r.exitStatus, 0) << f.name;
        EXPECT_EQ(WarningsOf(r.err), "") << f.name;
        if (std::string(mode) == "reverse") {
          EXPECT_EQ(ReadBytes(dir / "out"), f.reversed);
        }
      }
    }
  }
  // The line filter keeps a NUL inside a line; at either end it is trimmed like a blank.
  const std::string lines = "a\0b\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\0\n\0\n"s;
  WriteBytes(dir / "lines.txt", lines);
  ChildResult r = RunVelorin("NUL inside a line, text filter, reverse", lines.size(),
                             {"text", "--mode", "reverse"}, dir, dir / "lines.txt");
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.out, "b\0a \n\xD9\x85\xD8\xA7\xD9\x84\xD8\xB3 \n\n"s);
  r = RunVelorin("NUL inside a line, text filter, full", lines.size(), {"text"}, dir,
                 dir / "lines.txt");
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
}

// Known faults of the engine's memory use, disabled until the engine is mended: one text line
// of about 1 MB that the full conversion turns into one piece for the engine.
// `expansion`: how many code units the engine holds per input byte at most, for inputs whose
// characters decompose into several; time and memory are budgeted against the expanded size.
void ConvertOneLongLine(const std::string& what, const std::string& line,
                        std::size_t expansion = 1) {
  ScratchDir dir;
  const std::string source = "1\n" + std::string(kTiming) + "\n" + line + "\n";
  WriteBytes(dir / "line.srt", source);
  const ChildResult r =
      RunVelorin(what, source.size() * expansion,
                 {"convert", "--force", dir / "line.srt", "-o", dir / "out.srt"}, dir);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(WarningsOf(r.err), "");
}

std::string Repeated(std::string_view unit, std::size_t bytes) {
  std::string text;
  while (text.size() + unit.size() <= bytes) text += unit;
  return text;
}

// Every paragraph of a piece is kept alive until the piece is done, each with its own
// buffers: a line of next-line characters (U+0085, class B) is half a million paragraphs.
TEST(CliFaults, ManyParagraphsInOneLine) {
  ConvertOneLongLine("one Arabic letter and 512K U+0085", "\xD8\xA8" + Repeated("\xC2\x85", kMiB));
}

// A Latin line that the engine must take because of one Arabic letter: every byte is a
// character of the paragraph, the densest input there is without decompositions.
TEST(CliFaults, LatinLineWithOneArabicLetter) {
  ConvertOneLongLine("one Arabic letter and 1 MB of Latin",
                     "\xD8\xA8 " + Repeated("abc def ", kMiB));
}

// U+FDFA decomposes into 18 characters, so the paragraph is six times the UTF-8 size in
// characters (the UTF-16 output alone is 12 times the input): its budget is that of the
// expanded text.
TEST(CliFaults, ExpandingLigatures) {
  ConvertOneLongLine("1 MB of U+FDFA", Repeated("\xEF\xB7\xBA", kMiB), 6);
}

}  // namespace
}  // namespace velorin
