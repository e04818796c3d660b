// SPDX-License-Identifier: MIT
#include "reference_paragraph.h"

#include <cstddef>

#include "velorin/bidi/letter_substitution.h"
#include "velorin/unicode_data/arabic_shaping_resolver.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin::testing {

namespace {

using T = BidiCharacterType;
using Data = UnicodeCharacterDataResolver;
using J = ArabicShapeJoiningType;
using F = ArabicLetterForm;

// Used by the space insertion in ResolveLiterally: one mark before the current character is
// stepped over, and a second one behind it prevents the space.
bool IsMark(char16_t c) {
  return (c >= 0x064B && c <= 0x0652) || c == 0xE811 || c == 0xE818 ||
         (c >= 0xE820 && c <= 0xE82C) || c == 0xF004 || c == 0xFC5E || (c >= 0xFC60 && c <= 0xFC62);
}

// Tested on the first unit of a character's expansion, which for a tagged mapping is the last unit
// of that mapping.
bool IsSeparable(char16_t c) {
  return (c >= 0x0628 && c <= 0x062E) || (c >= 0x0633 && c <= 0x063A) || c == 0x0641 ||
         c == 0x0642 || (c >= 0x0644 && c <= 0x0647) || c == 0x064A || c == 0x067E || c == 0x0686 ||
         c == 0x06A9 || c == 0x06AF || c == 0x06CC;
}

// A mapping with a tag comes out reversed and is not expanded further; one without a tag keeps its
// order and is expanded recursively. The result is never empty, which the caller's E[0] relies on.
// With oneChar a mapping of several units is ignored, so U+FB2A stays whole instead of becoming
// U+05E9 U+05C1.
std::u16string Expand(char16_t x, bool oneChar) {
  const std::u16string d = Data::GetUnicodeDecompositionMapping(x);
  if (oneChar && d.size() > 1) return std::u16string(1, x);
  if (d.empty()) return std::u16string(1, x);
  if (Data::GetUnicodeDecompositionType(x) != UnicodeDecompositionType::none) {
    return std::u16string(d.rbegin(), d.rend());
  }
  // A character that maps to itself would otherwise recurse without end.
  if (d.size() == 1 && d[0] == x) return d;
  std::u16string out;
  for (char16_t u : d) out += Expand(u, oneChar);
  return out;
}

// One pass that corrects the previous letter once the next one turns out to join it. Three
// dual-joining letters start as Isolated; the second makes the first Initial and itself Final, and
// the third makes the second Medial and itself Final.
std::u16string Shape(const std::u16string& text) {
  std::vector<F> forms(text.size(), F::Isolated);
  J lastType = J::NonJoining;
  F lastForm = F::Isolated;
  std::size_t lastPos = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const J t = UnicodeArabicShapingResolver::GetArabicShapeJoiningType(text[i]);
    const bool joinsBefore = t == J::RightJoining || t == J::DualJoining || t == J::JoinCausing;
    const bool previousJoinsOn =
        lastType == J::LeftJoining || lastType == J::DualJoining || lastType == J::JoinCausing;
    if (joinsBefore && previousJoinsOn) {
      if (lastForm == F::Isolated && (lastType == J::DualJoining || lastType == J::LeftJoining)) {
        forms[lastPos] = F::Initial;
      } else if (lastForm == F::Final && lastType == J::DualJoining) {
        forms[lastPos] = F::Medial;
      }
      forms[i] = F::Final;
      lastForm = F::Final;
      lastType = t;
      lastPos = i;
    } else if (t == J::Transparent) {
      // The last* variables stay as they are, so the letters on either side of a transparent mark
      // still join.
      forms[i] = F::Isolated;
    } else {
      forms[i] = F::Isolated;
      lastForm = F::Isolated;
      lastType = t;
      lastPos = i;
    }
  }
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(text[i], forms[i]);
  }
  return out;
}

// Moves '5' (U+0035) to U+0665 and returns anything that is not an ASCII digit unchanged.
char16_t Digit(char16_t c) {
  return (c >= u'0' && c <= u'9') ? char16_t(c - u'0' + 0x0660) : c;
}

bool IsNeutral(T t) {
  return t == T::B || t == T::S || t == T::WS || t == T::ON;
}

// Resolves the level run [s, e) in place, taking R as the class beyond either edge. Runs must be
// handled from left to right: the preparation starts at the paragraph's first entry and rewrites
// classes of earlier runs, whose levels are already final.
void WeakAndNeutralRules(std::vector<CharData>& d, long s, long e, bool hasArabic, bool hasNSMs) {
  const long n = static_cast<long>(d.size());
  // Preparation from the start of the paragraph.
  for (long k = 0; k <= e - 1; ++k) {
    if (d[k].BidiCharType == T::EN) {
      if (hasArabic) d[k].BidiCharType = T::AN;
    } else if (d[k].BidiCharType == T::WS && k <= e - 2 &&
               (d[k + 1].BidiCharType == T::R || d[k + 1].BidiCharType == T::AL)) {
      // The walk goes forward, so a space sees its right neighbour before that one is rewritten.
      // Of two spaces before an R, one walk turns just the second.
      d[k].BidiCharType = T::R;
    }
  }
  // The flag comes from the text before decomposition. Marks that decomposition alone produced can
  // therefore stay NSM here and get their class in VisualPassLiterally.
  if (hasNSMs) {
    T prev = T::R;
    for (long k = s; k < e; ++k) {
      if (d[k].BidiCharType == T::NSM) d[k].BidiCharType = prev;
      prev = d[k].BidiCharType;
    }
  }
  // Has to run before AL becomes R below, because an R clears the flag.
  bool al = false;
  for (long k = s; k < e; ++k) {
    if (d[k].BidiCharType == T::L || d[k].BidiCharType == T::R) al = false;
    if (d[k].BidiCharType == T::AL) al = true;
    if (d[k].BidiCharType == T::EN && al) d[k].BidiCharType = T::AN;
  }
  if (hasArabic) {
    for (long k = s; k < e; ++k) {
      if (d[k].BidiCharType == T::AL) d[k].BidiCharType = T::R;
    }
  }
  for (long k = s + 1; k <= e - 1; ++k) {
    const T t = d[k].BidiCharType;
    if (t != T::ES && t != T::CS) continue;
    // Bounded by the paragraph and not by the run: at e - 1 the right neighbour is the first entry
    // of the next level run.
    if (k + 1 >= n) continue;
    if (d[k - 1].BidiCharType == T::EN && d[k + 1].BidiCharType == T::EN) {
      d[k].BidiCharType = T::EN;
    } else if (t == T::CS && d[k - 1].BidiCharType == T::AN && d[k + 1].BidiCharType == T::AN) {
      d[k].BidiCharType = T::AN;
    }
  }
  long k = s;
  while (k < e) {
    if (d[k].BidiCharType == T::ET) {
      long f = k;
      while (f < e && d[f].BidiCharType == T::ET) ++f;
      const T before = k == s ? T::R : d[k - 1].BidiCharType;
      const T after = f == e ? T::R : d[f].BidiCharType;
      if (before == T::EN || after == T::EN) {
        for (long q = k; q < f; ++q) d[q].BidiCharType = T::EN;
      }
      // The entry at f ended the sequence, so it is no ET and can be skipped.
      k = f + 1;
    } else {
      ++k;
    }
  }
  for (long q = s; q < e; ++q) {
    const T t = d[q].BidiCharType;
    if (t == T::ES || t == T::ET || t == T::CS) d[q].BidiCharType = T::ON;
  }
  // A European number takes L once an L has been seen with no R since, so the digits of "a 12"
  // become L. Numbers at the start of the run stay EN.
  T marker = T::EN;
  for (long q = s; q < e; ++q) {
    if (d[q].BidiCharType == T::R)
      marker = T::EN;
    else if (d[q].BidiCharType == T::L)
      marker = T::L;
    else if (d[q].BidiCharType == T::EN)
      d[q].BidiCharType = marker;
  }
  // Neutral rule.
  auto counted = [](T t) { return (t == T::EN || t == T::AN) ? T::R : t; };
  k = s;
  while (k < e) {
    if (IsNeutral(d[k].BidiCharType)) {
      long f = k;
      while (f < e && IsNeutral(d[f].BidiCharType)) ++f;
      const T before = counted(k == s ? T::R : d[k - 1].BidiCharType);
      const T after = counted(f == e ? T::R : d[f].BidiCharType);
      // Writes the first neutral of the sequence and leaves the others as they are. Numbers count
      // as R on both sides, so a neutral between R and EN becomes R.
      d[k].BidiCharType = before == after ? before : T::R;
      k = f + 1;
    } else {
      ++k;
    }
  }
  // Implicit levels.
  for (long q = s; q < e; ++q) {
    const T t = d[q].BidiCharType;
    // Overwrites the field that marks the run borders, so the caller must have found e beforehand.
    // At level 1 an EN goes to 2; at level 0 an R goes to 1 and a number to 2.
    const int lambda = d[q].prevLevel;
    if (lambda % 2 == 1) {
      if (t == T::L || t == T::EN || t == T::AN) d[q].prevLevel = std::uint8_t(lambda + 1);
    } else {
      if (t == T::R) d[q].prevLevel = std::uint8_t(lambda + 1);
      if (t == T::EN || t == T::AN) d[q].prevLevel = std::uint8_t(lambda + 2);
    }
  }
}

// Works across level runs, so it has to follow the last of them. The first loop settles numbers
// and spaces next to L, and the second relies on those new classes when it looks through each
// word.
void MyResolverLiterally(std::vector<CharData>& d) {
  const long n = static_cast<long>(d.size());
  for (long i = 0; i < n; ++i) {
    if (d[i].BidiCharType == T::AN) {
      long j = i;
      while (j < n && (d[j].BidiCharType == T::AN || d[j].BidiCharType == T::AL)) ++j;
      if (j < n && d[j].BidiCharType == T::L) {
        for (long q = i; q < j; ++q) d[q].BidiCharType = T::EN;
      }
    } else if (d[i].BidiCharType == T::WS && i > 0 && d[i - 1].BidiCharType == T::L && i != n - 1) {
      bool later = false;
      for (long q = i + 1; q < n; ++q) later = later || d[q].BidiCharType == T::L;
      // The next space now has an L before it, so in "a  b" both spaces turn, one after the other.
      if (later) d[i].BidiCharType = T::L;
    }
  }
  for (long j = 0; j < n; ++j) {
    if (d[j].BidiCharType != T::AN) continue;
    long a = j;
    while (a >= 0 && d[a]._char != u' ') --a;
    if (a < 0) a = 0;
    long b = j + 1;
    while (b < n && d[b]._char != u' ') ++b;
    if (b >= n) b = n - 1;
    bool found = false;
    // The range includes the spaces around the word, so a space that became L above also turns the
    // number into EN.
    for (long q = a; q <= b; ++q) {
      found = found || d[q].BidiCharType == T::L || d[q].BidiCharType == T::EN;
    }
    if (found) d[j].BidiCharType = T::EN;
  }
}

// Walks from the last entry to the first and appends each entry once. L/EN and AN/AL blocks keep
// their logical order, the rest comes out reversed. Each step checks l again because the one
// before may have used up the text.
void VisualPassLiterally(std::vector<CharData>& d, const arrint& cl, bool wordMode,
                         std::u16string& out) {
  const long n = static_cast<long>(d.size());
  long l = n - 1;
  long M = 0;
  auto cls = [&](long p) { return d[p].BidiCharType; };
  auto thenRule = [&](long c) {
    // Goes from the block's end to its start and adds an entry's length to M after placing it. For
    // U+00E0 behind a forced U+202B, n is 3 and the lengths are 0, 0, 1: the mark gets 3 - 2 - 0 =
    // 1, M becomes 1, and the letter gets 3 - 1 - 1 = 1, so both share a position.
    for (long p = l + c; p >= l + 1; --p) {
      d[p]._idx = std::int32_t(n - p - M);
      if (cl[p] >= 1) M += cl[p];
    }
  };
  while (l >= 0) {
    if (l >= 0) {
      const T t = cls(l);
      if (t == T::LRE || t == T::LRO || t == T::RLE || t == T::RLO || t == T::PDF || t == T::ES ||
          t == T::ET || t == T::CS || t == T::BN || t == T::B || t == T::S) {
        out += d[l]._char == 0 ? u' ' : d[l]._char;
        d[l]._idx = 1;
        --l;
      }
    }
    if (l >= 0 && cls(l) == T::NSM) {
      // The right neighbour has already been written and has its final class; the last entry has
      // none and looks left instead.
      const T adopted = l != n - 1 ? cls(l + 1) : (l > 0 ? cls(l - 1) : T::R);
      d[l].BidiCharType = adopted;
      const bool waits = adopted == T::L || adopted == T::EN || adopted == T::AN ||
                         adopted == T::AL || adopted == T::ON || adopted == T::WS;
      if (!waits) {
        out += d[l]._char;
        d[l]._idx = std::int32_t(n - l - M);
        --l;
      }
    }
    if (l >= 0 && (cls(l) == T::L || cls(l) == T::EN)) {
      const long end = l;
      while (l >= 0 && (cls(l) == T::L || cls(l) == T::EN)) --l;
      const long len = end - l;
      for (long p = l + 1; p <= end; ++p) d[p]._idx = std::int32_t(n - p);
      // Positions rise with p, from n - end to n - l - 1. With n = 5, l = 1 and end = 3 they are 2
      // and 3. thenRule replaces them for the first c entries, which without word mode is the
      // whole block.
      for (long p = l + 1; p <= end; ++p) d[p]._idx = std::int32_t(n - 2 * l - len - 1 + p);
      long c = len;
      if (!wordMode) {
        for (long p = l + 1; p <= end; ++p) out += d[p]._char;
      } else {
        // Word mode writes the L entries before the EN ones. c counts the L entries, but thenRule
        // applies it to the first c positions of the block, whatever their class.
        c = 0;
        for (long p = l + 1; p <= end; ++p) {
          if (cls(p) == T::L) {
            out += d[p]._char;
            ++c;
          }
        }
        for (long p = l + 1; p <= end; ++p) {
          if (cls(p) == T::EN) out += Digit(d[p]._char);
        }
      }
      thenRule(c);
    }
    if (l >= 0 && (cls(l) == T::AN || cls(l) == T::AL)) {
      const long end = l;
      while (l >= 0 && (cls(l) == T::AN || cls(l) == T::AL)) --l;
      for (long p = l + 1; p <= end; ++p) {
        // Stored back as well as written, so the converted digit also shows in textData.
        d[p]._char = Digit(d[p]._char);
        out += d[p]._char;
        d[p]._idx = std::int32_t(n - p);
      }
      thenRule(end - l);
    }
    for (const T t : {T::ON, T::WS, T::R}) {
      if (l >= 0 && cls(l) == t) {
        const long end = l;
        while (l >= 0 && cls(l) == t) {
          out += d[l]._char;
          d[l]._idx = std::int32_t(n - l);
          --l;
        }
        thenRule(end - l);
      }
    }
  }
}

}  // namespace

ReferenceResult ResolveLiterally(std::u16string_view text, const ParagraphFlags& flags) {
  ReferenceResult r;
  std::u16string input;
  if (flags.ForceMode) {
    // Kamel chooses the override instead of the embedding. The control takes part in the levels
    // and is erased again at the end.
    input += flags.LTRmode ? (flags.Kamel ? u'\u202D' : u'\u202A')
                           : (flags.Kamel ? u'\u202E' : u'\u202B');
  }
  input += text;
  for (char16_t& c : input) c = SubstituteLetter(c);

  bool hasArabic = false;
  bool hasNSMs = false;
  std::u16string work;
  for (std::size_t i1 = 1; i1 <= input.size(); ++i1) {
    const char16_t c = input[i1 - 1];
    const T t = Data::GetBidiCharacterType(c);
    if (t == T::AL || t == T::AN) hasArabic = true;
    if (t == T::NSM) hasNSMs = true;
    std::u16string E = Expand(c, flags.ConvertToOneChar);
    if (c >= 0xFB50 && i1 > 1) {
      // p is the 1-based position of the previous character. For a letter, a mark and then this
      // form, i1 is 3, p drops from 2 to 1, and the letter is the one examined.
      std::size_t p = i1 - 1;
      if (p > 1 && IsMark(input[p - 1])) p = p - 1;
      const auto tag = Data::GetUnicodeDecompositionType(c);
      const char16_t at = input[p - 1];
      if ((tag == UnicodeDecompositionType::final || tag == UnicodeDecompositionType::isolated) &&
          !IsMark(at) && at != u' ' && IsSeparable(E[0])) {
        E.insert(E.begin(), u' ');
      }
    }
    // Each unit gets its offset within the expansion, with an inserted space counted as the first.
    // The reordering below does not move these entries.
    for (std::size_t k = 0; k < E.size(); ++k) r.charLengths.push_back(std::int32_t(k));
    for (char16_t u : E) {
      const auto cu = Data::GetUnicodeCanonicalClass(u);
      if (cu == 0) {
        work += u;
        continue;
      }
      // Stops at the first class that is not higher, so equal marks keep their order and no mark
      // passes a character of class 0. U+0316 (220) after U+0301 (230) moves in front of it.
      std::size_t at = work.size();
      while (at > 0 && Data::GetUnicodeCanonicalClass(work[at - 1]) > cu) --at;
      work.insert(work.begin() + static_cast<long>(at), u);
    }
  }

  for (char16_t c : work) {
    const T t = Data::GetBidiCharacterType(c);
    if (t == T::L) break;
    if (t == T::R || t == T::AL) {
      r.embeddingLevel = 1;
      break;
    }
  }

  r.textIsolated = Shape(work);
  if (flags.PAIsolated && hasArabic) work = r.textIsolated;
  const long n = static_cast<long>(work.size());
  std::vector<CharData>& d = r.textData;
  d.resize(work.size());

  int level = r.embeddingLevel;
  int status = 0;
  std::vector<int> levels;
  std::vector<int> statuses;
  std::int32_t sum = 0;
  for (long j = 0; j < n; ++j) {
    const char16_t c = work[j];
    d[j]._char = c;
    d[j].BidiCharType = Data::GetBidiCharacterType(c);
    // Sum of the lengths before this entry. Left-to-right mode keeps it as the index; the visual
    // pass overwrites it.
    d[j]._idx = sum;
    sum += r.charLengths[j];
    if (c == 0x202B || c == 0x202E) {
      if (level < 60) {
        levels.push_back(level);
        statuses.push_back(status);
        // The next odd level: 1 and 2 both go to 3. The U+202A branch takes the next even one, so
        // 1 goes to 2 and 2 to 4.
        level = (level + 1) | 1;
        status = c == 0x202B ? 0 : 1;
      }
    } else if (c == 0x202A || c == 0x202D) {
      if (level < 59) {
        levels.push_back(level);
        statuses.push_back(status);
        level = (level | 1) + 1;
        status = c == 0x202A ? 0 : 2;
      }
    } else if (c == 0x202C) {
      if (!levels.empty()) {
        level = levels.back();
        status = statuses.back();
        levels.pop_back();
        statuses.pop_back();
      }
    } else {
      if (status == 1) d[j].BidiCharType = T::R;
      if (status == 2) d[j].BidiCharType = T::L;
    }
    // Set after the control has acted, so an embedding control belongs to the run it opens and
    // U+202C to the run it returns to.
    d[j].prevLevel = std::uint8_t(level);
  }

  std::u16string visual;
  if (flags.LTRmode) {
    for (long k = 0; k < n; ++k) {
      const T t = d[k].BidiCharType;
      if (t == T::AL || t == T::R) {
        d[k].BidiCharType = T::R;
      } else if (t == T::WS) {
        const bool next =
            k + 1 < n && (d[k + 1].BidiCharType == T::R || d[k + 1].BidiCharType == T::AL);
        // The next entry still has its original class here, so of two spaces before an R the first
        // becomes L and the second R.
        d[k].BidiCharType = next ? T::R : T::L;
      } else {
        d[k].BidiCharType = T::L;
      }
    }
    long k = 0;
    while (k < n) {
      while (k < n && d[k].BidiCharType == T::L) visual += d[k++]._char;
      const long start = k;
      while (k < n && d[k].BidiCharType == T::R) ++k;
      for (long q = k - 1; q >= start; --q) visual += d[q]._char;
    }
  } else {
    long s = 0;
    while (s < n) {
      long e = s;
      while (e < n && d[e].prevLevel == d[s].prevLevel) ++e;
      WeakAndNeutralRules(d, s, e, hasArabic, hasNSMs);
      s = e;
    }
    if (flags.FixMirror) {
      // Comes before MyResolverLiterally, so an entry that becomes EN only there has already been
      // mirrored.
      for (CharData& x : d) {
        if (x.BidiCharType != T::EN)
          x._char = BidiCharacterMirrorResolver::GetBidiCharacterMirror(x._char);
      }
    }
    MyResolverLiterally(d);
    VisualPassLiterally(d, r.charLengths, flags.WordMode, visual);
  }
  for (char16_t& c : visual) c = SubstituteLetter(c);
  for (const CharData& x : d) r.bidiIndexes.push_back(x._idx);

  // Controls removed one at a time from the shrinking text, with the entries at the same
  // positions of both arrays.
  const std::u16string controls = u"\u200F\u202B\u202E\u200E\u202A\u202D\u202C";
  std::size_t q = 0;
  // After an erase q stays put, because the next character has moved into its place. bidiIndexes
  // is in logical order while q counts visual positions, so the entry dropped need not be the
  // control's own.
  while (q < visual.size()) {
    if (controls.find(visual[q]) != std::u16string::npos) {
      visual.erase(q, 1);
      r.bidiIndexes.erase(r.bidiIndexes.begin() + static_cast<long>(q));
      r.charLengths.erase(r.charLengths.begin() + static_cast<long>(q));
    } else {
      ++q;
    }
  }
  r.bidiText = visual;
  return r;
}

}  // namespace velorin::testing
