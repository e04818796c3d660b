// SPDX-License-Identifier: MIT
// Turning converted subtitle text back into ordinary text: base letters in logical order, with
// the tags and override blocks where they stand. Each piece between tags is inverted as the
// conversion cut it, and every result is proven: converted forward again with the same options,
// it gives back exactly the text it came from. Text for which no such pre-image is found within
// a bound stays as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/word_list.h"

namespace velorin {

struct UnconvertOptions {
  // How the text was converted: the mode, and the letters, digits and lam-alef of the device
  // options (the proof converts with exactly these).
  ConvertOptions convertedWith;
  // Arabic-Indic and Persian digits stay as they are; otherwise they become ASCII digits wherever
  // that still converts back to the same text.
  bool keepDigits = false;
  // The text is Persian: the yeh that reverse only and the Persian letter substitution write as
  // U+064A (or U+0649) is written back as U+06CC. Otherwise the keheh that the substitution
  // makes of every kaf is written back as U+0643.
  bool persianYeh = false;
  // Otherwise the yeh whose kind the substitution lost (written as a Farsi yeh, or at a word's
  // end as an alef maksura) is written back as U+064A, and at a word's end as U+0649 when this
  // is set: the spelling the file's own text shows (DetectedConversion::finalMaksura).
  bool finalMaksura = false;
  // The encoding of the whole file's result.
  UnicodeEncoding encoding = UnicodeEncoding::kUtf8Bom;
  // A spelling dictionary that puts back half-spaces and letters (restore_words.h), or none.
  // Not owned; used by one file's unconversion at a time.
  const WordList* words = nullptr;
};

// The most forward conversions tried for one piece before it is given up.
inline constexpr int kUnconvertSearchBound = 512;
// Each trial converts the whole piece, so a long piece gets fewer: the trials of one piece
// convert at most this many code units in all (a piece of 64 units or fewer gets every trial;
// a line of 200 still 163; the longest line of the shared corpus has 88), which keeps turning
// back linear in the text.
inline constexpr std::size_t kUnconvertSearchUnits = 32768;
constexpr int UnconvertSearchBound(std::size_t pieceLength) noexcept {
  const std::size_t trials = kUnconvertSearchUnits / (pieceLength == 0 ? 1 : pieceLength);
  return trials < 1                       ? 1
         : trials > kUnconvertSearchBound ? kUnconvertSearchBound
                                          : static_cast<int>(trials);
}

// A proven pre-image of one converted piece (text between two tags), or nullopt.
//   shape:   presentation forms become the letters behind them (a lam-alef ligature lam and
//            alef), digits ASCII;
//   reverse: the space the conversion appended is dropped and the piece reversed;
//   full:    as shape, read right to left; runs of left-to-right letters and numbers keep their
//            order, mirrored characters outside them are swapped back. Where the neutrals
//            between such runs can be grouped in several ways, the groupings are searched,
//            runs kept together first, until one converts back to the piece.
std::optional<std::u16string> UnconvertPiece(std::u16string_view piece,
                                             const UnconvertOptions& options);

// A proven pre-image of one converted text line: its override blocks and tags copied, each
// piece through UnconvertPiece, and the whole line converting back to exactly `line`. Where
// that finds none, the line is walked again taking only plain markup tags ("<i>", "</font>")
// for tags: a '>' typed as text comes out of full reversal as a '<' that opens a tag of its
// own. nullopt when neither walk finds one, or the result still holds presentation forms
// (which no ordinary text turned back does). With the letter style `auto` the line is turned
// back with each style and the result kept is one whose own text asks for that style
// (LettersShownBy), as the forward conversion of the line decided.
std::optional<std::u16string> UnconvertTextLine(std::u16string_view line,
                                                const UnconvertOptions& options);

}  // namespace velorin
