// SPDX-License-Identifier: MIT
// Fuzz target: telling how a subtitle was converted, from its decoded text alone.
//
// The first byte chooses how the rest becomes text: as UTF-16 LE code units (any text at all,
// lone surrogates and presentation forms included), or as an ordinary line converted forward in
// one of the three modes and repeated as the lines of a subtitle, so that the detection sees the
// text it was made for. Its counts must agree with each other; converted text that it calls not
// converted, or the other way round, is no fault (the rule looks at shares of lines), but it must
// never take longer than a linear walk, which the per-input time limit watches.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_options.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_detect.h"

namespace {

using velorin::fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::u16string units = velorin::fuzz::CodeUnits(data + 1, size - 1);
  std::u16string text;
  if (choice & 0x80) {
    text = units;
  } else {
    // One line of the input, converted, as the text line of three cues.
    const std::u16string line = units.substr(0, units.find_first_of(u"\r\n"));
    const std::u16string converted =
        velorin::ConvertTextLine(line, velorin::fuzz::OptionsOf(choice));
    for (int cue = 1; cue <= 3; ++cue) {
      text += std::u16string(1, static_cast<char16_t>(u'0' + cue)) +
              u"\r\n00:00:01,000 --> 00:00:02,000\r\n" + converted + u"\r\n\r\n";
    }
  }
  const velorin::DetectedConversion detected = velorin::DetectConversion(text);
  Require(detected.convertedLines <= detected.arabicLines,
          "more converted lines than lines with Arabic-script letters");
  return 0;
}
