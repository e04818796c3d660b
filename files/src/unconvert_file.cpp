// SPDX-License-Identifier: MIT
#include "velorin/files/unconvert_file.h"

#include "raise.h"
#include "rewrite_file.h"
#include "velorin/subtitle/format_walk.h"

namespace velorin {

// Turns a converted subtitle file back, and tells whether a file holds converted text.
// UnconvertSubtitle hands RewriteSubtitleFile two callbacks that share locals by reference: the
// first sees the decoded text, fills in the report and sets the output encoding and the options,
// the second turns the text back with those options. A throw from either one stops the rewrite
// before the result is written. DetectSubtitleFile runs the same detection but only reads.
UnconvertResult UnconvertSubtitle(const std::string& source, const std::string& target,
                                  const UnconvertRequest& request, const MessageSink& sink,
                                  const FileOptions& files, const WriteSeams& seams) {
  UnconvertResult result;
  UnconvertOptions options;
  OutputEncoding encoding = OutputEncodingOf(request.encoding);  // set once the format is known
  const Rewrite rewrite = RewriteSubtitleFile(
      source, target, encoding,
      [&](std::u16string_view text, const SourceDecoding& decoding) {
        result.report.encoding = decoding.encoding;
        result.report.invalidBytes = decoding.invalidBytes;
        result.report.firstInvalidByte = decoding.firstInvalidByte;
        encoding = UnconvertedEncoding(DetectSubtitleFormat(text, source), decoding.encoding,
                                       request.encoding);
        result.report.detected = DetectConversion(TextForReading(text, source));
        // With force, text not recognised as converted goes on, and its options come from that
        // same negative detection.
        if (!result.report.detected.converted && !files.force) {
          Raise(Fact(FailureKind::kNotConverted, source).LeftAlone());
        }
        options = UnconvertOptionsFor(result.report.detected, request);
        return result.report.detected.converted;
      },
      [&](std::u16string_view text) {
        std::u16string out = UnconvertSubtitleText(text, options, source, result.report);
        // The count is filled by the call above, so this test cannot move ahead of it.
        if (result.report.cues == 0) RaiseNoCue(source);
        RequireLinesTurnedBack(result.report, request, files.force, source);
        return out;
      },
      sink, files, seams);
  result.unconverted = rewrite.written;
  result.backup = rewrite.backup;
  result.backupNumbered = rewrite.backupNumbered;
  result.otherNames = rewrite.otherNames;
  return result;
}

std::optional<DetectedConversion> DetectSubtitleFile(const std::string& source,
                                                     const MessageSink& sink,
                                                     SourceEncoding* encoding,
                                                     SourceEncodingChoice choice) {
  const std::optional<SourceFile> input = ReadSourceFile(source, SourceLinks::FollowOwn);
  // An empty path, a missing file and a directory all end here without a result, while other
  // failures to open throw.
  if (!input) {
    if (sink) sink("subtitle is not exist", source);
    return std::nullopt;
  }
  SourceDecoding decoding;
  std::u16string text = DecodeSubtitleText(input->bytes, source, decoding, choice);
  // Set before the detection, and left untouched when there was no file to read.
  if (encoding) *encoding = decoding.encoding;
  return DetectConversion(TextForReading(text, source));
}

}  // namespace velorin
