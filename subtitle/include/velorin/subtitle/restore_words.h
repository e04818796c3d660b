// SPDX-License-Identifier: MIT
// Putting back, with a spelling dictionary, what the conversion threw away: the half-spaces it
// turned into spaces, and the Arabic letters the Persian letter substitution replaced. Every
// change keeps the line's converted form: a half-space converts to the space it replaces, and a
// letter is changed only into one the substitution maps to the letter it replaces. The caller
// still converts the result forward to prove it.
//
// Whether a writer typed half-spaces or plain spaces cannot be told from one converted space:
// both spellings are common in subtitles. A file shows it as a whole: the ezafe yeh (خانه‌ی
// من) stands alone after a space only where a half-space joined it, so a file in which it
// stands alone was written with half-spaces, and its spaces inside words are put back as such.
// Elsewhere no half-space is put back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/subtitle/word_list.h"

namespace velorin {

// What RestoreWords puts back.
struct Respelling {
  bool halfSpaces = false;     // the text was written with half-spaces (HalfSpaceEvidence)
  bool arabicLetters = false;  // Arabic text whose letters the Persian substitution replaced
};

// The ezafe yehs standing alone in `line` (a yeh word after a single space): the marks of a
// writer who types half-spaces.
std::size_t HalfSpaceEvidence(std::u16string_view line);

// The fewest such marks in a file whose half-spaces are put back.
inline constexpr std::size_t kHalfSpaceEvidence = 2;

// The most words joined by half-spaces into one.
inline constexpr int kMaxJoinedParts = 4;

// `line` (ordinary text, one subtitle line) respelt as `respelling` asks:
//   letters: a word the dictionary does not know, ending in heh or yeh, ends in teh marbuta (ة)
//     or alef maksura (ى) where the dictionary knows it so;
//   half-spaces: a single space between two Arabic-script words becomes a half-space where
//     the second is a yeh, a plural or indefinite ending (ها, های, هایی, ای...) or the first the
//     verb prefix می or نمی; or where the dictionary knows the joined word and the second is
//     a personal or comparative ending (ام, است, اند, تر, ترین...) or the two are not both words
//     alone. Joins chain left to right (نمی‌خواسته‌اند), at most kMaxJoinedParts
//     parts.
// Each word is looked up a bounded number of times: linear in the line.
std::u16string RestoreWords(std::u16string_view line, const WordList& words,
                            const Respelling& respelling);

}  // namespace velorin
