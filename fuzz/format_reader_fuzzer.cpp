// SPDX-License-Identifier: MIT
// Fuzz target: the reader and writer of one subtitle format (VELORIN_FUZZ_FORMAT 1 ASS/SSA,
// 2 WebVTT) on arbitrary text. A malformed line and text after a NUL are the only refusals; a
// text the reader accepts comes back byte for byte through the writer when nothing is converted,
// and the engine's conversion of it neither fails otherwise nor finds a different cue count.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

using velorin::fuzz::Fail;
using velorin::fuzz::Require;

static_assert(VELORIN_FUZZ_FORMAT == 1 || VELORIN_FUZZ_FORMAT == 2, "VELORIN_FUZZ_FORMAT is 1 or 2");
constexpr auto kFormat = static_cast<velorin::SubtitleFormat>(VELORIN_FUZZ_FORMAT);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  velorin::DecodeUtf8Replacing(std::string_view(reinterpret_cast<const char*>(data), size), text);
  velorin::ConvertOptions options;
  options.format = kFormat;
  velorin::ConversionReport kept;
  std::u16string back;
  try {
    back = velorin::ConvertSubtitleText(text, options, "fuzz", kept,
                                        velorin::KeepingLineConverter());
  } catch (const velorin::ConversionFailure& e) {
    const velorin::FailureKind kind = e.failure().kind;
    Require(kind == velorin::FailureKind::kMalformedLine ||
                kind == velorin::FailureKind::kTextAfterNul,
            "an unexpected refusal", e.what());
    return 0;
  } catch (const std::exception& e) {
    Fail("unexpected exception from the reader", e.what());
  }
  Require(back == std::u16string_view(text).substr(0, velorin::FindNul(text)),
          "the round trip without conversion changed the text");
  velorin::ConversionReport converted;
  try {
    static_cast<void>(velorin::ConvertSubtitleText(text, options, "fuzz", converted));
  } catch (const std::exception& e) {
    Fail("the conversion failed on a text the reader accepts", e.what());
  }
  Require(converted.cues == kept.cues, "the conversion found another number of cues");
  return 0;
}
