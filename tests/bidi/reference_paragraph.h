// SPDX-License-Identifier: MIT
// A deliberately literal paragraph resolution: every rule written as its plain description
// reads, with the rescanning walks, look-aheads and insertions that make it quadratic. The
// engine's linear resolution must give exactly its results.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/bidi/paragraph.h"

namespace velorin::testing {

struct ParagraphFlags {
  bool PAIsolated = true;
  bool ForceMode = true;
  bool LTRmode = false;
  bool Kamel = false;
  bool FixMirror = true;
  bool WordMode = false;
  bool ConvertToOneChar = false;
};

struct ReferenceResult {
  std::u16string bidiText;  // without separator
  arrint bidiIndexes;
  arrint charLengths;
  std::u16string textIsolated;
  std::vector<CharData> textData;
  std::uint8_t embeddingLevel = 0;
};

ReferenceResult ResolveLiterally(std::u16string_view text, const ParagraphFlags& flags);

}  // namespace velorin::testing
