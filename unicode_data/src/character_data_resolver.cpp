// SPDX-License-Identifier: MIT
#include "velorin/unicode_data/character_data_resolver.h"

#include "velorin/unicode_data/character_record.h"

#include "generated/canonical_class_table.h"
#include "generated/decomposition_table.h"
#include "generated/decomposition_type_table.h"
#include "generated/general_category_table.h"

namespace velorin {
namespace {

using namespace generated;

// Answers per-character Unicode questions by looking up generated tables, each split into an index
// and a pool of blocks. The bidi class comes from the packed CharacterRecord, while category,
// canonical class, decomposition type and mapping each go through TwoStage with their own tables.
// Letters with hamza or madda and the wasla alefs are caught before the decomposition tables are
// read, and the type and mapping methods must test the same ranges to agree with each other.
// Nothing is cached or changed, so calls can come in any order.
template <int Shift, int Mask, typename Index, typename Block>
constexpr auto TwoStage(const Index& index, const Block& blocks, char16_t c) {
  // The index turns the high bits into a block number, and the low bits pick the place inside that
  // block. With a shift of 7, U+0628 reads index slot 0x0C and then place 0x28. Mask must
  // therefore be (1 << Shift) - 1, or places would spill into a neighbouring block.
  return blocks[(static_cast<unsigned>(index[c >> Shift]) << Shift) | (c & Mask)];
}

// Letters with hamza or madda, and the wasla alefs, are kept whole: Persian text treats them
// as letters of their own, not as alef/waw/yeh plus a mark.
constexpr bool IsKeptWhole(char16_t c) {
  return (c >= 0x0622 && c <= 0x0626) || (c >= 0x0671 && c <= 0x0673);
}

// The letters behind the presentation forms U+FE81..U+FE8C, two forms each.
constexpr char16_t kHamzaLetters[] = {0x0622, 0x0623, 0x0624, 0x0625, 0x0626};

constexpr bool IsSpaceOrControl(char16_t c) {
  return c <= 0x0020;
}

}  // namespace

BidiCharacterType UnicodeCharacterDataResolver::GetBidiCharacterType(char16_t c) noexcept {
  return CharacterRecord::Of(c).BidiClass();
}

UnicodeGeneralCategory UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(
    char16_t c) noexcept {
  return static_cast<UnicodeGeneralCategory>(
      TwoStage<kGeneralCategoryBlockShift, kGeneralCategoryBlockMask>(kGeneralCategoryIndex,
                                                                      kGeneralCategoryBlocks, c));
}

UnicodeCanonicalClass UnicodeCharacterDataResolver::GetUnicodeCanonicalClass(char16_t c) noexcept {
  return TwoStage<kCanonicalClassBlockShift, kCanonicalClassBlockMask>(kCanonicalClassIndex,
                                                                       kCanonicalClassBlocks, c);
}

UnicodeDecompositionType UnicodeCharacterDataResolver::GetUnicodeDecompositionType(
    char16_t c) noexcept {
  if (IsKeptWhole(c) || (c >= 0xFE81 && c <= 0xFE8C)) return UnicodeDecompositionType::isolated;
  return static_cast<UnicodeDecompositionType>(
      TwoStage<kDecompositionTypeBlockShift, kDecompositionTypeBlockMask>(
          kDecompositionTypeIndex, kDecompositionTypeBlocks, c));
}

std::u16string_view UnicodeCharacterDataResolver::GetUnicodeDecompositionMappingView(
    char16_t c) noexcept {
  if (IsKeptWhole(c)) {
    // A view of the letter itself, from constant storage.
    static constexpr char16_t kSelf[] = {0x0622, 0x0623, 0x0624, 0x0625,
                                         0x0626, 0x0671, 0x0672, 0x0673};
    // The two ranges lie end to end in kSelf: U+0626 gives slot 4, U+0671 slot 5 and U+0673 slot
    // 7.
    return {c <= 0x0626 ? &kSelf[c - 0x0622] : &kSelf[5 + (c - 0x0671)], 1};
  }
  if (c >= 0xFE81 && c <= 0xFE8C) {
    const int pair = (c - 0xFE81) / 2;
    // U+FE83 and U+FE84 both give pair 1, U+0623. U+0626 has four forms, so U+FE89..U+FE8C give
    // pairs 4 and 5, and the cap brings both to slot 4.
    return {&kHamzaLetters[pair < 4 ? pair : 4], 1};
  }
  const auto entry = TwoStage<kDecompositionBlockShift, kDecompositionBlockMask>(
      kDecompositionIndex, kDecompositionBlocks, c);
  // Entry 0 means no mapping; callers take the empty view as "keep the character itself".
  if (entry == 0) return {};
  // Trimming only narrows the view and leaves the pool untouched. A mapping of U+0020 U+064B would
  // come out as U+064B alone, and one made only of spaces comes out empty, the same as no mapping.
  std::u16string_view mapping(&kDecompositionPool[kDecompositionEntries[entry].offset],
                              kDecompositionEntries[entry].length);
  while (!mapping.empty() && IsSpaceOrControl(mapping.front())) mapping.remove_prefix(1);
  while (!mapping.empty() && IsSpaceOrControl(mapping.back())) mapping.remove_suffix(1);
  return mapping;
}

std::u16string UnicodeCharacterDataResolver::GetUnicodeDecompositionMapping(char16_t c) {
  return std::u16string(GetUnicodeDecompositionMappingView(c));
}

}  // namespace velorin
