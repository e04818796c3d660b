// SPDX-License-Identifier: MIT
// Fuzz target: the common-line shortcut against the general path. The first byte holds the
// flags (bit 0 FixMirror, bit 1 ConvertToOneChar); every further byte below 0xF0 picks a unit
// from an alphabet of what subtitle lines are made of (Persian letters and the letters the
// substitution and decomposition change, digits of three kinds, punctuation, spaces, joiners,
// directional controls) and of what sends a line to the general path (marks, Latin and Hebrew
// letters, presentation forms, separators); a byte from 0xF0 up takes the next two bytes as a
// little-endian code unit (NUL and everything else).
//
// When the shortcut takes the text, its visual text must equal the general path's byte for
// byte; and the entry point that uses the shortcut must equal the one that never does.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "common_line.h"
#include "fuzz_check.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"

namespace {

using velorin::arrint;
using velorin::NBidi;
using velorin::TParagraph;
using velorin::fuzz::Require;

constexpr char16_t kAlphabet[] =
    u"\u0627\u0628\u067E\u062A\u062C\u0686\u062D\u062E\u062F\u0631\u0632\u0698\u0633\u0634"
    u"\u0639\u0641\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648\u0647\u06CC\u064A\u0649\u0643"
    u"\u0629\u06BE\u0622\u0623\u0624\u0625\u0626\u0671\u0640\u0621"
    u"0123456789\u0660\u0661\u0669\u06F0\u06F1\u06F9"
    u" .,:;/-+%#!?()[]{}<>\u00AB\u00BB\"'=*\u060C\u061B\u061F\u066A\u066B\u066C\u00A0\u2026"
    u"\u200C\u200D\u202B\u200F\u200E\u202A\u202C\u202D\u202E"
    u"\u064B\u064E\u0650\u0651\u0654\u0670aZ\u05D0\uFEFB\uFE8F\uFBFC\uFBAA\uFDF2\uFC60\uE820"
    u"\u06DD\u0600\uFEFF\t\n\r\u2029";
constexpr std::size_t kAlphabetSize = std::size(kAlphabet) - 1;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool mirror = (data[0] & 1) != 0;
  const bool oneChar = (data[0] & 2) != 0;
  const std::u16string text = TextOf(data + 1, size - 1);

  // The shortcut on the text as one paragraph, after something already in the output.
  std::u16string shortcut = u"x";
  if (velorin::detail::AppendCommonLineVisual(text, mirror, shortcut)) {
    const TParagraph general(text, true, true, false, false, mirror, false, oneChar);
    Require(shortcut.substr(1) == general.BidiText(),
            "the common-line shortcut differs from the general path");
  } else {
    Require(shortcut == u"x", "a refused line changed the output");
  }

  // The conversion's entry point (which takes the shortcut for each common paragraph) against
  // the ten-argument form (which never does).
  arrint indexes;
  arrint lengths;
  const std::u16string general = NBidi::LogicalToVisual(text, true, true, false, false, mirror,
                                                        false, indexes, lengths, oneChar);
  Require(NBidi::LogicalToVisual(text, true, true, false, false, mirror, oneChar) == general,
          "the entry point with the shortcut differs from the general path");
  return 0;
}
