// SPDX-License-Identifier: MIT
// Turning one converted SubRip file's bytes back into ordinary text: decode, walk the cues as
// the conversion did, turn every text line back (unconvert_text.h), encode. No file system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/subtitle_format.h"
#include "velorin/subtitle/unconvert_detect.h"
#include "velorin/subtitle/unconvert_text.h"

namespace velorin {

// What the caller asks for: the mode to assume instead of the one detected, the digits, and
// the output encoding.
struct UnconvertRequest {
  std::optional<ConvertMode> from;  // nullopt: as detected
  bool keepDigits = false;
  UnicodeEncoding encoding = UnicodeEncoding::kUtf8Bom;
  // The spelling dictionary of the text's language, or none (UnconvertOptions::words).
  const WordList* words = nullptr;
};

// What turning a file back found.
struct UnconversionReport {
  SourceEncoding encoding = SourceEncoding::Utf8;
  DetectedConversion detected;
  ConvertMode mode = ConvertMode::FullReversal;  // the mode the text was turned back from
  std::size_t cues = 0;
  std::size_t skippedTimingLines = 0;
  std::size_t skippedTextLines = 0;  // lines of text in no cue (CueWalkStats): left out
  std::size_t invalidBytes = 0;      // source bytes read as U+FFFD (SourceDecoding)
  std::size_t firstInvalidByte = 0;  // the file offset of the first of them
  std::size_t lines = 0;             // text lines turned back
  std::size_t keptLines = 0;         // text lines with no proven pre-image, kept as they were
  std::size_t keptScriptLines = 0;   // of those, lines holding Arabic script
  std::size_t respeltLines = 0;      // lines the dictionary put half-spaces or letters back in
};

// The encoding a result is written in.
OutputEncoding OutputEncodingOf(UnicodeEncoding encoding) noexcept;
// The encoding a file of `format` is written in when turned back: `requested` for SubRip; ASS and
// WebVTT in UTF-8, with a mark when the source had one, as their conversions write them.
OutputEncoding UnconvertedEncoding(SubtitleFormat format, SourceEncoding source,
                                   UnicodeEncoding requested) noexcept;

// The options of turning back text whose detection is `detected`, as `request` asks; digits
// are kept where the detection found both kinds.
UnconvertOptions UnconvertOptionsFor(const DetectedConversion& detected,
                                     const UnconvertRequest& request);

// The decoded form: every line followed by CR LF. With a dictionary (options.words), the lines
// turned back are then respelt by RestoreWords (half-spaces where the whole text's SpacingEvidence
// shows WritesHalfSpaces), each where it still converts to exactly its converted line. Throws
// ConversionFailure (kTextAfterNul, kNoCue) as the conversion does. Fills the counts of `report`
// (not those of the decoding).
std::u16string UnconvertSubtitleText(std::u16string_view text, const UnconvertOptions& options,
                                     std::string_view name, UnconversionReport& report);

// Unless `force`, fails with kMostLinesKept (other: the mode of request.from, or empty) when
// `report` kept more than half of the lines holding Arabic script as they were.
void RequireLinesTurnedBack(const UnconversionReport& report, const UnconvertRequest& request,
                            bool force, std::string_view name);

// The bytes form: detects (unless request.from), refuses text that is not converted with
// kNotConverted unless `force`, turns it back and writes it in request.encoding with its mark.
// Unless `force`, RequireLinesTurnedBack. `sourceEncoding` says what the source is written in
// (DecodeSubtitleText).
std::string UnconvertSubtitleBytes(
    std::string_view sourceBytes, const UnconvertRequest& request, bool force,
    std::string_view name, UnconversionReport* report = nullptr,
    SourceEncodingChoice sourceEncoding = SourceEncodingChoice::kDetect);

}  // namespace velorin
