// SPDX-License-Identifier: MIT
#include "velorin/subtitle/source_lines.h"

namespace velorin {

SourceLines::SourceLines(std::u16string_view text) : text_(text.substr(0, text.find(u'\0'))) {
  FindHeadEnd();
}

void SourceLines::FindHeadEnd() noexcept {
  std::size_t i = pos_;
  while (i < text_.size() && text_[i] != u'\r' && text_[i] != u'\n') ++i;
  headEnd_ = i;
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
