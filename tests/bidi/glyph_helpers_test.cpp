// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velorin/bidi/letter_substitution.h"
#include "velorin/bidi/nbidi.h"

namespace velorin {
namespace {

TEST(GlyphHelpers, StringHelpers) {
  // Characters that are not ASCII digits are dropped, not copied: the colon vanishes here, and
  // below a string of letters and Persian digits gives an empty result.
  EXPECT_EQ(NBidi::ConvertNumberToPersianNumber(u"12:30"), u"\u0661\u0662\u0663\u0660");
  EXPECT_EQ(NBidi::ConvertNumberToPersianNumber(u"2015"), u"\u0662\u0660\u0661\u0665");
  EXPECT_EQ(NBidi::ConvertNumberToPersianNumber(u"abc\u06F1\u06F2"), u"");
  // Each character is mirrored where it stands; the order of the string does not change.
  EXPECT_EQ(NBidi::FixMirror(u"(a<b)"), u")a>b(");
  EXPECT_EQ(NBidi::FixMirror(u""), u"");

  // The shift is 0xFEE0 and the string is changed in place: U+FF21 becomes U+0041. It runs on past
  // the full-width letters up to the last code unit, so U+FFFF becomes U+011F, while U+FF00 stays.
  std::u16string wide = u"\uFF21\uFF42\uFF10\uFF00\u0041\uFF5F\uFFFF";
  NBidi::FixEnglishUnicode(wide);
  EXPECT_EQ(wide, u"Ab0\uFF00A\u007F\u011F");

  // The explicit length of 4 keeps the NUL inside the string; without it the text would end after
  // the first letter.
  EXPECT_EQ(NBidi::VisualToLogicalSimple(std::u16string(u"a\0\uFEFB\u0628", 4)),
            std::u16string(u"a\0\uFEFB\u0628", 4));
}

TEST(GlyphHelpers, CharacterMaps) {
  // Farsi yeh goes to Arabic yeh here, the opposite of the paragraph's normalisation, while kaf
  // goes to keheh in both. An unlisted letter such as beh comes back as it is.
  const std::vector<std::pair<char16_t, char16_t>> farsi{
      {0x06CC, 0x064A}, {0x0643, 0x06A9}, {0x0628, 0x0628}, {0xF004, 0x002C}, {0xFBFE, 0xFEF3}};
  for (auto [c, r] : farsi) EXPECT_EQ(NBidi::FixFarsiChars(c), r) << std::hex << int(c);

  // Alef keeps its base code point although beh gets its isolated form, and both yehs share
  // U+FEEF, so the map cannot be undone.
  const std::vector<std::pair<char16_t, char16_t>> isolated{
      {0x0627, 0x0627}, {0x06A9, 0xFED9}, {0x06CC, 0xFEEF}, {0x064A, 0xFEEF}, {0x0628, 0xFE8F}};
  for (auto [c, r] : isolated) EXPECT_EQ(NBidi::ConvertToIsolated(c), r) << std::hex << int(c);

  // The result is a string because a lam-alef form gives two letters, in logical order. Other
  // joining forms are accepted too: U+FE91 is an initial form.
  EXPECT_EQ(NBidi::GetUnicodeFromIsolated(0x0041), u"A");
  EXPECT_EQ(NBidi::GetUnicodeFromIsolated(0xFEF5), u"\u0644\u0622");
  EXPECT_EQ(NBidi::GetUnicodeFromIsolated(0xFE91), u"\u0628");
}

// The substitution takes shortcuts by range and by table; over every code unit it must still
// be the listed cases and nothing else (31 units change).
TEST(GlyphHelpers, LetterSubstitutionShortcutsKeepTheListedCases) {
  // The count guards the list itself: if a case were lost from both functions, the comparison in
  // the loop would still pass.
  int changed = 0;
  for (int i = 0; i <= 0xFFFF; ++i) {
    const auto c = static_cast<char16_t>(i);
    ASSERT_EQ(SubstituteLetter(c), letter_substitution_detail::ListedSubstitution(c))
        << std::hex << i;
    changed += SubstituteLetter(c) != c ? 1 : 0;
  }
  EXPECT_EQ(changed, 31);
}

// Ligatures expand in visual order, last letter first: U+FC08 gives the final meem and then the
// initial beh. U+FC43 and U+FC44 give the same pair, so the expansion does not tell them apart.
TEST(GlyphHelpers, Ligatures) {
  EXPECT_EQ(NBidi::FixNonTahomaChar(char16_t{0xFC08}), u"\uFEE2\uFE91");
  EXPECT_EQ(NBidi::FixNonTahomaChar(char16_t{0xFBFD}), u"\uFEF0");
  EXPECT_EQ(NBidi::FixNonTahomaChar(char16_t{0xFC44}), u"\uFEF0\uFEDF");
  EXPECT_EQ(NBidi::FixNonTahomaChar(char16_t{0xFC43}), u"\uFEF0\uFEDF");
  EXPECT_EQ(NBidi::FixNonTahomaChar(u"\uFD88A"), u"\uFEA4\uFEE4\uFEDFA");
  EXPECT_EQ(NBidi::FixNonTahomaChar(u""), u"");

  // The pair may be joining forms in visual order or base letters in logical order; both spellings
  // of beh with meem give U+FC08. Zero means no match, which includes any length other than two in
  // these rows.
  const std::vector<std::pair<std::u16string, char16_t>> compose{
      {u"\uFEE2\uFE91", 0xFC08},  {u"\u0628\u0645", 0xFC08}, {u"\uFEE4\uFE91", 0xFC9F},
      {u"\u0644\u06CC", 0xFC43},  {u"\u0644\u064A", 0x0000}, {u"", 0x0000},
      {u"\u0644\u06CCx", 0x0000},
  };
  for (const auto& [s, c] : compose) EXPECT_EQ(NBidi::ConvertTwhoChartoOne(s), c);
}

TEST(GlyphHelpers, Predicates) {
  struct Case {
    // With noexcept in the pointer type, a predicate that loses its noexcept no longer compiles
    // here.
    bool (*predicate)(char16_t) noexcept;
    char16_t c;
    bool expected;
  };
  // Several rows sit on either side of a range edge, such as U+FEFC and U+FEFD. Results can differ
  // from what a name suggests: IsCharAlpha accepts Arabic digits but not a Latin letter, and
  // IsVasat accepts initial forms as well as medial ones.
  const std::vector<Case> cases{
      {NBidi::IsCharAlpha, 0x0041, false},   {NBidi::IsCharAlpha, 0x06F5, true},
      {NBidi::IsCharAlpha, 0x0665, true},    {NBidi::IsPersian, 0x0037, true},
      {NBidi::IsPersian, 0x05F2, false},     {NBidi::IsPersian, 0xFEFC, true},
      {NBidi::IsPersian, 0xFEFD, false},     {NBidi::IsArab, 0x064B, true},
      {NBidi::IsArab, 0x0653, false},        {NBidi::IsArab, 0xFC5F, false},
      {NBidi::IsArab, 0xE811, true},         {NBidi::IsPureEnglish, 0xFF32, false},
      {NBidi::IsPureEnglish, 0xFF33, true},  {NBidi::IsPureEnglish, 0x0061, true},
      {NBidi::IsPureEnglish, 0x0030, false}, {NBidi::IsPurePersian, 0x0621, false},
      {NBidi::IsPurePersian, 0x0622, true},  {NBidi::IsPurePersian, 0x066D, false},
      {NBidi::IsVasat, 0xFE91, true},        {NBidi::IsVasat, 0xFE92, true},
      {NBidi::IsVasat, 0xFE90, false},       {NBidi::IsVasat, 0xFE8B, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.predicate(c.c), c.expected) << std::hex << int(c.c);
}

}  // namespace
}  // namespace velorin
