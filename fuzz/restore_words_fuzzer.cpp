// SPDX-License-Identifier: MIT
// Fuzz target: the dictionary rule that puts half-spaces and Arabic letters back.
//
// The first byte chooses what is put back; the rest, as UTF-16 LE code units, is a line of
// ordinary text, looked up in a small word list held in memory. Whatever the rule changes, the
// line must still convert to exactly what it converted to before (a half-space stands for the
// space the conversion wrote, a letter for the one the Persian letters wrote), and the rule must
// stay linear in the line (the per-input time limit).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "velorin/subtitle/restore_words.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/word_list.h"

namespace {

using velorin::fuzz::Require;

// A few words of each kind the rule asks about: joined with a half-space, with teh marbuta or
// alef maksura, and plain.
class SmallWordList final : public velorin::WordList {
 public:
  bool Knows(std::u16string_view word) const override {
    for (std::u16string_view known : kWords) {
      if (word == known) return true;
    }
    return false;
  }

 private:
  static constexpr std::array<std::u16string_view, 12> kWords{
      u"می\u200Cخواهم", u"خانه\u200Cها",  u"کتاب",          u"کتاب\u200Cها",
      u"بزرگ\u200Cتر",  u"رفته\u200Cاند", u"مدرسة",         u"على",
      u"حتى",           u"خانه",          u"نمی\u200Cدانم", u"دیده\u200Cام"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  velorin::Respelling respelling;
  respelling.halfSpaces = data[0] & 1;
  respelling.arabicLetters = data[0] & 2;
  const std::u16string units = velorin::fuzz::CodeUnits(data + 1, size - 1);
  const std::u16string line = units.substr(0, units.find_first_of(u"\r\n"));
  if (line.find(u'\0') != std::u16string::npos) return 0;

  const SmallWordList words;
  const std::u16string respelt = velorin::RestoreWords(line, words, respelling);
  if (respelt == line) return 0;
  velorin::ConvertOptions options;  // full reversal, Persian letters: what the rule undoes
  options.letters = velorin::LetterStyle::kPersian;
  Require(velorin::ConvertTextLine(respelt, options) == velorin::ConvertTextLine(line, options),
          "a respelt line that converts differently from the line");
  return 0;
}
