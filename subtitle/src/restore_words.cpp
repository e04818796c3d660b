// SPDX-License-Identifier: MIT
#include "velorin/subtitle/restore_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "velorin/subtitle/cue_line.h"

namespace velorin {
namespace {

constexpr char16_t kHalfSpace = u'\u200C';

// Letters, vowel marks and the kashida of the Arabic script: what a word is made of.
constexpr bool IsWordUnit(char16_t c) noexcept {
  return (c >= 0x0621 && c <= 0x065F) || c == 0x0670 || (c >= 0x0671 && c <= 0x06D3) ||
         c == 0x06D5 || (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC);
}

constexpr bool IsMark(char16_t c) noexcept {
  return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640;
}

// The verb prefixes written with a half-space after them.
constexpr std::array<std::u16string_view, 2> kPrefixes{u"می", u"نمی"};

// The endings that stand alone only where a half-space joined them: the ezafe and indefinite
// yeh, the plural with its possessive forms, the indefinite ای.
constexpr std::array<std::u16string_view, 11> kBoundEndings{
    u"ی",    u"ها",     u"های",    u"هایی",   u"هایم", u"هایت",
    u"هایش", u"هایمان", u"هایتان", u"هایشان", u"ای"};

template <std::size_t N>
bool Listed(const std::array<std::u16string_view, N>& list, std::u16string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The first word [begin, end) at or after `from`, or begin == line.size().
struct Span {
  std::size_t begin, end;
};
Span NextWord(std::u16string_view line, std::size_t from) {
  while (from < line.size() && !IsWordUnit(line[from])) ++from;
  std::size_t end = from;
  while (end < line.size() && IsWordUnit(line[end])) ++end;
  return {from, end};
}

// The word ends in teh marbuta or alef maksura where the dictionary knows only that spelling.
void RestoreLetters(std::u16string& text, Span word, const WordList& words) {
  std::size_t last = word.end;
  while (last > word.begin && IsMark(text[last - 1])) --last;
  if (last == word.begin) return;
  char16_t& c = text[last - 1];
  const char16_t other = c == u'\u0647' ? u'\u0629' : c == u'\u064A' ? u'\u0649' : char16_t{0};
  if (other == 0) return;
  const std::u16string_view spelt(text.data() + word.begin, word.end - word.begin);
  if (words.Knows(spelt)) return;
  const char16_t typed = c;
  c = other;
  if (!words.Knows(spelt)) c = typed;
}

// Whether `left` (a word, or words already joined) and the word `right` after it were one word
// written with a half-space: a bound ending or a verb prefix says so. Endings that are words
// too (ام, است, تر) and compounds the dictionary knows (هنگ‌کنگ) are left apart:
// writers who type half-spaces elsewhere type a space there as often as not.
bool WasOneWord(std::u16string_view left, std::u16string_view right) {
  if (left == right) return false;  // a repeated word: "ها ها", a laugh
  return Listed(kBoundEndings, right) || Listed(kPrefixes, left);
}

}  // namespace

std::size_t HalfSpaceEvidence(std::u16string_view line) {
  std::size_t found = 0;
  std::size_t previousEnd = std::u16string_view::npos;
  for (Span word = NextWord(line, 0); word.begin < line.size(); word = NextWord(line, word.end)) {
    found += previousEnd != std::u16string_view::npos && word.begin == previousEnd + 1 &&
             line[previousEnd] == u' ' && line.substr(word.begin, word.end - word.begin) == u"ی";
    previousEnd = word.end;
  }
  return found;
}

SpacingEvidence SpacingEvidenceOf(std::u16string_view line) {
  // Words that end in ها without being a plural of a word: "they", "these", "alone".
  constexpr std::array<std::u16string_view, 5> kNoPlurals{u"آنها", u"اینها", u"اونها", u"تنها",
                                                          u"صدها"};
  constexpr std::array<std::u16string_view, 3> kPlurals{u"ها", u"های", u"هایی"};
  SpacingEvidence found;
  std::size_t previousEnd = std::u16string_view::npos;
  for (Span word = NextWord(line, 0); word.begin < line.size(); word = NextWord(line, word.end)) {
    const std::u16string_view w = line.substr(word.begin, word.end - word.begin);
    const bool alone = previousEnd != std::u16string_view::npos && word.begin == previousEnd + 1 &&
                       line[previousEnd] == u' ';
    previousEnd = word.end;
    if (alone && w == u"ی") ++found.ezafe;
    if (alone && Listed(kPlurals, w)) ++found.spacedPlurals;
    if (Listed(kNoPlurals, w)) continue;
    for (const std::u16string_view ending : kPlurals) {
      if (w.size() >= ending.size() + 2 && w.ends_with(ending)) {
        ++found.gluedPlurals;
        break;
      }
    }
  }
  return found;
}

bool WritesHalfSpaces(const SpacingEvidence& evidence) noexcept {
  return evidence.ezafe >= kHalfSpaceEvidence && evidence.gluedPlurals * kGluedPluralShare <=
                                                     evidence.gluedPlurals + evidence.spacedPlurals;
}

std::u16string RestoreWords(std::u16string_view line, const WordList& words,
                            const Respelling& respelling) {
  std::u16string out(line);
  const std::u16string_view text(out);
  // The conversion copies tags and override blocks as they are: their words are no text. A word
  // never crosses their edges ('<', '>', '{', '}' are no word units).
  std::vector<Span> markup;
  if (line.find_first_of(u"<{") != std::u16string_view::npos) {
    ForEachSubRipPart(line, [&](const LinePart& part) {
      if (!part.markup) return;
      const auto begin = static_cast<std::size_t>(part.source.data() - line.data());
      markup.push_back({begin, begin + part.source.size()});
    });
  }
  auto nextMarkup = markup.begin();
  std::size_t joinedStart = 0;  // where the words the next one may join begin
  int parts = 0;                // how many they are
  std::size_t previousEnd = std::u16string_view::npos;
  for (Span word = NextWord(text, 0); word.begin < text.size(); word = NextWord(text, word.end)) {
    while (nextMarkup != markup.end() && nextMarkup->end <= word.begin) ++nextMarkup;
    if (nextMarkup != markup.end() && nextMarkup->begin <= word.begin) {
      previousEnd = std::u16string_view::npos;
      continue;
    }
    if (respelling.arabicLetters) RestoreLetters(out, word, words);
    const bool adjacent = respelling.halfSpaces && previousEnd != std::u16string_view::npos &&
                          word.begin == previousEnd + 1 && text[previousEnd] == u' ';
    if (adjacent && parts < kMaxJoinedParts) {
      const std::u16string_view left = text.substr(joinedStart, previousEnd - joinedStart);
      const std::u16string_view right = text.substr(word.begin, word.end - word.begin);
      if (WasOneWord(left, right)) {
        out[previousEnd] = kHalfSpace;
        ++parts;
      } else {
        joinedStart = word.begin;
        parts = 1;
      }
    } else {
      joinedStart = word.begin;
      parts = 1;
    }
    previousEnd = word.end;
  }
  return out;
}

}  // namespace velorin
