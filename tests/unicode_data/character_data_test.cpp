// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "velorin/unicode_data/character_data_resolver.h"

#include "generated/decomposition_table.h"

namespace velorin {
namespace {

using R = UnicodeCharacterDataResolver;
using BT = BidiCharacterType;
using GC = UnicodeGeneralCategory;
using DT = UnicodeDecompositionType;

// Counts all 65536 code units by class, as a checksum of the bidi data. A unit that moves from one
// class to another changes two of the counts, so the comparison below fails even if no single case
// names that unit.
TEST(CharacterData, BidiClassCountsOverAllCodeUnits) {
  // One slot for each class, indexed by the enumeration value; ON = 18 is the last. A class added
  // after it needs a longer array, or the increment writes past the end.
  std::array<int, 19> counts{};
  for (int c = 0; c <= 0xFFFF; ++c)
    ++counts[static_cast<int>(R::GetBidiCharacterType(char16_t(c)))];
  // Listed in enumeration order: 59883 is L, 193 is R, 1059 is AL and 3170 is ON. The numbers add
  // up to 65536. L is so large because units without a data line of their own count as L.
  const std::array<int, 19> expected{59883, 1,  1,  193, 1059, 1, 1, 1,  70,  12,
                                     65,    18, 15, 947, 71,   7, 3, 18, 3170};
  EXPECT_EQ(counts, expected);
}

// Same method as the bidi counts, with the general category as the index.
TEST(CharacterData, GeneralCategoryCounts) {
  std::array<int, 30> counts{};
  for (int c = 0; c <= 0xFFFF; ++c)
    ++counts[static_cast<int>(R::GetUnicodeGeneralCategory(char16_t(c)))];
  // Holds 29 numbers for 30 categories: the last one, Cn, is not compared. It is still fixed
  // indirectly, since the listed counts add up to 16042 and leave 49494 of the 65536 units for Cn.
  // Cs is 6 and Co is 2 because only the end points of those ranges have their own line.
  const std::array<int, 29> expected{957, 1219, 31, 224, 7342, 937, 280, 12,  350, 65,
                                     290, 10,   23, 72,  71,   12,  10,  384, 940, 48,
                                     115, 2524, 18, 1,   1,    65,  33,  6,   2};
  // Compares slot by slot, so a failure names the category number.
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(counts[i], expected[i]) << "category " << i;
}

// Checks the stored decomposition tags through the public query, which is possible only where the
// query does not replace the tag.
TEST(CharacterData, DecompositionTagAndClassCounts) {
  std::map<int, int> tags;
  // Canonical classes have no replaced answers, so this count takes in the units that the tag
  // count skips.
  int nonZeroClasses = 0;
  for (int c = 0; c <= 0xFFFF; ++c) {
    const auto ch = char16_t(c);
    // The queries report some hamza letters and forms as isolated; count the stored tags.
    const bool overridden = (c >= 0x0622 && c <= 0x0626) || (c >= 0x0671 && c <= 0x0673) ||
                            (c >= 0xFE81 && c <= 0xFE8C);
    // Units with tag `none` are counted under key 0, which the expected map leaves out, so their
    // number is not checked.
    if (!overridden) ++tags[static_cast<int>(R::GetUnicodeDecompositionType(ch))];
    nonZeroClasses += R::GetUnicodeCanonicalClass(ch) != 0;
  }
  // The published counts, less U+FE81..U+FE8C (5 isolated, 5 final, 1 initial, 1 medial).
  const std::map<int, int> expected{{1, 47},      {2, 5},       {3, 171 - 1}, {4, 82 - 1},
                                    {5, 240 - 5}, {6, 238 - 5}, {7, 234},     {8, 144},
                                    {9, 38},      {10, 35},     {11, 104},    {12, 122},
                                    {13, 26},     {14, 205},    {15, 20},     {16, 673}};
  // Indexing the map creates a missing tag with count 0, so a tag that has vanished shows up as a
  // wrong count.
  for (auto [tag, count] : expected) EXPECT_EQ(tags[tag], count) << "tag " << tag;
  EXPECT_EQ(nonZeroClasses, 602);
  EXPECT_EQ(generated::kDecompositionCount, 3893);
}

// Picks units whose class is easy to mix up. Persian digits such as U+06F0 are EN like ASCII
// digits, while the Arabic-Indic U+0660 is AN; U+200E and U+200F are strong L and R, while U+200C
// is BN.
TEST(CharacterData, BidiClassCases) {
  const std::vector<std::pair<char16_t, BT>> cases{
      {0x0041, BT::L},
      {0x05D0, BT::R},
      {0x0627, BT::AL},
      {0x06CC, BT::AL},
      {0x0660, BT::AN},
      {0x066B, BT::AN},
      {0x066A, BT::ET},
      {0x06F0, BT::EN},
      {0x0030, BT::EN},
      {0x002B, BT::ES},
      {0x002D, BT::ES},
      {0x002C, BT::CS},
      {0x002E, BT::CS},
      {0x002F, BT::CS},
      {0x003A, BT::CS},
      {0x064B, BT::NSM},
      {0x200C, BT::BN},
      {0x200E, BT::L},
      {0x200F, BT::R},
      {0x202A, BT::LRE},
      {0x202B, BT::RLE},
      {0x202C, BT::PDF},
      {0x202D, BT::LRO},
      {0x202E, BT::RLO},
      {0x000A, BT::B},
      {0x000D, BT::B},
      {0x001C, BT::B},
      {0x0085, BT::B},
      {0x2029, BT::B},
      {0x0009, BT::S},
      {0x000B, BT::S},
      {0x001F, BT::S},
      {0x0020, BT::WS},
      {0x000C, BT::WS},
      {0x2028, BT::WS},
      {0x180E, BT::WS},
      {0xFEFF, BT::BN},
      {0x00A0, BT::CS},
      {0x202F, BT::CS},
      {0x0600, BT::AN},
      // Absent from 6.1.0, unassigned, noncharacters, surrogates, private use: L.
      {0x061C, BT::L},
      {0x0605, BT::L},
      {0x2066, BT::L},
      {0x2069, BT::L},
      {0x20BA, BT::L},
      {0x05C8, BT::L},
      {0xFDD0, BT::L},
      {0xFFFF, BT::L},
      {0xD800, BT::L},
      {0xE001, BT::L},
  };
  for (auto [c, t] : cases) EXPECT_EQ(R::GetBidiCharacterType(c), t) << std::hex << int(c);
}

// Shows how ranges behave: the first and last unit have their own data line and keep their
// category, the inside answers Cn. U+4E00 and U+9FCC are Lo but U+4E01 is Cn, so Cn does not prove
// that a character is unassigned.
TEST(CharacterData, GeneralCategoryCases) {
  const std::vector<std::pair<char16_t, GC>> cases{
      {0x0041, GC::Lu}, {0x0061, GC::Ll}, {0x00AA, GC::Lo}, {0x180E, GC::Zs}, {0x2028, GC::Zl},
      {0x2029, GC::Zp}, {0x10D0, GC::Lo}, {0x13A0, GC::Lo}, {0x2308, GC::Sm}, {0x4E00, GC::Lo},
      {0x9FCC, GC::Lo}, {0xAC00, GC::Lo}, {0xD7A3, GC::Lo}, {0xD800, GC::Cs}, {0xDFFF, GC::Cs},
      {0xE000, GC::Co}, {0xF8FF, GC::Co}, {0x4E01, GC::Cn}, {0xAC01, GC::Cn}, {0xD801, GC::Cn},
      {0xE001, GC::Cn}, {0x9FCD, GC::Cn}, {0x20BA, GC::Cn}, {0xFFFE, GC::Cn},
  };
  for (auto [c, g] : cases) EXPECT_EQ(R::GetUnicodeGeneralCategory(c), g) << std::hex << int(c);
}

// The Arabic vowel signs have distinct classes, which set their canonical order: U+064E (30) sorts
// before U+0651 (33). Zero marks a starter.
TEST(CharacterData, CanonicalClassCases) {
  const std::vector<std::pair<char16_t, int>> cases{
      {0x0300, 230}, {0x064B, 27},  {0x064C, 28},  {0x064D, 29}, {0x064E, 30},
      {0x064F, 31},  {0x0650, 32},  {0x0651, 33},  {0x0652, 34}, {0x0670, 35},
      {0x0653, 230}, {0x0654, 230}, {0x0655, 220}, {0x0041, 0},
  };
  for (auto [c, k] : cases) EXPECT_EQ(R::GetUnicodeCanonicalClass(c), k) << std::hex << int(c);
}

// U+FE82, U+FE8B and U+FE8C are final, initial and medial forms but answer `isolated`; the
// replaced range ends at U+FE8C, so U+FE91 and U+FE92 keep their own tags. U+00C0 decomposes and
// U+0041 does not, yet both answer `none`, so the tag cannot tell whether a mapping exists.
TEST(CharacterData, DecompositionTypeCases) {
  const std::vector<std::pair<char16_t, DT>> cases{
      {0x00C0, DT::none},     {0x0041, DT::none},     {0x00A0, DT::noBreak},
      {0xFB50, DT::isolated}, {0xFB51, DT::final},    {0xFE82, DT::isolated},
      {0xFE8B, DT::isolated}, {0xFE8C, DT::isolated}, {0x0622, DT::isolated},
      {0x0626, DT::isolated}, {0x0671, DT::isolated}, {0x0673, DT::isolated},
      {0xFDF2, DT::isolated}, {0x2474, DT::compat},   {0xFE8D, DT::isolated},
      {0xFE91, DT::initial},  {0xFE92, DT::medial},
  };
  for (auto [c, t] : cases) EXPECT_EQ(R::GetUnicodeDecompositionType(c), t) << std::hex << int(c);
}

// An empty answer has two causes: no mapping at all, as for U+0041, or a mapping that trimming
// used up, as for U+00A0.
TEST(CharacterData, DecompositionMappingCases) {
  const std::vector<std::pair<char16_t, std::u16string>> cases{
      {0x00C0, u"\u0041\u0300"},
      {0x00A0, u""},  // a lone space trims to nothing
      {0x3000, u""},
      {0x00A8, u"\u0308"},  // leading space trimmed
      {0xFE7A, u"\u0650"},
      {0x0385, u"\u00A8\u0301"},  // one level only
      {0x0622, u"\u0622"},        // hamza and madda letters never decompose
      {0x0623, u"\u0623"},
      {0x0626, u"\u0626"},
      {0x0672, u"\u0672"},
      {0xFE82, u"\u0622"},
      {0xFE84, u"\u0623"},
      {0xFE8B, u"\u0626"},
      {0xFE8C, u"\u0626"},
      {0xFBAA, u"\u0647"},
      {0x06BE, u"\u0647"},
      {0x064A, u"\u06CC"},
      {0xE811, u"\u062C\u0645\u0644"},
      {0xE82C, u"\uFC62"},
      {0xF004, u","},
      {0xFC5E, u"\u064C\u0651"},
      {0xFDF2, u"\u0644\u0644\u0647"},
      {0xFE70, u"\u064B"},
      {0xFEFB, u"\u0644\u0627"},
      {0x0041, u""},
      {0xAC01, u""},
      {0xAC00, u""},  // Hangul syllables carry no mapping
  };
  for (const auto& [c, m] : cases) {
    EXPECT_EQ(R::GetUnicodeDecompositionMapping(c), m) << std::hex << int(c);
    // The view must give the same text as the allocating query, because callers may use either.
    EXPECT_EQ(R::GetUnicodeDecompositionMappingView(c), m) << std::hex << int(c);
  }
  // Inner spaces stay.
  EXPECT_EQ(R::GetUnicodeDecompositionMapping(0xFDFA).size(), 18u);
  // Trimming works on the two ends only: the space after the first three letters of U+FDFA is
  // still there.
  EXPECT_EQ(R::GetUnicodeDecompositionMapping(0xFDFA)[3], u' ');
}

// Queries must not depend on the order of these calls: a release comes first, with no build before
// it, and two builds in a row follow.
TEST(CharacterData, CreateAndDestroyLeaveTheTablesValid) {
  R::Destroy();
  EXPECT_EQ(R::GetBidiCharacterType(0x0627), BT::AL);
  EXPECT_EQ(R::GetUnicodeGeneralCategory(0x0041), GC::Lu);
  R::create();
  R::create();
  EXPECT_EQ(R::GetUnicodeDecompositionMapping(0x00C0), u"\u0041\u0300");
}

}  // namespace
}  // namespace velorin
