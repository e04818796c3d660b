// SPDX-License-Identifier: MIT
// Fuzz target: the common-line shortcuts against the general path. The first byte holds the
// flags (bit 0 FixMirror, bit 1 ConvertToOneChar, bits 2-3 the digit style of the shaping);
// every further byte below 0xF0 picks a unit from an alphabet of what subtitle lines are made
// of (Persian and Arabic letters and the letters the substitution and decomposition change,
// harakat and other marks, Latin letters, digits of four kinds, punctuation, brackets, tag
// characters, spaces, tabs, joiners, directional controls) and of what sends a line to the
// general path (Hebrew letters, presentation forms, multi-unit decompositions, separators);
// a byte from 0xF0 up takes the next two bytes as a little-endian code unit (NUL and
// everything else).
//
// When a shortcut takes the text, its result must equal the general path's byte for byte: the
// visual text, the index and char length arrays, the shaped text. And every entry point that
// uses the shortcuts must equal the paragraph objects of the general path, paragraph by
// paragraph.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "common_line.h"
#include "fuzz_check.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"

namespace {

using velorin::arrint;
using velorin::NBidi;
using velorin::OutputStyle;
using velorin::TParagraph;
using velorin::fuzz::Require;

constexpr char16_t kAlphabet[] =
    u"\u0627\u0628\u067E\u062A\u062C\u0686\u062D\u062E\u062F\u0631\u0632\u0698\u0633\u0634"
    u"\u0639\u0641\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648\u0647\u06CC\u064A\u0649\u0643"
    u"\u0629\u06BE\u0622\u0623\u0624\u0625\u0626\u0671\u0640\u0621"
    u"0123456789\u0660\u0661\u0669\u06F0\u06F1\u06F9\u00B2\uFF11"
    u" .,:;/-+%#$!?()[]{}<>\u00AB\u00BB\"'=*&@_\\\u060C\u061B\u061F\u066A\u066B\u066C\u00A0"
    u"\u2026\u200C\u200D\u202B\u200F\u200E\u202A\u202C\u202D\u202E"
    u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0653\u0654\u0655\u0670\u0610\u0300"
    u"\u0591\u06ED"
    u"aeiMZnt ab\u05D0\uFEFB\uFE8F\uFBFC\uFBAA\uFDF2\uFC60\uE820\u06C0\u00BD"
    u"\u06DD\u0600\uFEFF\t\n\r\u2029";
constexpr std::size_t kAlphabetSize = std::size(kAlphabet) - 1;

constexpr char16_t kDigitZeros[] = {u'\u0660', u'\u06F0', u'0', u'\u0660'};

std::u16string TextOf(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] < 0xF0) {
      text.push_back(kAlphabet[data[i] % kAlphabetSize]);
    } else if (i + 2 < size) {
      text.push_back(static_cast<char16_t>(data[i + 1] | (data[i + 2] << 8)));
      i += 2;
    }
  }
  return text;
}

bool IsParagraphSeparator(char16_t c) {
  return c == 0x0A || c == 0x0D || (c >= 0x1C && c <= 0x1E) || c == 0x0085 || c == 0x2029;
}

// The complete reversal of `text` by the general path, one paragraph object per paragraph:
// the joined visual text, the last paragraph's arrays and all arrays joined; and the shaped
// paragraphs joined.
struct General {
  std::u16string visual;
  arrint lastIndexes, lastLengths, allIndexes, allLengths;
  std::u16string shaped;
};

General GeneralPath(std::u16string_view text, bool mirror, bool oneChar) {
  General g;
  const auto visit = [&](std::u16string_view piece, char16_t separator) {
    const TParagraph p(piece, true, true, false, false, mirror, false, oneChar);
    g.visual += p.BidiText();
    if (separator != 0) g.visual.push_back(separator);
    g.lastIndexes = p.BidiIndexes();
    g.lastLengths = p.BidiIndexLengths();
    // The nine-argument form always works without ConvertToOneChar.
    const TParagraph q(piece, true, true, false, false, mirror, false, false);
    g.allIndexes.insert(g.allIndexes.end(), q.BidiIndexes().begin(), q.BidiIndexes().end());
    g.allLengths.insert(g.allLengths.end(), q.BidiIndexLengths().begin(),
                        q.BidiIndexLengths().end());
    g.shaped += TParagraph(piece, true, false, true, false, false, false, false).TextIsolated();
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsParagraphSeparator(text[i])) continue;
    visit(text.substr(start, i - start), text[i]);
    start = i + 1;
  }
  if (start < text.size()) visit(text.substr(start), 0);
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool mirror = (data[0] & 1) != 0;
  const bool oneChar = (data[0] & 2) != 0;
  OutputStyle style;
  style.digitZero = kDigitZeros[(data[0] >> 2) & 3];
  const std::u16string text = TextOf(data + 1, size - 1);

  // Each shortcut on the text as one paragraph, after something already in the output.
  const TParagraph general(text, true, true, false, false, mirror, false, oneChar);
  std::u16string visual = u"x";
  if (velorin::detail::AppendCommonLineVisual(text, mirror, visual)) {
    Require(visual.substr(1) == general.BidiText(),
            "the common-line shortcut differs from the general path");
  } else {
    Require(visual == u"x", "a refused line changed the output");
  }
  visual = u"x";
  arrint indexes{-7};
  arrint lengths{-9};
  if (velorin::detail::CommonLineVisualWithArrays(text, mirror, visual, indexes, lengths)) {
    Require(visual.substr(1) == general.BidiText(),
            "the common-line shortcut with arrays differs from the general path");
    Require(indexes == general.BidiIndexes() && lengths == general.BidiIndexLengths(),
            "the common-line shortcut's arrays differ from the general path's");
  } else {
    Require(visual == u"x" && indexes == arrint{-7} && lengths == arrint{-9},
            "a refused line changed the output or the arrays");
  }
  std::u16string shaped = u"x";
  if (velorin::detail::AppendCommonLineShaped(text, style, shaped)) {
    const TParagraph forShaping(text, true, false, true, false, false, false, oneChar);
    std::u16string expected = forShaping.TextIsolated();
    // The general path shapes in another digit style as in the default one, with the ASCII
    // digits of the normalised text (the decomposition makes some) written from the style's
    // zero; a text that ends in U+00BD, which no shortcut takes and which joins nothing, shows
    // them in its shaped text.
    bool comparable = true;
    if (style.digitZero != u'\u0660') {
      comparable =
          text.find_first_of(u"\n\r\u001C\u001D\u001E\u0085\u2029") == std::u16string::npos;
      if (comparable) {
        expected = NBidi::PerformArabicShaping(text + u'\u00BD', style);
        Require(expected.size() == shaped.size() - 1 + 3, "U+00BD did not expand into 3 units");
        expected.resize(expected.size() - 3);
      }
    }
    if (comparable) {
      Require(shaped.substr(1) == expected,
              "the common-line shaping shortcut differs from the general path");
    }
  } else {
    Require(shaped == u"x", "a refused line changed the shaped output");
  }

  // The entry points, which take the shortcuts paragraph by paragraph, against the general
  // path's paragraph objects.
  if (text.empty()) return 0;
  const General g = GeneralPath(text, mirror, oneChar);
  Require(NBidi::LogicalToVisual(text, true, true, false, false, mirror, oneChar) == g.visual,
          "the seven-argument form differs from the general path");
  arrint lastIndexes{-5};
  arrint lastLengths{-6};
  Require(NBidi::LogicalToVisual(text, true, true, false, false, mirror, false, lastIndexes,
                                 lastLengths, oneChar) == g.visual,
          "the ten-argument form differs from the general path");
  Require(lastIndexes == g.lastIndexes && lastLengths == g.lastLengths,
          "the ten-argument form's arrays differ from the general path's");
  arrint allIndexes{-3};
  arrint allLengths{-4};
  const std::u16string nine =
      NBidi::LogicalToVisual(text, allIndexes, allLengths, true, true, false, false, mirror, false);
  if (!oneChar) Require(nine == g.visual, "the nine-argument form differs from the general path");
  Require(allIndexes == g.allIndexes && allLengths == g.allLengths,
          "the nine-argument form's arrays differ from the general path's");
  Require(NBidi::PerformArabicShaping(text) == g.shaped,
          "the shaping entry point differs from the general path");
  return 0;
}
