// SPDX-License-Identifier: MIT
// A decoded text seen as lines that keep their own line breaks, for the formats whose every byte
// outside the text is written back as it was.
#pragma once

#include <cstddef>
#include <string_view>

namespace velorin {

struct RawLine {
  std::u16string_view text;  // without its break
  std::u16string_view brk;   // "\r\n", "\n", "\r" or nothing (the last line)
  std::size_t number = 0;    // 1-based
};

// Lines of the text before its first U+0000 (what follows is NUL padding, which the conversion
// has checked). Next() gives false at the end.
class RawLines {
 public:
  explicit RawLines(std::u16string_view text) : text_(text.substr(0, text.find(u'\0'))) {}

  bool Next(RawLine& line) noexcept {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find_first_of(u"\r\n", pos_);
    if (end == std::u16string_view::npos) end = text_.size();
    std::size_t after = end;
    if (after < text_.size()) after += text_.substr(after, 2) == u"\r\n" ? 2 : 1;
    line.text = text_.substr(pos_, end - pos_);
    line.brk = text_.substr(end, after - end);
    line.number = ++number_;
    pos_ = after;
    return true;
  }

 private:
  std::u16string_view text_;
  std::size_t pos_ = 0;
  std::size_t number_ = 0;
};

}  // namespace velorin
