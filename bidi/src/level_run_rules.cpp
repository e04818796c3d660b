// SPDX-License-Identifier: MIT
// The rules applied to each level run in right-to-left mode: preparation, weak rules, neutral
// rule and implicit levels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "resolution_steps.h"

namespace velorin::detail {

namespace {

using T = BidiCharacterType;

// Sets of classes as bit masks: one test instead of a chain of comparisons.
constexpr std::uint32_t Bit(T t) noexcept {
  return std::uint32_t{1} << static_cast<unsigned>(t);
}

constexpr bool In(T t, std::uint32_t set) noexcept {
  return ((set >> static_cast<unsigned>(t)) & 1U) != 0;
}

constexpr bool IsStrongRight(T t) noexcept {
  return In(t, Bit(T::R) | Bit(T::AL));
}

constexpr bool IsNeutral(T t) noexcept {
  return In(t, Bit(T::B) | Bit(T::S) | Bit(T::WS) | Bit(T::ON));
}

// Numbers count as R on either side of a neutral run.
constexpr T AsCountedByNeutralRule(T t) noexcept {
  return (t == T::EN || t == T::AN) ? T::R : t;
}

}  // namespace

PreparationWalks::PreparationWalks(std::size_t n) : capacity_(n / 2 + 1) {}

void PreparationWalks::Defer(std::int32_t k) {
  // Most paragraphs never defer a space, so the room is taken at the first one.
  if (nextPending_.capacity() == 0) {
    pending_.reserve(capacity_);
    nextPending_.reserve(capacity_);
  }
  nextPending_.push_back(k);
}

void PreparationWalks::WalkEarlierRuns(std::vector<CharData>& data, std::size_t s, bool hasArabic) {
  // Everything before `lo` has kept its classes since the last walk, which recorded the spaces
  // there that stand before an R or AL; from `lo` on, the previous run's rules may have changed
  // classes, so that part is walked as written.
  const std::size_t lo = previousRunStart_ > 0 ? previousRunStart_ - 1 : 0;

  // A walk decides every space by the class that follows it before the walk, so a space before
  // a space converted now waits for the next walk.
  nextPending_.clear();
  for (const std::int32_t k : pending_) {
    data[k].BidiCharType = T::R;
    if (k > 0 && data[k - 1].BidiCharType == T::WS) Defer(static_cast<std::int32_t>(k - 1));
  }

  // The walk from `lo` to s - 1; the run's own entries follow in ApplyWeakRules. The entry at
  // s is read here before either changes it, as one walk would read it.
  for (std::size_t k = lo; k < s; ++k) PrepareEntry(data, k, s + 1, hasArabic);
  // The space before `lo` would wait for the next walk if `lo` had just become R; it cannot
  // have: `lo` is either 0 or the last entry before a level run, and every level run after
  // the first starts at the embedding control that changed the level, whose class no rule
  // changes.

  // Entries before s - 1 keep their classes until the next walk, and so do their followers:
  // record the spaces there that the next walk converts.
  for (std::size_t k = lo; k + 1 < s; ++k) {
    if (data[k].BidiCharType == T::WS && IsStrongRight(data[k + 1].BidiCharType)) {
      Defer(static_cast<std::int32_t>(k));
    }
  }
  std::swap(pending_, nextPending_);
  previousRunStart_ = s;
}

void ApplyWeakRules(std::vector<CharData>& data, std::size_t s, std::size_t e, bool hasArabic,
                    bool hasNSMs) {
  // The preparation walk over the run's own entries and three forward rules in one walk; each
  // reads the classes the steps before it left, and the walk reads the entry after k before
  // anything changes it:
  // - marks take the class before them (as the mark rule left it; the run start counts as R);
  // - a European number after an Arabic letter is an Arabic number;
  // - Arabic letters count as R from then on.
  // The classes met are collected, so that the rules below run only where they can change
  // something.
  T previous = T::R;
  bool afterArabicLetter = false;
  std::uint32_t present = 0;
  for (std::size_t k = s; k < e; ++k) {
    PrepareEntry(data, k, e, hasArabic);
    T t = data[k].BidiCharType;
    if (hasNSMs && t == T::NSM) t = previous;
    previous = t;
    if (In(t, Bit(T::L) | Bit(T::R))) {
      afterArabicLetter = false;
    } else if (t == T::AL) {
      afterArabicLetter = true;
      if (hasArabic) t = T::R;
    } else if (t == T::EN && afterArabicLetter) {
      t = T::AN;
    }
    data[k].BidiCharType = t;
    present |= Bit(t);
  }

  // A single separator between two numbers of one kind joins them; the entry after the run's
  // last separator may belong to the next run, and the paragraph's last entry has none.
  const std::size_t n = data.size();
  if (present & (Bit(T::ES) | Bit(T::CS))) {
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
  }

  // Terminators next to a European number become part of it.
  if (present & Bit(T::ET)) {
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
  }
}

namespace {

// The rise of an entry's level by its final class, for an even and an odd level.
constexpr std::array<std::array<std::uint8_t, 19>, 2> kImplicitRise = [] {
  std::array<std::array<std::uint8_t, 19>, 2> rise{};
  rise[0][static_cast<int>(T::R)] = 1;
  rise[0][static_cast<int>(T::EN)] = 2;
  rise[0][static_cast<int>(T::AN)] = 2;
  rise[1][static_cast<int>(T::L)] = 1;
  rise[1][static_cast<int>(T::EN)] = 1;
  rise[1][static_cast<int>(T::AN)] = 1;
  return rise;
}();

void ApplyImplicitLevel(CharData& entry) {
  entry.prevLevel = static_cast<std::uint8_t>(
      entry.prevLevel +
      kImplicitRise[entry.prevLevel & 1][static_cast<std::size_t>(entry.BidiCharType)]);
}

}  // namespace

// Three steps in one walk, each entry passing them in order:
// - separators and terminators left over are neutrals; a European number whose nearest strong
//   class before it in the run is L becomes L (this reads no other entry, so it can run just
//   ahead of the rest);
// - the first entry of each neutral run takes the class around the run;
// - the implicit levels, which need only each entry's final class.
void ApplyNeutralRuleAndImplicitLevels(std::vector<CharData>& data, std::size_t s, std::size_t e) {
  T marker = T::EN;
  const auto settle = [&](std::size_t k) {
    T t = data[k].BidiCharType;
    if (In(t, Bit(T::ES) | Bit(T::ET) | Bit(T::CS))) {
      t = T::ON;
      data[k].BidiCharType = t;
    } else if (In(t, Bit(T::R) | Bit(T::L) | Bit(T::EN))) {
      if (t == T::R) {
        marker = T::EN;
      } else if (t == T::L) {
        marker = T::L;
      } else {
        t = marker;
        data[k].BidiCharType = t;
      }
    }
    return t;
  };

  std::size_t k = s;
  while (k < e) {
    if (!IsNeutral(settle(k))) {
      ApplyImplicitLevel(data[k]);
      ++k;
      continue;
    }
    std::size_t f = k + 1;
    T next = T::R;  // the class after the run; the run end counts as R
    while (f < e) {
      next = settle(f);
      if (!IsNeutral(next)) break;
      ++f;
    }
    const T before = AsCountedByNeutralRule(k == s ? T::R : data[k - 1].BidiCharType);
    const T after = AsCountedByNeutralRule(f == e ? T::R : next);
    data[k].BidiCharType = before == after ? before : T::R;
    for (std::size_t q = k; q < f; ++q) ApplyImplicitLevel(data[q]);
    // The walk goes on after f, which is no neutral.
    if (f < e) ApplyImplicitLevel(data[f]);
    k = f + 1;
  }
}

}  // namespace velorin::detail
