// SPDX-License-Identifier: MIT
// What the web page asks of a conversion and what it gets back: one file's bytes in, the
// converted bytes out, with what the page shows about the file; and the same for turning a
// converted file back into ordinary text. Plain C++ over the app's
// conversion; the JavaScript binding (bindings.cpp) only maps these types.
#pragma once

#include <string>
#include <string_view>

#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/unconvert_subtitle.h"

namespace velorin::web {

// The choices on the page, in the command line's words (option_names.h). The page always sends
// every field; the device options are shown on the page only when kDeviceOptions is true.
using PageOptions = OptionNames;

// Whether ToConvertOptions applies the device options (the page hides them otherwise).
inline constexpr bool kDeviceOptions = true;

// The conversion options of `options`, as the command line makes them of the same words.
// Throws OptionNameError (an std::invalid_argument) for a value the conversion does not know,
// and for Windows-1256 output in a mode other than reverse only.
ConvertOptions ToConvertOptions(const PageOptions& options);

struct PageResult {
  bool ok = false;
  std::string error;     // when !ok: the conversion's message (names the file, says why)
  std::string failure;   // when !ok: FailureKindName of the failure, or "options" / "memory"
  double position = 0;   // when !ok: the failure's position (byte or character), where it has one
  std::string bytes;     // when ok: the converted file, exactly as the command line writes it
  std::string encoding;  // the source's encoding as read (EncodingName: "UTF-8 with mark", ...)
  double cues = 0;       // cues written (counts are doubles: JavaScript numbers)
  double skippedTimingLines = 0;  // lines with "-->" not taken as timing lines (cues left out)
  double skippedTextLines = 0;    // lines of text in no cue, left out
  double unmarkedLines = 0;       // traditional lines that may show out of order without marks
  double invalidBytes = 0;        // source bytes read as U+FFFD (no part of a character)
  double firstInvalidByte = 0;    // the file offset of the first of them
  bool alreadyConverted = false;  // the source already is converted text (IsConvertedText)
  bool canTurnBack = false;       // the source is converted text, in any mode (DetectConversion)
  bool alreadyRight = false;      // the source already is what the target (not tv) writes
  std::string letters;   // the letter style written ("persian", "arabic"): with "auto", the one
                         // the file showed
  double keptLines = 0;  // turning back: text lines with no proven original, kept as they were
  // What the source holds, as the conversion read it (ReadTextKind): the kind's name
  // (kTextKindNames), how sure the reading is (0 to 1), the lines of that kind and the lines
  // with right-to-left letters.
  std::string kind;
  double kindCertainty = 0;
  double kindLines = 0;
  double rtlLines = 0;
  std::u16string originalHead;   // the source's first lines, decoded (for the preview)
  std::u16string convertedHead;  // the result's first lines, decoded
};

// How many lines of each side the preview receives.
inline constexpr int kPreviewLines = 40;

// Converts one file. Never throws: a failure gives ok == false, an error message and no bytes.
PageResult ConvertForPage(std::string_view sourceBytes, std::string_view name,
                          const PageOptions& options);

// Turns one converted file back into ordinary text, as `velorin unconvert` does by default (the
// mode detected, UTF-8 with mark); convertedHead holds the ordinary text. A file that is not
// converted text fails (failure "not-converted"). Never throws, as ConvertForPage.
PageResult UnconvertForPage(std::string_view sourceBytes, std::string_view name);

}  // namespace velorin::web
