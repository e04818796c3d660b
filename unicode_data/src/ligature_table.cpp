// SPDX-License-Identifier: MIT
#include "velorin/unicode_data/ligature_table.h"

#include <array>

namespace velorin {
namespace {

// Visual-order keys write yeh as U+FEF3/U+FEF4/U+FEF0 (the forms the letter substitution
// produces); logical-order keys write yeh and alef maksura as U+06CC.
constexpr std::array<LigatureRow, 52> kRows{{
    {0xE811, u"\uFE9E\uFEE4\uFEDF", u"\u0644\u0645\u062C"},
    {0xFC08, u"\uFEE2\uFE91", u"\u0628\u0645"},
    {0xFC0E, u"\uFEE2\uFE97", u"\u062A\u0645"},
    {0xFC32, u"\uFEF0\uFED3", u"\u0641\u06CC"},
    {0xFC3F, u"\uFE9E\uFEDF", u"\u0644\u062C"},
    {0xFC40, u"\uFEA2\uFEDF", u"\u0644\u062D"},
    {0xFC41, u"\uFEA6\uFEDF", u"\u0644\u062E"},
    {0xFC42, u"\uFEE2\uFEDF", u"\u0644\u0645"},
    {0xFC43, u"\uFEF0\uFEDF", u"\u0644\u06CC"},
    {0xFC44, u"\uFEF0\uFEDF", u"\u0644\u06CC"},
    {0xFC4E, u"\uFEE2\uFEE7", u"\u0646\u0645"},
    {0xFC6A, u"\uFEAE\uFE92", u"\u0628\u0631"},
    {0xFC6D, u"\uFEE6\uFE92", u"\u0628\u0646"},
    {0xFC6F, u"\uFEF0\uFE92", u"\u0628\u06CC"},
    {0xFC70, u"\uFEAE\uFE98", u"\u062A\u0631"},
    {0xFC73, u"\uFEE6\uFE98", u"\u062A\u0646"},
    {0xFC75, u"\uFEF0\uFE98", u"\u062A\u06CC"},
    {0xFC8F, u"\uFEF0\uFEE8", u"\u0646\u06CC"},
    {0xFC91, u"\uFEAE\uFEF4", u"\u06CC\u0631"},
    {0xFC94, u"\uFEE6\uFEF4", u"\u06CC\u0646"},
    {0xFC9C, u"\uFEA0\uFE91", u"\u0628\u062C"},
    {0xFC9D, u"\uFEA4\uFE91", u"\u0628\u062D"},
    {0xFC9E, u"\uFEA8\uFE91", u"\u0628\u062E"},
    {0xFC9F, u"\uFEE4\uFE91", u"\u0628\u0645"},
    {0xFCA1, u"\uFEA0\uFE97", u"\u062A\u062C"},
    {0xFCA2, u"\uFEA4\uFE97", u"\u062A\u062D"},
    {0xFCA3, u"\uFEA8\uFE97", u"\u062A\u062E"},
    {0xFCA4, u"\uFEE4\uFE97", u"\u062A\u0645"},
    {0xFCA6, u"\uFEE4\uFE9B", u"\u062B\u0645"},
    {0xFCA8, u"\uFEE4\uFE9F", u"\u062C\u0645"},
    {0xFCAA, u"\uFEE4\uFEA3", u"\u062D\u0645"},
    {0xFCAC, u"\uFEE4\uFEA7", u"\u062E\u0645"},
    {0xFCB0, u"\uFEE4\uFEB3", u"\u0633\u0645"},
    {0xFCC9, u"\uFEA0\uFEDF", u"\u0644\u062C"},
    {0xFCCA, u"\uFEA4\uFEDF", u"\u0644\u062D"},
    {0xFCCB, u"\uFEA8\uFEDF", u"\u0644\u062E"},
    {0xFCCC, u"\uFEE4\uFEDF", u"\u0644\u0645"},
    {0xFCCD, u"\uFEEC\uFEDF", u"\u0644\u0647"},
    {0xFCCE, u"\uFEA0\uFEE3", u"\u0645\u062C"},
    {0xFCCF, u"\uFEA4\uFEE3", u"\u0645\u062D"},
    {0xFCD0, u"\uFEA8\uFEE3", u"\u0645\u062E"},
    {0xFCD1, u"\uFEE4\uFEE3", u"\u0645\u0645"},
    {0xFCD2, u"\uFEA0\uFEE7", u"\u0646\u062C"},
    {0xFCD3, u"\uFEA4\uFEE7", u"\u0646\u062D"},
    {0xFCD4, u"\uFEA8\uFEE7", u"\u0646\u062E"},
    {0xFCD5, u"\uFEE4\uFEE7", u"\u0646\u0645"},
    {0xFCDA, u"\uFEA0\uFEF3", u"\u06CC\u062C"},
    {0xFCDB, u"\uFEA4\uFEF3", u"\u06CC\u062D"},
    {0xFCDC, u"\uFEA8\uFEF3", u"\u06CC\u062E"},
    {0xFCDD, u"\uFEE4\uFEF3", u"\u06CC\u0645"},
    {0xFD30, u"\uFEE4\uFEB7", u"\u0634\u0645"},
    {0xFD88, u"\uFEA4\uFEE4\uFEDF", u"\u0644\u0645\u062D"},
}};

}  // namespace

// Maps short letter sequences to single ligature characters and back, over one constant table.
// Each row holds a ligature with two keys, one of presentation forms in visual order and one of
// base letters in logical order. LookupLigature goes from key to ligature and FindLigatureRow from
// ligature to row, both by a linear scan in which the first match wins, so the order of the rows
// is part of the result.
std::span<const LigatureRow> LigatureRows() noexcept {
  // The span points into static storage, so it stays valid for the whole run.
  return kRows;
}

char16_t LookupLigature(std::u16string_view key) noexcept {
  // Keys have two or three code units; anything else cannot match.
  if (key.size() < 2 || key.size() > 3) return 0;
  // Several rows can share a key. U+FEF0 U+FEDF stands in the rows of both U+FC43 and U+FC44, and
  // the earlier one, U+FC43, is returned.
  for (const auto& row : kRows)
    if (row.visualKey == key) return row.ligature;
  // Logical keys don't tell joining forms apart: U+0644 U+0645 belongs to U+FC42 and U+FCCC and
  // gives U+FC42, so U+FCCC is reached only through its visual key. Moving rows would change such
  // answers.
  for (const auto& row : kRows)
    if (row.logicalKey == key) return row.ligature;
  // Zero can mean "no match" because no row has it as its ligature; callers test the result as a
  // truth value.
  return 0;
}

const LigatureRow* FindLigatureRow(char16_t c) noexcept {
  // Ligature values don't repeat in the table, so at most one row fits, and U+FC44 is found here
  // although no key leads to it.
  for (const auto& row : kRows)
    if (row.ligature == c) return &row;
  return nullptr;
}

}  // namespace velorin
