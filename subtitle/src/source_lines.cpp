// SPDX-License-Identifier: MIT
#include "velorin/subtitle/source_lines.h"

#include <cstdint>
#include <cstring>

#include "velorin/subtitle/utf.h"

namespace velorin {

SourceLines::SourceLines(std::u16string_view text) : text_(text.substr(0, FindNul(text))) {
  FindHeadEnd();
}

namespace {

// Non-zero when one of the four units of `four` is zero.
constexpr std::uint64_t ZeroUnit(std::uint64_t four) noexcept {
  return (four - 0x0001000100010001ULL) & ~four & 0x8000800080008000ULL;
}

// The first CR or LF at or after `i`, or the end; four units at a time.
std::size_t FindLineBreak(std::u16string_view text, std::size_t i) noexcept {
  constexpr std::uint64_t kCr = 0x000D000D000D000DULL, kLf = 0x000A000A000A000AULL;
  for (; text.size() - i >= 4; i += 4) {
    std::uint64_t four;
    std::memcpy(&four, text.data() + i, sizeof four);
    if ((ZeroUnit(four ^ kCr) | ZeroUnit(four ^ kLf)) != 0) break;
  }
  while (i < text.size() && text[i] != u'\r' && text[i] != u'\n') ++i;
  return i;
}

}  // namespace

void SourceLines::FindHeadEnd() noexcept {
  headEnd_ = FindLineBreak(text_, pos_);
}

void SourceLines::Consume() noexcept {
  pos_ = headEnd_;
  if (pos_ < text_.size()) {
    // A CR directly followed by LF is one break.
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
  }
  FindHeadEnd();
}

}  // namespace velorin
