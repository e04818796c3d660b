// SPDX-License-Identifier: MIT
// Fuzz target: the composition of UnicodeCharacterDataResolver and the Persian glyph helpers
// of NBidi on arbitrary little-endian UTF-16 code units. GetUnicodecompositionMapping may fail
// only with std::runtime_error("barrasi kon"); every other helper never fails.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "fuzz_check.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/unicode_data/character_data_resolver.h"

namespace {

using velorin::NBidi;
using velorin::UnicodeCharacterDataResolver;
using velorin::fuzz::Fail;
using velorin::fuzz::Require;

// Accepts two outcomes for a string: an answer, or the one documented failure. The catch swallows
// that failure, so the table comparison and Compose below run in both cases.
void CheckComposition(std::u16string_view c) {
  try {
    const char16_t answer = UnicodeCharacterDataResolver::GetUnicodecompositionMapping(c);
    Require(!c.empty(), "the empty string was composed");
    if (c.size() == 1) Require(answer == c[0], "a single character must answer itself");
  } catch (const std::runtime_error& e) {
    // The handler also catches classes derived from std::runtime_error, such as std::range_error;
    // typeid gives the thrown object's own type, so those are told apart here.
    Require(typeid(e) == typeid(std::runtime_error), "composition failed with a derived type",
            e.what());
    Require(std::string_view(e.what()) == "barrasi kon", "unexpected composition failure",
            e.what());
    Require(c.size() != 1, "a single character failed to compose");
  }
  // The two ligature-table lookups are one table.
  Require(UnicodeCharacterDataResolver::ConvertTwhoChartoOne(c) == NBidi::ConvertTwhoChartoOne(c),
          "the resolver's and NBidi's ligature lookups differ");
  // The result is dropped: the call is made for its exceptions, which nothing here catches, so
  // they end in the entry point's Fail.
  UnicodeCharacterDataResolver::Compose(c);
}

void CheckHelpers(const std::u16string& s) {
  std::size_t digits = 0;
  std::u16string perCharacter;
  for (char16_t ch : s) {
    // The comparison adds 0 or 1, so "a1b2" counts 2, the length the number conversion is held to
    // below.
    digits += ch >= u'0' && ch <= u'9';
    perCharacter += NBidi::FixNonTahomaChar(ch);
    NBidi::FixFarsiChars(ch);
    NBidi::ConvertToIsolated(ch);
    Require(!NBidi::GetUnicodeFromIsolated(ch).empty(), "GetUnicodeFromIsolated gave nothing");
    NBidi::IsCharAlpha(ch);
    NBidi::IsPersian(ch);
    NBidi::IsArab(ch);
    NBidi::IsPureEnglish(ch);
    NBidi::IsPurePersian(ch);
    NBidi::IsVasat(ch);
  }
  Require(NBidi::FixNonTahomaChar(s) == perCharacter,
          "FixNonTahomaChar of a string differs from its characters'");
  Require(NBidi::ConvertNumberToPersianNumber(s).size() == digits,
          "ConvertNumberToPersianNumber must keep exactly the ASCII digits");
  Require(NBidi::FixMirror(s).size() == s.size(), "FixMirror changed the length");
  // FixEnglishUnicode works in place, so it gets a copy and `s` stays as the reference for the
  // checks.
  std::u16string folded = s;
  NBidi::FixEnglishUnicode(folded);
  Require(folded.size() == s.size(), "FixEnglishUnicode changed the length");
  Require(NBidi::VisualToLogicalSimple(s) == s, "VisualToLogicalSimple changed the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string s = velorin::fuzz::CodeUnits(data, size);
  try {
    // The whole input goes first, which also covers the empty string, when there are fewer than
    // two bytes.
    CheckComposition(s);
    // Ligature keys are two or three characters long: try every such window as well.
    const std::u16string_view view(s);
    // Four units give three windows of width 2 and two of width 3. Adding the width to `i`, not
    // subtracting it from the size, keeps a shorter text from wrapping the unsigned bound.
    for (std::size_t width = 2; width <= 3; ++width) {
      for (std::size_t i = 0; i + width <= view.size(); ++i)
        CheckComposition(view.substr(i, width));
    }
    CheckHelpers(s);
  } catch (const std::exception& e) {
    Fail("unexpected exception", e.what());
  }
  return 0;
}
