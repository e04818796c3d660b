// The rules applied to each level run in right-to-left mode: preparation, weak rules, neutral
// rule and implicit levels.
#include <cstddef>
#include <utility>
#include <vector>

#include "resolution_steps.h"

namespace velorin::detail {

namespace {

using T = BidiCharacterType;

constexpr bool IsStrongRight(T t) noexcept {
  return t == T::R || t == T::AL;
}

constexpr bool IsNeutral(T t) noexcept {
  return t == T::B || t == T::S || t == T::WS || t == T::ON;
}

// Numbers count as R on either side of a neutral run.
constexpr T AsCountedByNeutralRule(T t) noexcept {
  return (t == T::EN || t == T::AN) ? T::R : t;
}

}  // namespace

PreparationWalks::PreparationWalks(std::size_t n) {
  // A pending space stands before an R or AL, so no two pending positions are adjacent.
  pending_.reserve(n / 2 + 1);
  nextPending_.reserve(n / 2 + 1);
}

void PreparationWalks::Walk(std::vector<CharData>& data, std::size_t s, std::size_t e,
                            bool hasArabic) {
  // Everything before `lo` has kept its classes since the last walk, which recorded the spaces
  // there that stand before an R or AL; from `lo` on, the previous run's rules may have changed
  // classes, so that part is walked as written.
  const std::size_t lo = previousRunStart_ > 0 ? previousRunStart_ - 1 : 0;

  // A walk decides every space by the class that follows it before the walk, so a space before
  // a space converted now waits for the next walk.
  nextPending_.clear();
  for (const std::int32_t k : pending_) {
    data[k].BidiCharType = T::R;
    if (k > 0 && data[k - 1].BidiCharType == T::WS) nextPending_.push_back(k - 1);
  }

  for (std::size_t k = lo; k < e; ++k) {
    CharData& entry = data[k];
    if (entry.BidiCharType == T::EN) {
      if (hasArabic) entry.BidiCharType = T::AN;
    } else if (entry.BidiCharType == T::WS && k + 2 <= e &&
               IsStrongRight(data[k + 1].BidiCharType)) {
      entry.BidiCharType = T::R;
    }
  }
  // The space before `lo` would wait for the next walk if `lo` had just become R; it cannot
  // have: `lo` is either 0 or the last entry before a level run, and every level run after
  // the first starts at the embedding control that changed the level, whose class no rule
  // changes.

  // Entries before s - 1 keep their classes until the next walk, and so do their followers:
  // record the spaces there that the next walk converts.
  for (std::size_t k = lo; k + 1 < s; ++k) {
    if (data[k].BidiCharType == T::WS && IsStrongRight(data[k + 1].BidiCharType)) {
      nextPending_.push_back(static_cast<std::int32_t>(k));
    }
  }
  std::swap(pending_, nextPending_);
  previousRunStart_ = s;
}

void ApplyWeakRules(std::vector<CharData>& data, std::size_t s, std::size_t e, bool hasArabic,
                    bool hasNSMs) {
  // Three forward rules in one walk; each reads the classes the rules before it left:
  // - marks take the class before them (as the mark rule left it; the run start counts as R);
  // - a European number after an Arabic letter is an Arabic number;
  // - Arabic letters count as R from then on.
  T previous = T::R;
  bool afterArabicLetter = false;
  for (std::size_t k = s; k < e; ++k) {
    T t = data[k].BidiCharType;
    if (hasNSMs && t == T::NSM) t = previous;
    previous = t;
    if (t == T::L || t == T::R) {
      afterArabicLetter = false;
    } else if (t == T::AL) {
      afterArabicLetter = true;
    } else if (t == T::EN && afterArabicLetter) {
      t = T::AN;
    }
    if (hasArabic && t == T::AL) t = T::R;
    data[k].BidiCharType = t;
  }

  // A single separator between two numbers of one kind joins them; the entry after the run's
  // last separator may belong to the next run, and the paragraph's last entry has none.
  const std::size_t n = data.size();
  for (std::size_t k = s + 1; k < e; ++k) {
    const T t = data[k].BidiCharType;
    if ((t != T::ES && t != T::CS) || k + 1 >= n) continue;
    const T before = data[k - 1].BidiCharType;
    const T after = data[k + 1].BidiCharType;
    if (before == T::EN && after == T::EN) {
      data[k].BidiCharType = T::EN;
    } else if (t == T::CS && before == T::AN && after == T::AN) {
      data[k].BidiCharType = T::AN;
    }
  }

  // Terminators next to a European number become part of it.
  for (std::size_t k = s; k < e;) {
    if (data[k].BidiCharType != T::ET) {
      ++k;
      continue;
    }
    std::size_t f = k;
    while (f < e && data[f].BidiCharType == T::ET) ++f;
    const T before = k == s ? T::R : data[k - 1].BidiCharType;
    const T after = f == e ? T::R : data[f].BidiCharType;
    if (before == T::EN || after == T::EN) {
      for (std::size_t q = k; q < f; ++q) data[q].BidiCharType = T::EN;
    }
    k = f + 1;
  }

  // Separators and terminators left over are neutrals; a European number whose nearest strong
  // class before it in the run is L becomes L.
  T marker = T::EN;
  for (std::size_t k = s; k < e; ++k) {
    T t = data[k].BidiCharType;
    if (t == T::ES || t == T::ET || t == T::CS) {
      t = T::ON;
    } else if (t == T::R) {
      marker = T::EN;
    } else if (t == T::L) {
      marker = T::L;
    } else if (t == T::EN) {
      t = marker;
    }
    data[k].BidiCharType = t;
  }
}

namespace {

void ApplyImplicitLevel(CharData& entry) {
  const T t = entry.BidiCharType;
  if (entry.prevLevel % 2 == 1) {
    if (t == T::L || t == T::EN || t == T::AN) ++entry.prevLevel;
  } else if (t == T::R) {
    entry.prevLevel += 1;
  } else if (t == T::EN || t == T::AN) {
    entry.prevLevel += 2;
  }
}

}  // namespace

// The implicit levels need only each entry's final class, so they are set in the same walk,
// right after the neutral rule has passed an entry.
void ApplyNeutralRuleAndImplicitLevels(std::vector<CharData>& data, std::size_t s, std::size_t e) {
  std::size_t k = s;
  while (k < e) {
    if (!IsNeutral(data[k].BidiCharType)) {
      ApplyImplicitLevel(data[k]);
      ++k;
      continue;
    }
    std::size_t f = k;
    while (f < e && IsNeutral(data[f].BidiCharType)) ++f;
    const T before = AsCountedByNeutralRule(k == s ? T::R : data[k - 1].BidiCharType);
    const T after = AsCountedByNeutralRule(f == e ? T::R : data[f].BidiCharType);
    data[k].BidiCharType = before == after ? before : T::R;
    for (std::size_t q = k; q < f; ++q) ApplyImplicitLevel(data[q]);
    // The walk goes on after f, which is no neutral.
    if (f < e) ApplyImplicitLevel(data[f]);
    k = f + 1;
  }
}

}  // namespace velorin::detail
