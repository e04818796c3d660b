/*
 * Filters a stream one line at a time: strip the line break, decode, convert, put the same kind of
 * break back, encode and flush. Lines before a failing one have therefore already been written.
 */
#include "text_filter.h"

#include <stdexcept>
#include <string>

#include "velorin/app/text_line.h"
#include "velorin/app/utf.h"

namespace velorin::cli {

void FilterLines(std::istream& in, std::ostream& out, const ConvertOptions& options,
                 OutputEncoding encoding) {
  std::string line;
  std::u16string text;
  for (long number = 1; std::getline(in, line); ++number) {
    // Written inside the loop, so empty input gives empty output without a mark.
    if (number == 1) out << ByteOrderMark(encoding);
    // getline reaches the end of input only on a last line that has no break.
    const bool hadBreak = !in.eof();
    std::string_view body = line;
    if (number == 1 && body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const bool crlf = hadBreak && body.ends_with('\r');
    if (crlf) body.remove_suffix(1);
    text.clear();
    if (DecodeUtf8(body, text) != std::string_view::npos) {
      throw std::runtime_error("Cannot read standard input. Line " + std::to_string(number) +
                               " is not valid UTF-8");
    }
    std::u16string converted = ConvertTextLine(text, options);
    // Added before encoding, so the break is in the output encoding too.
    if (hadBreak) converted += crlf ? u"\r\n" : u"\n";
    out << EncodeText(converted, encoding);
    // Scripts may talk to the filter line by line through a pipe.
    out.flush();
    if (!out) throw std::runtime_error("Cannot write standard output");
  }
  if (in.bad()) throw std::runtime_error("Cannot read standard input");
}

}  // namespace velorin::cli
