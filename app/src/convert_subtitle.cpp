#include "velorin/app/convert_subtitle.h"

#include <bit>
#include <cstring>
#include <vector>

#include "velorin/app/cue_walk.h"
#include "velorin/app/output_encoding.h"
#include "velorin/app/source_file.h"
#include "velorin/app/text_line.h"

namespace velorin {
namespace {

// The output text: every line followed by CR LF, as the cue walk builds it.
std::u16string ConvertDecoded(std::u16string_view text, const ConvertOptions& options) {
  std::u16string out;
  out.reserve(text.size() + text.size() / 4 + 64);
  WalkCues(
      text,
      [&options](std::u16string_view line, std::u16string& sink) {
        AppendConvertedTextLine(line, options, sink);
      },
      out);
  return out;
}

}  // namespace

std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name) {
  const std::u16string out = ConvertDecoded(DecodeSubtitleText(sourceBytes, name), options);
  return EncodeFile(out, OutputEncodingOf(options));
}

void ConvertSubtitle(const std::string& source, const std::string& target,
                     const ConvertOptions& options, const MessageSink& sink) {
  ConvertSubtitle(source, target, options, sink, WriteFunction{});
}

void ConvertSubtitle(const std::string& source, const std::string& target,
                     const ConvertOptions& options, const MessageSink& sink,
                     const WriteFunction& write) {
  if (!IsExistingFile(source)) {
    if (sink) sink("subtitle is not exist", source);
    return;
  }
  // The source is read and released before the target is touched, so that the target may be
  // the source itself; each stage frees its input to keep the peak near a few file sizes.
  std::u16string out;
  {
    std::u16string text = DecodeSubtitleText(ReadWholeFile(source), source);
    out = ConvertDecoded(text, options);
  }
  const OutputEncoding encoding = OutputEncodingOf(options);
  if (encoding == OutputEncoding::kUtf16Le && std::endian::native == std::endian::little) {
    // The string's storage already is UTF-16 LE: write it without a copy.
    const std::string_view chunks[] = {
        ByteOrderMark(encoding),
        {reinterpret_cast<const char*>(out.data()), out.size() * sizeof(char16_t)}};
    WriteFileAtomically(target, chunks, write);
  } else {
    const std::string body = EncodeText(out, encoding);
    std::u16string().swap(out);
    const std::string_view chunks[] = {ByteOrderMark(encoding), body};
    WriteFileAtomically(target, chunks, write);
  }
}

}  // namespace velorin
