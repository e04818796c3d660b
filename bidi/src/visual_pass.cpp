// SPDX-License-Identifier: MIT
// Building the visual text from the resolved classes, in both modes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "resolution_steps.h"
#include "velorin/bidi/letter_substitution.h"

namespace velorin::detail {

namespace {

using T = BidiCharacterType;

constexpr bool IsSingleCharacterClass(T t) noexcept {
  switch (t) {
    case T::LRE:
    case T::LRO:
    case T::RLE:
    case T::RLO:
    case T::PDF:
    case T::ES:
    case T::ET:
    case T::CS:
    case T::BN:
    case T::B:
    case T::S:
      return true;
    default:
      return false;
  }
}

// Classes whose runs the later steps of a round collect; a mark that adopts one of them waits
// for that step instead of being written at once.
constexpr bool IsCollectedByRunStep(T t) noexcept {
  return t == T::L || t == T::EN || t == T::AN || t == T::AL || t == T::ON || t == T::WS;
}

// Walks the visual text from the logical end and, with kIndexes, assigns the index values as
// it goes (the entry points that keep only the text skip that bookkeeping).
template <bool kIndexes>
class RightToLeftWriter {
 public:
  RightToLeftWriter(std::vector<CharData>& data, const arrint& charLengths, bool wordMode,
                    const OutputStyle& style, std::u16string& out)
      : data_(data),
        charLengths_(charLengths),
        wordMode_(wordMode),
        substituteLetters_(style.substituteLetters),
        digitZero_(style.digitZero),
        out_(out),
        n_(static_cast<std::int64_t>(data.size())),
        l_(n_ - 1) {}

  void Run() {
    // Every entry is written once: the text is sized for all of them at the start and written
    // through a cursor, and trimmed to what was written at the end.
    const std::size_t start = out_.size();
    pos_ = start;
    out_.resize(pos_ + static_cast<std::size_t>(n_));
    while (l_ >= 0) {
      WriteSingleCharacter();
      WriteMark();
      WriteLeftToRightRun();
      WriteArabicNumberRun();
      WriteReversedRun(T::ON);
      WriteReversedRun(T::WS);
      WriteReversedRun(T::R);
    }
    out_.resize(pos_);
    if (!substituteLetters_) return;
    for (std::size_t k = start; k < pos_; ++k) out_[k] = SubstituteLetter(out_[k]);
  }

 private:
  // An ASCII digit as the Arabic-Indic digit of the style; any other unit as it is.
  char16_t ToArabicIndicDigit(char16_t c) const noexcept {
    return (c >= u'0' && c <= u'9') ? static_cast<char16_t>(c - u'0' + digitZero_) : c;
  }

  T ClassAt(std::int64_t p) const { return data_[static_cast<std::size_t>(p)].BidiCharType; }
  CharData& At(std::int64_t p) { return data_[static_cast<std::size_t>(p)]; }
  bool Fits(bool (*test)(T)) const { return l_ >= 0 && test(ClassAt(l_)); }

  // Moves l before the maximal run ending at l whose classes pass `test`; returns the run's
  // first position.
  std::int64_t TakeRun(bool (*test)(T)) {
    while (l_ >= 0 && test(ClassAt(l_))) --l_;
    return l_ + 1;
  }

  // Entries l + c down to l + 1 get N - p - M; M grows by their char lengths.
  void NumberRunEntries(std::int64_t count) {
    if constexpr (!kIndexes) return;
    if (l_ + count < static_cast<std::int64_t>(charLengths_.size())) {
      // Every entry of the run has its char length: no position needs a check.
      for (std::int64_t p = l_ + count; p > l_; --p) {
        At(p)._idx = static_cast<std::int32_t>(n_ - p - m_);
        m_ += std::max(charLengths_[static_cast<std::size_t>(p)], std::int32_t{0});
      }
      return;
    }
    for (std::int64_t p = l_ + count; p > l_; --p) {
      At(p)._idx = static_cast<std::int32_t>(n_ - p - m_);
      const std::size_t q = static_cast<std::size_t>(p);
      const std::int32_t length = q < charLengths_.size() ? charLengths_[q] : 0;
      if (length >= 1) m_ += length;
    }
  }

  // The letter substitution is applied to the whole text at the end.
  void Emit(char16_t c) {
    if (pos_ < out_.size()) {
      out_[pos_] = c;
    } else {
      out_.push_back(c);
    }
    ++pos_;
  }

  void WriteSingleCharacter() {
    if (!Fits(IsSingleCharacterClass)) return;
    CharData& entry = At(l_);
    Emit(entry._char == 0 ? u' ' : entry._char);
    if constexpr (kIndexes) entry._idx = 1;
    --l_;
  }

  void WriteMark() {
    if (l_ < 0 || ClassAt(l_) != T::NSM) return;
    const T adopted = l_ < n_ - 1 ? ClassAt(l_ + 1) : (l_ > 0 ? ClassAt(l_ - 1) : T::R);
    CharData& entry = At(l_);
    entry.BidiCharType = adopted;
    if (IsCollectedByRunStep(adopted)) return;
    Emit(entry._char);
    if constexpr (kIndexes) entry._idx = static_cast<std::int32_t>(n_ - l_ - m_);
    --l_;
  }

  void WriteLeftToRightRun() {
    constexpr auto isLeftToRight = [](T t) { return t == T::L || t == T::EN; };
    if (!Fits(isLeftToRight)) return;
    const std::int64_t last = l_;
    const std::int64_t first = TakeRun(isLeftToRight);
    const std::int64_t length = last - first + 1;
    if constexpr (kIndexes) {
      for (std::int64_t p = first; p <= last; ++p) {
        At(p)._idx = static_cast<std::int32_t>(n_ - 2 * l_ - length - 1 + p);
      }
    }
    std::int64_t count = length;
    if (!wordMode_) {
      for (std::int64_t p = first; p <= last; ++p) Emit(At(p)._char);
    } else {
      count = 0;
      for (std::int64_t p = first; p <= last; ++p) {
        if (ClassAt(p) == T::L) {
          Emit(At(p)._char);
          ++count;
        }
      }
      for (std::int64_t p = first; p <= last; ++p) {
        if (ClassAt(p) == T::EN) Emit(ToArabicIndicDigit(At(p)._char));
      }
    }
    NumberRunEntries(count);
  }

  void WriteArabicNumberRun() {
    constexpr auto isArabicNumber = [](T t) { return t == T::AN || t == T::AL; };
    if (!Fits(isArabicNumber)) return;
    const std::int64_t last = l_;
    const std::int64_t first = TakeRun(isArabicNumber);
    for (std::int64_t p = first; p <= last; ++p) {
      CharData& entry = At(p);
      entry._char = ToArabicIndicDigit(entry._char);
      Emit(entry._char);
    }
    NumberRunEntries(last - first + 1);
  }

  void WriteReversedRun(T cls) {
    if (l_ < 0 || ClassAt(l_) != cls) return;
    if (!kIndexes) {
      while (l_ >= 0 && ClassAt(l_) == cls) {
        Emit(At(l_)._char);
        --l_;
      }
      return;
    }
    if (l_ < static_cast<std::int64_t>(charLengths_.size())) {
      // Writing and numbering both go from l down, so one loop does both; every entry has its
      // char length.
      while (l_ >= 0 && ClassAt(l_) == cls) {
        CharData& entry = At(l_);
        Emit(entry._char);
        entry._idx = static_cast<std::int32_t>(n_ - l_ - m_);
        m_ += std::max(charLengths_[static_cast<std::size_t>(l_)], std::int32_t{0});
        --l_;
      }
      return;
    }
    const std::int64_t last = l_;
    while (l_ >= 0 && ClassAt(l_) == cls) {
      Emit(At(l_)._char);
      --l_;
    }
    NumberRunEntries(last - l_);
  }

  std::vector<CharData>& data_;
  const arrint& charLengths_;
  const bool wordMode_;
  const bool substituteLetters_;
  const char16_t digitZero_;
  std::u16string& out_;
  const std::int64_t n_;
  std::int64_t l_;
  std::int64_t m_ = 0;
  std::size_t pos_ = 0;  // where the next unit of the visual text goes
};

}  // namespace

void BuildLeftToRightText(std::vector<CharData>& data, bool substituteLetters,
                          std::u16string& out) {
  const std::size_t n = data.size();
  // Going forward, the entry after k still has its own class when k is decided.
  for (std::size_t k = 0; k < n; ++k) {
    const T t = data[k].BidiCharType;
    if (t == T::AL || t == T::R) {
      data[k].BidiCharType = T::R;
    } else if (t == T::WS && k + 1 < n &&
               (data[k + 1].BidiCharType == T::R || data[k + 1].BidiCharType == T::AL)) {
      data[k].BidiCharType = T::R;
    } else {
      data[k].BidiCharType = T::L;
    }
  }
  const std::size_t start = out.size();
  std::size_t k = 0;
  while (k < n) {
    std::size_t f = k;
    while (f < n && data[f].BidiCharType == data[k].BidiCharType) ++f;
    if (data[k].BidiCharType == T::L) {
      for (std::size_t q = k; q < f; ++q) out.push_back(data[q]._char);
    } else {
      for (std::size_t q = f; q-- > k;) out.push_back(data[q]._char);
    }
    k = f;
  }
  if (!substituteLetters) return;
  for (std::size_t q = start; q < out.size(); ++q) out[q] = SubstituteLetter(out[q]);
}

void BuildRightToLeftText(std::vector<CharData>& data, const arrint& charLengths, bool wordMode,
                          bool withIndexes, const OutputStyle& style, std::u16string& out) {
  if (withIndexes) {
    RightToLeftWriter<true>(data, charLengths, wordMode, style, out).Run();
  } else {
    RightToLeftWriter<false>(data, charLengths, wordMode, style, out).Run();
  }
}

}  // namespace velorin::detail
