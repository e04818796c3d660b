#include "velorin/app/convert_subtitle.h"

#include <bit>
#include <cstring>
#include <vector>

#include "velorin/app/cp1256.h"
#include "velorin/app/cue_walk.h"
#include "velorin/app/source_file.h"
#include "velorin/app/text_line.h"

namespace velorin {
namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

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

std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes(text.size() * 2, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  return bytes;
}

}  // namespace

std::string ConvertSubtitleBytes(std::string_view sourceBytes, const ConvertOptions& options,
                                 std::string_view name) {
  const std::u16string out = ConvertDecoded(DecodeSubtitleText(sourceBytes, name), options);
  // The output encoding follows chkJustReverse alone.
  if (options.chkJustReverse) return UnicodeTo1256(out);
  return std::string(kUtf16LeMark) + Utf16LeBytes(out);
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
  if (options.chkJustReverse) {
    const std::string bytes = UnicodeTo1256(out);
    std::u16string().swap(out);
    const std::string_view chunks[] = {bytes};
    WriteFileAtomically(target, chunks, write);
  } else if constexpr (std::endian::native == std::endian::little) {
    // The string's storage already is UTF-16 LE: write it without a copy.
    const std::string_view chunks[] = {
        kUtf16LeMark, {reinterpret_cast<const char*>(out.data()), out.size() * sizeof(char16_t)}};
    WriteFileAtomically(target, chunks, write);
  } else {
    const std::string bytes = std::string(kUtf16LeMark) + Utf16LeBytes(out);
    const std::string_view chunks[] = {bytes};
    WriteFileAtomically(target, chunks, write);
  }
}

}  // namespace velorin
