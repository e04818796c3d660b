// Prints the properties the engine reads for a few characters of a Persian word.
#include <cstdio>

#include "velorin/unicode_data/arabic_shaping_resolver.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/mirror_resolver.h"

// Prints one table row per sample character, asking the bidi, joining, letter form and mirror
// resolvers about each in turn and turning the enum results into short names.
int main() {
  using namespace velorin;
  // Indexed by the numeric value of the bidi class, so the names must stay in the order of the
  // enum; kJoining depends on its own enum in the same way.
  constexpr const char* kBidi[] = {"L",  "LRE", "LRO", "R",   "AL", "RLE", "RLO", "PDF", "EN", "ES",
                                   "ET", "AN",  "CS",  "NSM", "BN", "B",   "S",   "WS",  "ON"};
  constexpr const char* kJoining[] = {"RightJoining", "LeftJoining", "DualJoining",
                                      "JoinCausing",  "NonJoining",  "Transparent"};
  // Five Arabic-script letters, then a space, a digit and an opening bracket, so that characters
  // without letter forms and one with a mirror appear too.
  const char16_t sample[] = {0x062D, 0x0631, 0x06A9, 0x0627, 0x062A, 0x0020, 0x0031, 0x0028};
  std::printf("code   bidi  joining       initial final   mirror\n");
  for (char16_t c : sample) {
    std::printf(
        "U+%04X %-5s %-13s U+%04X  U+%04X  U+%04X\n", static_cast<unsigned>(c),
        kBidi[static_cast<int>(UnicodeCharacterDataResolver::GetBidiCharacterType(c))],
        kJoining[static_cast<int>(UnicodeArabicShapingResolver::GetArabicShapeJoiningType(c))],
        static_cast<unsigned>(UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(
            c, ArabicLetterForm::Initial)),
        static_cast<unsigned>(UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(
            c, ArabicLetterForm::Final)),
        static_cast<unsigned>(BidiCharacterMirrorResolver::GetBidiCharacterMirror(c)));
  }
}
