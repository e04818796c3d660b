// SPDX-License-Identifier: MIT
// Seeded generator of mixed Persian/Latin/digit/punctuation/mark/control text.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace velorin::testing {

class TextGenerator {
 public:
  explicit TextGenerator(std::uint32_t seed) : rng_(seed) {}

  // Pieces of text drawn from weighted groups; runs of spaces, digits and marks, nested
  // embeddings and presentation forms come often enough to reach every rule.
  std::u16string Text(std::size_t pieces, bool withSeparators = false) {
    std::u16string out;
    for (std::size_t i = 0; i < pieces; ++i) AppendPiece(out, withSeparators);
    return out;
  }

  // Single characters from a small alphabet that is dense in embedding controls, spaces and
  // strong right-to-left letters: many short level runs with spaces before R, the case where
  // every level run revisits the ones before it.
  std::u16string DenseText(std::size_t length) {
    static const std::u16string kAlphabet =
        u"     \u0627\u0628\u0628\u05D0a1\u0661\u06F1+.%\u064E\u0300\u202A\u202B\u202C\u202C"
        u"\u202D\u202E\u200F\u00A0\u060C";
    std::u16string out;
    for (std::size_t i = 0; i < length; ++i) out += Pick(kAlphabet);
    return out;
  }

  std::uint32_t Next(std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(rng_);
  }

 private:
  char16_t Pick(const std::u16string& set) {
    return set[Next(static_cast<std::uint32_t>(set.size()))];
  }

  void AppendPiece(std::u16string& out, bool withSeparators) {
    static const std::u16string kPersian =
        u"\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E\u062F\u0630\u0631\u0632\u0698"
        u"\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u06A9\u0643\u06AF\u0644"
        u"\u0645\u0646\u0648\u0647\u06CC\u064A\u0649\u0629\u0622\u0623\u0626\u06BE\u0640";
    static const std::u16string kLatin = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::u16string kDigits =
        u"0123456789\u0660\u0661\u0662\u0663\u06F0\u06F1\u06F5\u06F9";
    static const std::u16string kPunctuation =
        u".,:;!?()[]{}<>\u00AB\u00BB-+/%$#*\"'=\u060C\u061B\u061F\u066A\u066B\u066C\u00A0\u2026";
    static const std::u16string kMarks =
        u"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0670\u0653\u0654\u0300\u0301\u0327"
        u"\u05B0\u0591";
    static const std::u16string kControls = u"\u202A\u202B\u202C\u202D\u202E\u200E\u200F";
    static const char16_t kOtherUnits[] =
        u"\u200C\u200D\u0009\u0000\u05D0\u05D1\uFEFB\uFEF5\uFB50\uFB8A\uFE8F\uFE90\uFE91\uFBFC"
        u"\uFBFD\uFBAA\uFDF2\uFDFA\u00BD\u00C0\u1E09\uE820\uE825\uE818\uF004\uFC5E\uFC60\uE811"
        u"\u0385\u00A8\uFE70\u0600\uFEFF\u2028\u000B\u001F";
    static const std::u16string kOther(kOtherUnits, std::size(kOtherUnits) - 1);
    static const std::u16string kSeparators = u"\n\r\u2029\u001C\u0085";

    const std::uint32_t kind = Next(withSeparators ? 100 : 96);
    if (kind < 30) {  // a Persian word
      for (std::uint32_t n = 1 + Next(7); n > 0; --n) out += Pick(kPersian);
    } else if (kind < 42) {  // a Latin word
      for (std::uint32_t n = 1 + Next(6); n > 0; --n) out += Pick(kLatin);
    } else if (kind < 62) {  // spaces, often several
      for (std::uint32_t n = 1 + (Next(3) == 0 ? Next(6) : 0); n > 0; --n) out += u' ';
    } else if (kind < 70) {  // a number, sometimes with separators inside
      for (std::uint32_t n = 1 + Next(5); n > 0; --n) {
        out += Pick(kDigits);
        if (Next(5) == 0) out += Pick(u".,:/-+%");
      }
    } else if (kind < 78) {
      out += Pick(kPunctuation);
    } else if (kind < 84) {  // marks, sometimes stacked
      for (std::uint32_t n = 1 + Next(3); n > 0; --n) out += Pick(kMarks);
    } else if (kind < 90) {
      out += Pick(kControls);
    } else if (kind < 96) {
      out += Pick(kOther);
    } else {
      out += Pick(kSeparators);
    }
  }

  std::mt19937 rng_;
};

}  // namespace velorin::testing
