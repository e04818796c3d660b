// SPDX-License-Identifier: MIT
// Putting back, with a spelling dictionary, what the conversion threw away: the half-spaces it
// turned into spaces, and the Arabic letters the Persian letter substitution replaced. Every
// change keeps the line's converted form: a half-space converts to the space it replaces, and a
// letter is changed only into one the substitution maps to the letter it replaces. The caller
// still converts the result forward to prove it.
//
// Whether a writer typed half-spaces or plain spaces cannot be told from one converted space:
// both spellings are common in subtitles. A file shows it as a whole, if at all: the ezafe yeh
// (خانه‌ی من) standing alone after a space marks a writer who joins it, with a half-space
// or with a space; one who glues the plural ending to its word (کتابها), where a half-space writer
// puts a half-space, types spaces. Only in a file with the first marks and few of the second
// are spaces inside words put back as half-spaces (WritesHalfSpaces).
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
// writer who types half-spaces, or of one who types a space there.
std::size_t HalfSpaceEvidence(std::u16string_view line);

// The fewest such marks in a file whose half-spaces are put back.
inline constexpr std::size_t kHalfSpaceEvidence = 2;

// What a text shows of its writer's spacing: the ezafe yehs standing alone (HalfSpaceEvidence),
// and the plural endings (ها, های, هایی) standing alone after a word or glued to it (کتابها).
// A writer who glues the plural where others put a half-space types no half-spaces: the
// endings standing alone were typed after plain spaces too.
struct SpacingEvidence {
  std::size_t ezafe = 0, spacedPlurals = 0, gluedPlurals = 0;

  SpacingEvidence& operator+=(const SpacingEvidence& other) noexcept {
    ezafe += other.ezafe;
    spacedPlurals += other.spacedPlurals;
    gluedPlurals += other.gluedPlurals;
    return *this;
  }
};
SpacingEvidence SpacingEvidenceOf(std::u16string_view line);

// Whether a text with `evidence` was written with half-spaces: at least kHalfSpaceEvidence
// ezafe yehs standing alone, and at most one plural in kGluedPluralShare glued.
inline constexpr std::size_t kGluedPluralShare = 4;
bool WritesHalfSpaces(const SpacingEvidence& evidence) noexcept;

// The most words joined by half-spaces into one.
inline constexpr int kMaxJoinedParts = 4;

// `line` (ordinary text, one subtitle line) respelt as `respelling` asks:
//   letters: a word the dictionary does not know, ending in heh or yeh, ends in teh marbuta (ة)
//     or alef maksura (ى) where the dictionary knows it so;
//   half-spaces: a single space between two Arabic-script words becomes a half-space where
//     the second is a yeh, a plural or indefinite ending (ها, های, هایی, ای...) or the first the
//     verb prefix می or نمی. Endings that are words too (ام, است, تر) and compounds
//     (هنگ‌کنگ) stay apart: writers who type half-spaces elsewhere type a space there as
//     often as not.
//     Joins chain left to right (کتاب‌های‌ای), at most kMaxJoinedParts parts. Tags and
//     override blocks are left as they are.
// Each word is looked up a bounded number of times: linear in the line.
std::u16string RestoreWords(std::u16string_view line, const WordList& words,
                            const Respelling& respelling);

}  // namespace velorin
