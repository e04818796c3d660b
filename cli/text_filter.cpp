// SPDX-License-Identifier: MIT
#include "text_filter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "output_check.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace velorin::cli {
namespace {

// Reads up to and without the next LF into `line`; false at the end of the input. `hadBreak`
// tells whether an LF ended the line. A line longer than kMaxLineBytes is an error rather than a
// reason to read without end.
bool ReadLine(std::streambuf& in, std::string& line, bool& hadBreak, long number) {
  line.clear();
  hadBreak = false;
  for (;;) {
    const auto c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) return !line.empty();
    if (c == '\n') {
      hadBreak = true;
      return true;
    }
    if (line.size() == kMaxLineBytes) {
      throw std::runtime_error("Cannot read standard input. Line " + std::to_string(number) +
                               " is longer than " + std::to_string(kMaxLineBytes >> 20) +
                               " MiB; the text filter converts text line by line");
    }
    line.push_back(static_cast<char>(c));
  }
}

}  // namespace

void FilterLines(std::istream& in, std::ostream& out, const ConvertOptions& options,
                 OutputEncoding encoding, const std::function<void(long line)>& nulTurnedToSpace) {
  std::string line;
  std::u16string text;
  bool hadBreak = false;
  // The letter style `auto` follows what the stream has shown so far: a stream has no end to
  // look at first, and a line alone may show too little.
  ShownLetters shown;
  ConvertOptions lineOptions = options;
  if (!in.rdbuf()) throw std::runtime_error("Cannot read standard input");
  // Each line is read on its own: there is no file around it to settle the lines that read
  // both ways, and they are taken as plain text.
  const KindReading file;
  const UnconvertOptions tv = UnconvertOptionsFor(file.tv, UnconvertRequest{});
  RetargetCounts counts;
  std::u16string converted;
  for (long number = 1; ReadLine(*in.rdbuf(), line, hadBreak, number); ++number) {
    if (number == 1) out << ByteOrderMark(encoding);
    std::string_view body = line;
    if (number == 1 && body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const bool crlf = hadBreak && body.ends_with('\r');
    if (crlf) body.remove_suffix(1);
    text.clear();
    if (DecodeUtf8(body, text) != std::string_view::npos) {
      throw std::runtime_error("Cannot read standard input. Line " + std::to_string(number) +
                               " is not valid UTF-8");
    }
    if (options.letters == LetterStyle::kAuto) {
      shown += CountShownLetters(text);
      lineOptions.letters = LettersShownBy(shown);
    }
    converted.clear();
    AppendRetargetedLine(text, lineOptions, file, tv, converted, counts);
    if (nulTurnedToSpace && std::count(converted.begin(), converted.end(), u'\0') <
                                std::count(text.begin(), text.end(), u'\0')) {
      nulTurnedToSpace(number);
    }
    if (hadBreak) converted += crlf ? u"\r\n" : u"\n";
    out << EncodeText(converted, encoding);
    // Scripts may talk to the filter line by line through a pipe.
    out.flush();
    if (!out) throw OutputLost(StandardOutputLost().value_or("Cannot write standard output"));
  }
}

}  // namespace velorin::cli
