// SPDX-License-Identifier: MIT
#include "velorin/files/convert_file.h"

#include <bit>
#include <utility>

#include "raise.h"
#include "velorin/files/target_file.h"
#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/output_encoding.h"

namespace velorin {

void RaiseAlreadyConverted(const std::string& source) {
  Raise(Fact(FailureKind::kAlreadyConverted, source).LeftAlone());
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
    if (result.report.alreadyConverted && !files.force) RaiseAlreadyConverted(source);
    // Every check of the target comes before the work, so that a refusal costs nothing.
    output = ResolveTarget(target, &*input, files.targetChosen);
    out = ConvertSubtitleText(text, options, source, result.report);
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
