// SPDX-License-Identifier: MIT
// The decoded source text seen as a list of lines consumed from its head, without copying.
#pragma once

#include <cstddef>
#include <string_view>

namespace velorin {

// Only the text before the first U+0000 counts. A line ends at CR, LF or CR LF; a break at
// the very end gives no empty last line, and text after the last break is the last line.
// The viewed text must outlive the object.
class SourceLines {
 public:
  explicit SourceLines(std::u16string_view text);

  bool AtEnd() const noexcept { return pos_ == text_.size(); }
  // The first line not yet consumed, without its line break. Only valid when !AtEnd().
  std::u16string_view Head() const noexcept { return text_.substr(pos_, headEnd_ - pos_); }
  // Drops the head and its line break.
  void Consume() noexcept;

 private:
  void FindHeadEnd() noexcept;

  std::u16string_view text_;
  std::size_t pos_ = 0;
  std::size_t headEnd_ = 0;
};

}  // namespace velorin
