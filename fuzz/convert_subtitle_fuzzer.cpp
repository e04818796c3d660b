// SPDX-License-Identifier: MIT
// Fuzz target: the bytes-to-bytes subtitle conversion on arbitrary source bytes, in the mode
// chosen at build time (VELORIN_FUZZ_MODE 0 full reversal, 1 shaping only, 2 reverse only).
//
// Decoding, text after a NUL and text without any cue are the only failures that may reach the
// caller, and a refusal must be true of the decoded text. Only a body behind a UTF-8 mark can
// fail to decode; bytes read as U+FFFD are counted, the first at an offset inside the source. The
// cue walk swallows a failing line, which would hide an engine fault, so the text is also walked
// with a converter that lets no failure pass, and both results must be the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/cp1256.h"
#include "velorin/subtitle/cue_walk.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

using velorin::fuzz::Fail;
using velorin::fuzz::Require;

constexpr std::string_view kName = "fuzz.srt";

static_assert(VELORIN_FUZZ_MODE >= 0 && VELORIN_FUZZ_MODE <= 2, "VELORIN_FUZZ_MODE is 0, 1 or 2");

constexpr velorin::ConvertOptions OptionsOf(int mode) {
  velorin::ConvertOptions options;
  options.chkReverse = mode == 0;
  options.chkJustReverse = mode == 2;
  options.format = velorin::SubtitleFormat::kSubRip;  // the other formats have fuzzers of their own
  return options;
}
constexpr velorin::ConvertOptions kOptions = OptionsOf(VELORIN_FUZZ_MODE);

std::string FileBytes(const std::u16string& out) {
  if (kOptions.chkJustReverse) return velorin::UnicodeTo1256(out);
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + 2 * out.size());
  for (char16_t c : out) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  std::string converted;
  velorin::ConversionReport report;
  try {
    converted = velorin::ConvertSubtitleBytes(source, kOptions, kName, &report);
  } catch (const std::runtime_error& e) {
    const std::string_view message = e.what();
    if (message.starts_with("Cannot read file \"fuzz.srt\". The text is not valid UTF-8")) {
      Require(source.starts_with("\xEF\xBB\xBF"), "a decoding refusal without a UTF-8 mark",
              message);
      return 0;
    }
    if (message.starts_with("Cannot read file \"fuzz.srt\": its encoding was not recognised")) {
      std::u16string ignored;
      Require(velorin::DecodeUtf8(source, ignored) != std::string_view::npos,
              "valid UTF-8 refused as of no encoding", message);
      return 0;
    }
    const std::u16string text = velorin::DecodeSubtitleText(source, kName);
    const std::size_t nul = text.find(u'\0');
    if (message.starts_with("Cannot convert \"fuzz.srt\": it holds a NUL character")) {
      Require(
          nul != std::u16string::npos && text.find_first_not_of(u'\0', nul) != std::u16string::npos,
          "a NUL refusal without text after a NUL", message);
      return 0;
    }
    Require(message.starts_with("Cannot convert \"fuzz.srt\": no subtitle cue found"),
            "unexpected conversion failure", message);
    std::u16string ignored;
    const velorin::CueWalkStats stats = velorin::WalkCues(
        text, [](std::u16string_view, std::u16string&) {}, ignored);
    const std::u16string_view before = std::u16string_view(text).substr(0, nul);
    const bool visible =
        std::any_of(before.begin(), before.end(), [](char16_t c) { return c > u' '; });
    Require(stats.cues == 0 && visible, "a no-cue refusal of a text with cues or without text",
            message);
    return 0;
  } catch (const std::exception& e) {
    Fail("unexpected exception type from ConvertSubtitleBytes", e.what());
  }

  const std::u16string text = velorin::DecodeSubtitleText(source, kName);
  if (report.invalidBytes > 0) {
    Require(report.firstInvalidByte < source.size() && report.invalidBytes <= source.size(),
            "invalid bytes counted outside the source");
    Require(text.find(u'\uFFFD') != std::u16string::npos, "invalid bytes without U+FFFD");
  }
  // The letter style is the file's, decided once for the whole text, and every line goes from
  // the kind read to the target, as the file's reading found it.
  const velorin::ConvertOptions options = velorin::WithLettersOf(text, kOptions);
  const velorin::UnconvertOptions tv =
      velorin::UnconvertOptionsFor(report.found.tv, velorin::UnconvertRequest{});
  velorin::RetargetCounts counts;
  std::u16string out;
  velorin::WalkCues(
      text,
      [&](std::u16string_view line, std::u16string& sink) {
        try {
          velorin::AppendRetargetedLine(line, options, report.found, tv, sink, counts);
        } catch (const std::exception& e) {
          Fail("a subtitle text line failed to convert", e.what());
        }
      },
      out);
  Require(converted == FileBytes(out), "the bytes-to-bytes form differs from the cue walk");
  return 0;
}
