// SPDX-License-Identifier: MIT
// Fuzz target: NBidi::LogicalToVisual (ten-argument form). The first byte holds the flags
// (bit 0 ArabicShaping, 1 ForceMode, 2 LTRmode, 3 Kamel, 4 FixMirror, 5 WordMode,
// 6 ConvertToOneChar); the rest is the text as little-endian UTF-16 code units.
//
// Each paragraph is also constructed directly, and its lengths must follow its working text:
// the shaped text has one unit per working character, and the visual text and both index
// arrays one per working character that is not a directional control (the visual text one
// more when the paragraph carries its separator). The entry point must return exactly the
// paragraphs' visual texts joined, with the last paragraph's arrays.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz_check.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace {

using velorin::arrint;
using velorin::BidiCharacterType;
using velorin::NBidi;
using velorin::TParagraph;
using velorin::UnicodeCharacterDataResolver;
using velorin::fuzz::Fail;
using velorin::fuzz::Require;

struct Flags {
  bool ArabicShaping, ForceMode, LTRmode, Kamel, FixMirror, WordMode, ConvertToOneChar;
};

Flags FlagsOf(std::uint8_t bits) {
  const auto bit = [bits](int n) { return ((bits >> n) & 1) != 0; };
  return {bit(0), bit(1), bit(2), bit(3), bit(4), bit(5), bit(6)};
}

bool IsDirectionalControl(char16_t c) {
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E);
}

// Checks one paragraph's lengths and returns its visual text with the separator, if any.
std::u16string CheckedParagraph(TParagraph& p, char16_t separator) {
  const std::size_t working = p.TextData().size();
  std::size_t kept = working;
  for (const velorin::CharData& d : p.TextData()) kept -= IsDirectionalControl(d._char);
  Require(p.TextIsolated().size() == working, "TextIsolated length differs from the working text");
  Require(p.BidiText().size() == kept, "BidiText length differs from the working text");
  Require(p.BidiIndexes().size() == kept, "BidiIndexes length differs from the working text");
  Require(p.BidiIndexLengths().size() == kept,
          "BidiIndexLengths length differs from the working text");
  Require(p.EmbeddingLevel() <= 1, "paragraph level is neither 0 nor 1");
  if (separator == TParagraph::kNoSeparator) return p.BidiText();
  p.SetParagraphSeparator(separator);
  std::u16string visual = p.BidiText();
  Require(visual.size() == kept + 1 && visual.back() == separator,
          "BidiText does not end with the paragraph separator");
  return visual;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Flags f = FlagsOf(data[0]);
  const std::u16string text = velorin::fuzz::CodeUnits(data + 1, size - 1);

  try {
    const arrint sentinel{-7, 7};
    arrint indexes = sentinel;
    arrint lengths = sentinel;
    const std::u16string visual =
        NBidi::LogicalToVisual(text, f.ArabicShaping, f.ForceMode, f.LTRmode, f.Kamel, f.FixMirror,
                               f.WordMode, indexes, lengths, f.ConvertToOneChar);
    if (text.empty()) {
      Require(visual.empty() && indexes == sentinel && lengths == sentinel,
              "an empty text must give an empty result and leave the arrays alone");
      return 0;
    }

    std::u16string joined;
    arrint lastIndexes, lastLengths;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
      const bool end = k == text.size();
      if (!end &&
          UnicodeCharacterDataResolver::GetBidiCharacterType(text[k]) != BidiCharacterType::B) {
        continue;
      }
      if (end && start == k) break;  // no empty paragraph after a final separator
      TParagraph p(std::u16string_view(text).substr(start, k - start), f.ArabicShaping, f.ForceMode,
                   f.LTRmode, f.Kamel, f.FixMirror, f.WordMode, f.ConvertToOneChar);
      joined += CheckedParagraph(p, end ? TParagraph::kNoSeparator : text[k]);
      lastIndexes = p.BidiIndexes();
      lastLengths = p.BidiIndexLengths();
      start = k + 1;
    }
    Require(visual == joined, "LogicalToVisual differs from its paragraphs joined");
    Require(indexes == lastIndexes && lengths == lastLengths,
            "LogicalToVisual arrays differ from the last paragraph's");
  } catch (const std::exception& e) {
    Fail("the engine raised an exception", e.what());
  }
  return 0;
}
