// SPDX-License-Identifier: MIT
// The single-byte code pages of right-to-left subtitles, and which of them a file's bytes are
// written in when nothing says so.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

enum class CodePage {
  kWindows1256,  // Arabic and Persian
  kWindows1255,  // Hebrew, with points
  kIso8859_8,    // Hebrew, letters only
};

// Decodes every byte in `page` through the C library's iconv: one code unit per byte; a byte the
// page does not define becomes U+FFFD. Throws ConversionFailure (kCodePageUnavailable) when the C
// library lacks the page.
std::u16string DecodeCodePage(std::string_view bytes, CodePage page);

// How plausible a single-byte reading is. A word is a run of letters and combining marks (ASCII
// letters included) with at least one character above U+007F; it is implausible when it mixes
// the letters of two scripts (Arabic, Hebrew, Latin), or holds a combining mark that follows no
// letter of its own script. Every byte the page does not define, and every C1 control, counts as
// one implausible word of its own. The words that are not implausible are counted by script:
// right-to-left (Arabic or Hebrew letters) or Latin (ASCII letters with accented ones).
struct CodePageReading {
  std::size_t words = 0;
  std::size_t implausible = 0;
  std::size_t rightToLeft = 0;
  std::size_t latin = 0;
};
CodePageReading ReadingOf(std::u16string_view decoded) noexcept;

// A reading is plausible when at most one word in ten is implausible and its Latin words with
// accented letters are fewer than its right-to-left words (or there are none). French, German,
// Spanish or Portuguese text in Latin-1 read as Windows-1256 keeps most of its accented letters
// (à â ç è é ê î ô ù û ü are in that page too) and turns the rest into Arabic letters inside Latin
// words: a plausible word count, but a text of Latin words, not a right-to-left subtitle. In
// right-to-left subtitles accented Latin words are a handful in a thousand; in Latin text
// nearly every word with a byte above 0x7F is one.
constexpr bool IsPlausible(const CodePageReading& reading) noexcept {
  return 10 * reading.implausible <= reading.words &&
         (reading.latin == 0 || reading.latin < reading.rightToLeft);
}

// The code page that reads `bytes` as plausible text: of the plausible readings, the one with
// the fewest implausible words, Windows-1256 before Windows-1255 before ISO-8859-8 on a tie;
// nullopt when no reading is plausible. Hebrew read as Windows-1256 gives Latin accented
// letters (à é î ù ...) inside Arabic words and vowel signs after them; Arabic read as a
// Hebrew page gives points with no letter before them and bytes the page lacks.
std::optional<CodePage> PlausibleCodePage(std::string_view bytes);

}  // namespace velorin
