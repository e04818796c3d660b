// SPDX-License-Identifier: MIT
#include "velorin/unicode_data/character_record.h"

#include "generated/character_record_table.h"

namespace velorin {

// Fetches a character's packed record in two steps: the high bits choose a block, the low bits the
// record inside it.
CharacterRecord CharacterRecord::Of(char16_t c) noexcept {
  using namespace generated;
  return CharacterRecord(kRecordBlocks[(static_cast<unsigned>(kRecordIndex[c >> kRecordBlockShift])
                                        << kRecordBlockShift) |
                                       (c & kRecordBlockMask)]);
}

}  // namespace velorin
