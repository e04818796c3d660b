// SPDX-License-Identifier: MIT
// Whether bytes no right-to-left code page reads are plain Latin text (French, Spanish, German,
// Portuguese ... in Latin-1 or Windows-1252): a subtitle in another language, not one whose
// encoding is unknown.
#pragma once

#include <string_view>

namespace velorin {

// True when `bytes` read as Windows-1252 are text of Latin words: no control character but tab,
// line feed, form feed and carriage return, no byte that page leaves undefined (0x81 0x8D 0x8F
// 0x90 0x9D), at least one word with an accented letter, and fewer than half of the words (runs
// of letters) with a byte above 0x7F. In Latin text the accented words are a minority (at most
// 40 % in Debian's French, Spanish, German and Portuguese catalogues, mostly far fewer); Arabic,
// Persian or Hebrew text in any single-byte page has a byte above 0x7F in nearly every word, and
// random bytes hold control characters.
bool ReadsAsLatinText(std::string_view bytes) noexcept;

}  // namespace velorin
