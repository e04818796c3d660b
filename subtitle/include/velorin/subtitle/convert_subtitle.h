// SPDX-License-Identifier: MIT
// Conversion of one SubRip file's bytes: decode (encoding detected), walk the cues, convert every
// text line piece by piece between its tags, encode. No file system: the file layer reads and
// writes the bytes, the web page passes them in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/cue_line.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/subtitle_format.h"
#include "velorin/subtitle/text_kind.h"

namespace velorin {

// What a conversion found in its source.
struct ConversionReport {
  SourceEncoding encoding = SourceEncoding::Utf8;
  std::size_t invalidBytes = 0;        // source bytes that were no part of a character: each
                                       // was read as U+FFFD (SourceDecoding)
  std::size_t firstInvalidByte = 0;    // the file offset of the first of them
  std::size_t cues = 0;                // cues written
  std::size_t skippedTimingLines = 0;  // lines with "-->" not recognised as timing lines: their
                                       // cues were left out
  std::size_t skippedTextLines = 0;    // lines of text in no cue (CueWalkStats): left out
  bool alreadyConverted = false;       // the source already is converted text (IsConvertedText)
  LetterStyle letters = LetterStyle::kPersian;  // the letter style written: the options' own,
                                                // or the one the text showed for `auto`
  bool arabicScript = false;  // the text holds Arabic-script letters, the only ones `letters`
                              // changes (a Hebrew file has none)
  // What the source's text lines hold (ReadTextKind), or what options.from said (then with
  // certainty 1), and the target written.
  KindReading found;
  Target target = Target::kTv;
  bool alreadyRight = false;      // the source already is what the target asks (IsRightFor)
  std::size_t changedLines = 0;   // text lines written other than they were read
  std::size_t keptLines = 0;      // TV-converted lines with no proven pre-image, kept as read
  std::size_t unmarkedLines = 0;  // traditional lines that only the simple move could arrange
  SubtitleFormat format = SubtitleFormat::kSubRip;   // the format read
  SubtitleFormat written = SubtitleFormat::kSubRip;  // the format written

  // Takes the encoding and the invalid bytes of a decoding.
  void Take(const SourceDecoding& decoding) noexcept {
    encoding = decoding.encoding;
    invalidBytes = decoding.invalidBytes;
    firstInvalidByte = decoding.firstInvalidByte;
  }
};

// Any kind in, any target out: every text line is read as its kind (options.from, or
// ReadTextKind and ReadLineKind), taken to plain logical text (PlainTextLine) and written for
// options.target (AppendTargetTextLine). Plain lines for tv give exactly the conversion of the
// mode. The caller decides on report.alreadyRight (the faces leave such a file alone unless
// forced); converting it anyway writes the target again from the plain text, never twice over.
//
// The bytes-to-bytes form (of any format, subtitle_format.h): source file bytes in, target file
// bytes out. `name` is used in failures. Output in the encoding the options choose
// (output_encoding.h; by default FF FE and UTF-16 LE, or Windows-1256 without a mark in
// reverse-only mode); CR LF after every line. Throws ConversionFailure instead of losing the
// content: text after a U+0000 (kTextAfterNul; NUL padding at the very end is cut), or text of
// which no cue is found (kNoCue; an empty or blank source gives the empty result), or bytes that
// cannot be decoded. Fills `report` when given. `sourceEncoding` says what the source is written in
// (DecodeSubtitleText).
std::string ConvertSubtitleBytes(
    std::string_view sourceBytes, const ConvertOptions& options, std::string_view name,
    ConversionReport* report = nullptr,
    SourceEncodingChoice sourceEncoding = SourceEncodingChoice::kDetect);

// The decoded form: the converted text of a decoded source, with the same refusals. Fills the
// formats and the counts of the walk in `report`. The source's format is options.format, or
// found from `text` (and `name`). The result is in options.to, or the source's format:
//   SubRip: cues renumbered, every line followed by CR LF (cue_walk.h);
//   ASS and WebVTT: every byte outside the converted text as it was (ass_format.h,
//   webvtt_format.h).
// ASS and WebVTT become SubRip, and SubRip and ASS become WebVTT, before the conversion; ASS is
// written only from ASS (std::invalid_argument otherwise). A SubRip source with visible text
// but no cue is refused (kNoCue); malformed ASS and WebVTT lines are refused (kMalformedLine).
// The letter style `auto` is decided once for the whole text (LettersShownBy).
std::u16string ConvertSubtitleText(std::u16string_view text, const ConvertOptions& options,
                                   std::string_view name, ConversionReport& report);

// The same with `convert` for every text line instead of the engine's conversion of `options`.
std::u16string ConvertSubtitleText(std::u16string_view text, const ConvertOptions& options,
                                   std::string_view name, ConversionReport& report,
                                   const CueLineConverter& convert);

// The encoding a conversion writes: SubRip as the options choose; ASS and WebVTT in UTF-8
// (the only encoding WebVTT knows, and the one libass reads), with a mark when the source was
// of the same format and had one.
OutputEncoding OutputEncodingFor(const ConversionReport& report, const ConvertOptions& options);

}  // namespace velorin
