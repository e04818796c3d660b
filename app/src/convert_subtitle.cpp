#include "velorin/app/convert_subtitle.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "velorin/app/converted_text.h"
#include "velorin/app/cue_walk.h"
#include "velorin/app/output_encoding.h"
#include "velorin/app/target_file.h"
#include "velorin/app/text_line.h"

namespace velorin {
namespace {

// Text after a NUL is not subtitle text, or the encoding was not recognised: converting only
// what comes before it would drop the rest. NUL padding at the very end is harmless.
void CheckNoTextAfterNul(std::u16string_view text, std::string_view name) {
  const std::size_t nul = text.find(u'\0');
  if (nul == std::u16string_view::npos) return;
  if (text.find_first_not_of(u'\0', nul) == std::u16string_view::npos) return;
  throw std::runtime_error("Cannot convert \"" + std::string(name) +
                           "\": it holds a NUL character (U+0000) at character " +
                           std::to_string(nul + 1) +
                           " with more text after it, so it is not a text subtitle or its "
                           "encoding was not recognised; nothing was written.");
}

bool HasVisibleText(std::u16string_view text) noexcept {
  for (const char16_t c : text.substr(0, text.find(u'\0'))) {
    if (c > u' ') return true;
  }
  return false;
}

// The output text: every line followed by CR LF, as the cue walk builds it.
std::u16string ConvertDecoded(std::u16string_view text, const ConvertOptions& options,
                              std::string_view name, ConversionReport& report) {
  CheckNoTextAfterNul(text, name);
  std::u16string out;
  out.reserve(text.size() + text.size() / 4 + 64);
  const CueWalkStats stats = WalkCues(
      text,
      [&options](std::u16string_view line, std::u16string& sink) {
        AppendConvertedTextLine(line, options, sink);
      },
      out);
  report.cues = stats.cues;
  report.skippedTimingLines = stats.skippedTimingLines;
  if (stats.cues == 0 && HasVisibleText(text)) {
    throw std::runtime_error("Cannot convert \"" + std::string(name) +
                             "\": no subtitle cue found in it (no timing line such as "
                             "\"00:00:01,000 --> 00:00:04,000\"); nothing was written.");
  }
  return out;
}

}  // namespace

std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name, ConversionReport* report) {
  ConversionReport found;
  const std::u16string text = DecodeSubtitleText(sourceBytes, name, &found.encoding);
  found.alreadyConverted = IsConvertedText(text);
  const std::u16string out = ConvertDecoded(text, options, name, found);
  if (report) *report = found;
  return EncodeFile(out, OutputEncodingOf(options));
}

ConvertResult ConvertSubtitle(const std::string& source, const std::string& target,
                              const ConvertOptions& options, const MessageSink& sink,
                              const FileOptions& files, const WriteSeams& seams) {
  ConvertResult result;
  std::optional<SourceFile> input = ReadSourceFile(source, files.sourceLinks);
  if (!input) {
    if (sink) sink("subtitle is not exist", source);
    return result;
  }
  // The source is read and released before the target is touched, so that the target may be
  // the source itself; each stage frees its input to keep the peak near a few file sizes.
  std::u16string out;
  TargetFile output;
  {
    const std::u16string text =
        DecodeSubtitleText(std::exchange(input->bytes, {}), source, &result.report.encoding);
    result.report.alreadyConverted = IsConvertedText(text);
    if (result.report.alreadyConverted && !files.force) throw AlreadyConverted(source);
    // Every check of the target comes before the work, so that a refusal costs nothing.
    output = ResolveTarget(target, &*input, files.targetChosen);
    out = ConvertDecoded(text, options, source, result.report);
  }
  const OutputEncoding encoding = OutputEncodingOf(options);
  if (encoding == OutputEncoding::kUtf16Le && std::endian::native == std::endian::little) {
    // The string's storage already is UTF-16 LE: write it without a copy.
    const std::string_view chunks[] = {
        ByteOrderMark(encoding),
        {reinterpret_cast<const char*>(out.data()), out.size() * sizeof(char16_t)}};
    result.backup = WriteFileAtomically(output, chunks, files.backup, seams);
  } else {
    const std::string body = EncodeText(out, encoding);
    std::u16string().swap(out);
    const std::string_view chunks[] = {ByteOrderMark(encoding), body};
    result.backup = WriteFileAtomically(output, chunks, files.backup, seams);
  }
  result.converted = true;
  return result;
}

}  // namespace velorin
