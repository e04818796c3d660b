// SPDX-License-Identifier: MIT
#include "velorin/subtitle/code_pages.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>

#include "velorin/subtitle/failure.h"

namespace velorin {
namespace {

using PageTable = std::array<char16_t, 256>;

const char* IconvName(CodePage page) noexcept {
  switch (page) {
    case CodePage::kWindows1256:
      return "CP1256";
    case CodePage::kWindows1255:
      return "CP1255";
    case CodePage::kIso8859_8:
      return "ISO-8859-8";
  }
  return "";
}

// The 256 characters of `page` in byte order. iconv answers once per byte and call; the bulk of
// the work is a lookup.
PageTable TableOf(CodePage page) {
  constexpr const char* kNativeUtf16 =
      std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
  const iconv_t cd = iconv_open(kNativeUtf16, IconvName(page));
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw ConversionFailure(Fact(FailureKind::kCodePageUnavailable, {}).Because(errno));
  }
  PageTable table{};
  for (int b = 0; b < 256; ++b) {
    char byte = static_cast<char>(b);
    char* in = &byte;
    std::size_t inLeft = 1;
    char* out = reinterpret_cast<char*>(&table[b]);
    std::size_t outLeft = sizeof(char16_t);
    const bool failed = iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    // Windows-1255 holds a letter back in case a point follows: flush it.
    if (!failed && outLeft != 0) iconv(cd, nullptr, nullptr, &out, &outLeft);
    if (failed || outLeft != 0) table[b] = u'\uFFFD';
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  }
  iconv_close(cd);
  return table;
}

enum class Script : unsigned char { kNone, kLatin, kArabic, kHebrew };

struct CharClass {
  Script script = Script::kNone;  // kNone: not part of a word
  bool mark = false;              // a combining mark of `script`
  bool wordPart = false;          // a letter, a mark, or a joiner inside a word
  bool undefined = false;         // U+FFFD or a C1 control
};

constexpr bool IsAsciiLetter(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

CharClass ClassOf(char16_t c) noexcept {
  if (c < 0x80) {
    return IsAsciiLetter(c) ? CharClass{Script::kLatin, false, true, false} : CharClass{};
  }
  if (c <= 0x9F || c == 0xFFFD) return {Script::kNone, false, false, true};
  // Latin-1 letters and the Latin letters of the Windows pages (Œ œ Š š Ÿ Ž ž ƒ).
  if ((c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) return {Script::kLatin, false, true};
  if (c >= 0x064B && c <= 0x0652) return {Script::kArabic, true, true};
  if (c == 0x0670) return {Script::kArabic, true, true};
  if (c >= 0x0621 && c <= 0x06FF && c != 0x060C && c != 0x061B && c != 0x061F &&
      !(c >= 0x0660 && c <= 0x066D) && !(c >= 0x06F0 && c <= 0x06F9) && c != 0x06D4) {
    return {Script::kArabic, false, true};
  }
  if (c >= 0x0591 && c <= 0x05C7 && c != 0x05BE && c != 0x05C0 && c != 0x05C3 && c != 0x05C6) {
    return {Script::kHebrew, true, true};
  }
  if ((c >= 0x05D0 && c <= 0x05EA) || (c >= 0x05F0 && c <= 0x05F2)) {
    return {Script::kHebrew, false, true};
  }
  // Joiners and marks of direction continue a word without belonging to a script.
  if (c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F) return {Script::kNone, false, true};
  return {};
}

}  // namespace

std::u16string DecodeCodePage(std::string_view bytes, CodePage page) {
  if (bytes.empty()) return {};
  const PageTable table = TableOf(page);
  std::u16string text(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[i] = table[static_cast<unsigned char>(bytes[i])];
  return text;
}

CodePageReading ReadingOf(std::u16string_view decoded) noexcept {
  CodePageReading reading;
  Script script = Script::kNone;  // the script of the word's letters so far
  bool high = false, mixed = false, inWord = false;
  const auto endWord = [&] {
    if (inWord && high) {
      ++reading.words;
      reading.implausible += mixed;
      if (!mixed) {
        reading.latin += script == Script::kLatin;
        reading.rightToLeft += script == Script::kArabic || script == Script::kHebrew;
      }
    }
    script = Script::kNone;
    high = mixed = inWord = false;
  };
  for (const char16_t c : decoded) {
    const CharClass k = ClassOf(c);
    if (k.undefined) {
      endWord();
      ++reading.words;
      ++reading.implausible;
      continue;
    }
    if (!k.wordPart) {
      endWord();
      continue;
    }
    inWord = true;
    high = high || c >= 0x80;
    if (k.script == Script::kNone) continue;
    if (k.mark) {
      // A mark belongs after a letter of its own script.
      if (script != k.script) mixed = true;
      continue;
    }
    if (script != Script::kNone && script != k.script) mixed = true;
    script = k.script;
  }
  endWord();
  return reading;
}

std::optional<CodePage> PlausibleCodePage(std::string_view bytes) {
  std::optional<CodePage> best;
  std::size_t fewest = 0;
  for (const CodePage page :
       {CodePage::kWindows1256, CodePage::kWindows1255, CodePage::kIso8859_8}) {
    const CodePageReading reading = ReadingOf(DecodeCodePage(bytes, page));
    if (!IsPlausible(reading)) continue;
    if (!best || reading.implausible < fewest) {
      best = page;
      fewest = reading.implausible;
    }
  }
  return best;
}

}  // namespace velorin
