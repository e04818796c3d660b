// SPDX-License-Identifier: MIT
#include "velorin/subtitle/webvtt_format.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "raw_lines.h"
#include "velorin/subtitle/failure.h"

namespace velorin {
namespace {

// Rewrites the cue text of WebVTT through a converter, and turns WebVTT into SubRip and back. One
// walker splits WebVTT into header, other blocks and cues and hands their lines to callbacks: one
// caller copies everything but the cue text and passes that to the converter, the other numbers
// the cues and writes them as SubRip. Cue text is split into tags and decoded text, with a list of
// the references it used, so that characters can be written back as they were spelled. A malformed
// header or timing line throws. The way back from SubRip has its own loop and shares only the
// small helpers.
bool IsBlank(std::u16string_view line) noexcept {
  for (const char16_t c : line) {
    // Control characters count as blank too, and so does an empty line.
    if (c > u' ') return false;
  }
  return true;
}

// Enough for WalkBlocks to take a line as a timing line; whether its times are well formed is left
// to ReadTiming.
bool HasArrow(std::u16string_view line) noexcept {
  return line.find(u"-->") != std::u16string_view::npos;
}

// Whether `line` starts with the word `word`, followed by a blank or nothing.
bool StartsWithWord(std::u16string_view line, std::u16string_view word) noexcept {
  // "NOTE" and "NOTE text" match, "NOTES" does not.
  return line.starts_with(word) &&
         (line.size() == word.size() || line[word.size()] == u' ' || line[word.size()] == u'\t');
}

// Does not return, so callers go on as if the input were well formed. `what` tells what was
// expected at `line`.
[[noreturn]] void RaiseMalformed(std::string_view name, std::size_t line, std::string what) {
  throw ConversionFailure(
      Fact(FailureKind::kMalformedLine, std::string(name)).At(line).About(std::move(what)));
}

// Reads a WebVTT time "[hh:]mm:ss.ttt" from the front of `s`; milliseconds, or -1.
std::int64_t TakeTime(std::u16string_view& s) noexcept {
  // Fields are gathered from the left and get their meaning from their count: two are minutes and
  // seconds, three have hours in front. "01:02:03.450" gives 1, 2, 3 and 450, so 3723450.
  std::int64_t fields[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  for (;;) {
    std::size_t digits = 0;
    std::int64_t value = 0;
    // Ten digits a field keep the sum at the end well inside 64 bits; an eleventh is neither ':'
    // nor '.' and fails the time.
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9' && digits < 10) {
      value = value * 10 + (s[i++] - u'0');
      ++digits;
    }
    if (digits == 0 || count == 3) return -1;
    fields[count++] = value;
    if (i < s.size() && s[i] == u':') {
      ++i;
      continue;
    }
    if (i >= s.size() || s[i] != u'.' || count < 2) return -1;
    ++i;
    std::int64_t ms = 0;
    // Exactly three digits are taken. A fourth stays at the front of `s`, where ReadTiming refuses
    // it.
    for (int k = 0; k < 3; ++k, ++i) {
      if (i >= s.size() || s[i] < u'0' || s[i] > u'9') return -1;
      ms = ms * 10 + (s[i] - u'0');
    }
    // From here on `s` is past the time, even if the range check below fails.
    s.remove_prefix(i);
    const std::int64_t hours = count == 3 ? fields[0] : 0;
    const std::int64_t minutes = fields[count - 2];
    const std::int64_t seconds = fields[count - 1];
    if (minutes > 59 || seconds > 59) return -1;
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
  }
}

void SkipBlanks(std::u16string_view& s) noexcept {
  while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
}

// Times are in milliseconds, -1 until read. `settings` views the timing line and is valid only as
// long as that text.
struct Timing {
  std::int64_t start = -1;
  std::int64_t end = -1;
  std::u16string_view settings;
};

// A cue timing line, or a failure naming it.
Timing ReadTiming(std::u16string_view line, std::string_view name, std::size_t number) {
  Timing timing;
  std::u16string_view s = line;
  SkipBlanks(s);
  timing.start = TakeTime(s);
  SkipBlanks(s);
  const bool arrow = s.starts_with(u"-->");
  if (arrow) s.remove_prefix(3);
  SkipBlanks(s);
  // A bad start or a missing arrow is carried into the end time, so the test below need not look
  // at them.
  timing.end = arrow && timing.start >= 0 ? TakeTime(s) : -1;
  // The end time must be followed by a blank or nothing: "00:04.000x" is refused.
  if (timing.end < 0 || (!s.empty() && s.front() != u' ' && s.front() != u'\t')) {
    RaiseMalformed(name, number, "a cue timing line such as \"00:01.000 --> 00:04.000\"");
  }
  SkipBlanks(s);
  timing.settings = s;
  return timing;
}

struct Reference {
  std::u16string_view name;
  char16_t character;
};
// Names are compared whole and in this case; a reference with another name stays in the text as it
// is written.
constexpr std::array<Reference, 6> kReferences{{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"nbsp", u'\u00A0'},
    {u"lrm", u'\u200E'},
    {u"rlm", u'\u200F'},
}};

// The reference at the front of `s` ("&...;"): its length and its characters, or 0.
std::size_t ReadReference(std::u16string_view s, char16_t (&characters)[2],
                          std::size_t& count) noexcept {
  // `s` must start at the '&', which the body leaves out.
  const std::size_t semicolon = s.find(u';');
  // A ';' further away is not taken as the end of a reference. The largest number, "&#x10FFFF;",
  // has its own at index 9.
  if (semicolon == std::u16string_view::npos || semicolon > 12) return 0;
  const std::u16string_view body = s.substr(1, semicolon - 1);
  if (body.starts_with(u'#')) {
    const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
    const std::u16string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    std::uint32_t value = 0;
    for (const char16_t c : digits) {
      std::uint32_t digit;
      if (c >= u'0' && c <= u'9') {
        digit = c - u'0';
      } else if (hex && c >= u'a' && c <= u'f') {
        digit = c - u'a' + 10;
      } else if (hex && c >= u'A' && c <= u'F') {
        digit = c - u'A' + 10;
      } else {
        return 0;
      }
      value = value * (hex ? 16 : 10) + digit;
      // Tested after each digit, so `value` cannot overflow: 0x10FFFF * 16 + 15 still fits in 32
      // bits.
      if (value > 0x10FFFF) return 0;
    }
    // Zero and surrogates are refused, which leaves the reference as text.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    if (value > 0xFFFF) {
      value -= 0x10000;
      characters[0] = static_cast<char16_t>(0xD800 + (value >> 10));
      characters[1] = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
      count = 2;
    } else {
      characters[0] = static_cast<char16_t>(value);
      count = 1;
    }
    return semicolon + 1;
  }
  for (const Reference& reference : kReferences) {
    if (body == reference.name) {
      characters[0] = reference.character;
      count = 1;
      return semicolon + 1;
    }
  }
  return 0;
}

// A character the line spelled as a reference, and how.
struct Spelling {
  char16_t character;
  std::u16string_view reference;
};

// The parts of a cue text line: tags are markup; text is read into `decoded` (which the text
// parts view) with its references, which are listed in `spellings`.
void SplitVttLine(std::u16string_view line, std::u16string& decoded, std::vector<LinePart>& parts,
                  std::vector<Spelling>& spellings) {
  // This also ends the text views of the line before, so its parts must be done with by now.
  decoded.clear();
  decoded.reserve(line.size());  // references only shrink: the views stay valid
  parts.clear();
  spellings.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == u'<') {
      const std::size_t close = line.find(u'>', i + 1);
      // A '<' that is never closed makes the rest of the line one tag.
      const std::size_t end = close == std::u16string_view::npos ? line.size() : close + 1;
      parts.push_back({line.substr(i, end - i), line.substr(i, end - i), true});
      i = end;
      continue;
    }
    const std::size_t start = decoded.size();
    const std::size_t sourceStart = i;
    // One text part runs to the next '<', references included: "a &lt; b" is decoded to "a < b",
    // with the original spelling kept beside it as the source.
    while (i < line.size() && line[i] != u'<') {
      if (line[i] == u'&') {
        char16_t characters[2];
        std::size_t count = 0;
        const std::size_t length = ReadReference(line.substr(i), characters, count);
        if (length > 0) {
          // A character above U+FFFF takes two units, which a Spelling has no room for;
          // VttSink::Text writes it as the character.
          if (count == 1) spellings.push_back({characters[0], line.substr(i, length)});
          decoded.append(characters, count);
          i += length;
          continue;
        }
      }
      // An '&' that starts no known reference lands here and is kept as text.
      decoded.push_back(line[i++]);
    }
    parts.push_back({std::u16string_view(decoded).substr(start),
                     line.substr(sourceStart, i - sourceStart), false});
  }
}

// The characters that set or end a direction: the marks a conversion adds or removes.
bool IsDirectionMark(char16_t c) noexcept {
  return c == u'\u200E' || c == u'\u200F' || c == u'\u061C' || (c >= u'\u202A' && c <= u'\u202E') ||
         (c >= u'\u2066' && c <= u'\u2069');
}

// Whether `text` spells a direction mark as a character reference ("&rlm;", "&#x202B;").
bool SpellsMarksAsReferences(std::u16string_view text) noexcept {
  // Goes on from the unit after each '&' rather than after the ';', so the mark in "&&rlm;" is
  // still found.
  for (std::size_t at = text.find(u'&'); at != std::u16string_view::npos;
       at = text.find(u'&', at + 1)) {
    char16_t characters[2];
    std::size_t count = 0;
    if (ReadReference(text.substr(at), characters, count) > 0 && count == 1 &&
        IsDirectionMark(characters[0])) {
      return true;
    }
  }
  return false;
}

// A direction mark as a reference: by its name where it has one, else by its number.
void AppendMarkReference(char16_t mark, std::u16string& out) {
  if (mark == u'\u200E') {
    out += u"&lrm;";
  } else if (mark == u'\u200F') {
    out += u"&rlm;";
  } else {
    constexpr std::u16string_view kHex = u"0123456789ABCDEF";
    out += u"&#x";
    // Four digits from the top are enough, as direction marks lie below U+10000: U+202B becomes
    // "&#x202B;".
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(mark >> shift) & 0xF]);
    out += u';';
  }
}

// Writes a converted text line back into a cue. A character the line spelled as a reference is
// written as that reference; a direction mark the line did not spell is written as a reference
// when the file spells its marks so (`markReferences`), else as the character.
class VttSink final : public LineSink {
 public:
  // Keeps references to `out` and `spellings`, so both must outlive the sink, as must the line
  // that the spellings view.
  VttSink(std::u16string& out, const std::vector<Spelling>& spellings, bool markReferences)
      : out_(out), spellings_(spellings), markReferences_(markReferences) {}
  void Markup(std::u16string_view markup) override { out_ += markup; }
  void Text(std::u16string_view text) override {
    for (const char16_t c : text) {
      std::u16string_view spelled;
      // The first spelling listed wins, so a character comes out in one form throughout the line:
      // after "&#x26;" and then "&amp;", both are written "&#x26;". This goes before the fixed
      // escapes below, which would change the line's own spelling.
      for (const Spelling& spelling : spellings_) {
        if (spelling.character == c) {
          spelled = spelling.reference;
          break;
        }
      }
      if (!spelled.empty()) {
        out_ += spelled;
      } else if (markReferences_ && IsDirectionMark(c)) {
        AppendMarkReference(c, out_);
      } else if (c == u'&') {
        // Bare, it could start a reference when the file is read again, as a bare '<' could start
        // a tag.
        out_ += u"&amp;";
      } else if (c == u'<') {
        out_ += u"&lt;";
      } else {
        out_.push_back(c);
      }
    }
  }

 protected:
  // Appended as it stands: sent through Text, the '&' of its references would be escaped again.
  void Source(std::u16string_view spelled) override { out_ += spelled; }

 private:
  std::u16string& out_;
  const std::vector<Spelling>& spellings_;
  bool markReferences_;
};

void CopyLine(const RawLine& line, std::u16string& out) {
  out += line.text;
  out += line.brk;
}

// Walks the blocks of a WebVTT text: `header` gets the header's lines, `other` the lines of
// blocks that are no cue, `cue` each cue's identifier (maybe empty), timing line and timing,
// `payload` each of its text lines, `blank` the lines between blocks.
template <typename OnCopy, typename OnCue, typename OnPayload>
std::size_t WalkBlocks(std::u16string_view text, std::string_view name, OnCopy&& copy, OnCue&& cue,
                       OnPayload&& payload) {
  RawLines lines(text);
  RawLine line;
  // The word must be followed by a blank or nothing, so "WEBVTTX" is refused, as is a text without
  // a first line.
  if (!lines.Next(line) || !line.text.starts_with(u"WEBVTT") ||
      !(line.text.size() == 6 || line.text[6] == u' ' || line.text[6] == u'\t')) {
    RaiseMalformed(name, 1, "the header \"WEBVTT\"");
  }
  copy(line);
  bool more = lines.Next(line);
  while (more && !IsBlank(line.text)) {  // the rest of the header block
    copy(line);
    more = lines.Next(line);
  }
  std::size_t cues = 0;
  while (more) {
    if (IsBlank(line.text)) {
      // Blank lines go to `copy` as well; WebVttToSubRip relies on that to close a cue.
      copy(line);
      more = lines.Next(line);
      continue;
    }
    // A copy of the reader looks one line ahead and leaves `lines` where it is: an identifier is
    // known only by the timing line after it.
    RawLines ahead = lines;
    RawLine second;
    const bool hasSecond = ahead.Next(second) && !IsBlank(second.text);
    const bool special = StartsWithWord(line.text, u"NOTE") ||
                         StartsWithWord(line.text, u"STYLE") ||
                         StartsWithWord(line.text, u"REGION");
    // The three words are tested before the arrows, so a note that holds "-->" is still copied
    // whole, up to the next blank line.
    if (special || !(HasArrow(line.text) || (hasSecond && HasArrow(second.text)))) {
      while (more && !IsBlank(line.text)) {
        copy(line);
        more = lines.Next(line);
      }
      continue;
    }
    // Counted even when no text line follows.
    ++cues;
    RawLine identifier;
    // A line without an arrow gets here only if the next one has it, so the line is the identifier
    // and the read below succeeds.
    if (!HasArrow(line.text)) {
      identifier = line;
      lines.Next(line);
    }
    // ReadTiming runs before the callback is entered, so a malformed timing line throws with
    // nothing of its cue written.
    cue(identifier, line, ReadTiming(line.text, name, line.number));
    more = lines.Next(line);
    while (more && !IsBlank(line.text)) {
      payload(line);
      more = lines.Next(line);
    }
  }
  return cues;
}

}  // namespace

std::size_t WalkWebVttText(std::u16string_view text, const CueLineConverter& convert,
                           std::string_view name, std::u16string& out) {
  // These are refilled for each text line, so `convert` must not keep the views it is given.
  std::u16string decoded;
  std::vector<LinePart> parts;
  std::vector<Spelling> spellings;
  // Settled once over the whole text, header and notes included, so that added marks are written
  // alike in all cues.
  const bool markReferences = SpellsMarksAsReferences(text);
  return WalkBlocks(
      text, name, [&](const RawLine& line) { CopyLine(line, out); },
      [&](const RawLine& identifier, const RawLine& timing, const Timing&) {
        // A cue without an identifier passes an untouched RawLine, told by its number 0.
        if (identifier.number != 0) CopyLine(identifier, out);
        CopyLine(timing, out);
      },
      [&](const RawLine& line) {
        SplitVttLine(line.text, decoded, parts, spellings);
        // A new sink for each line, as the spellings are those of this line alone.
        VttSink sink(out, spellings, markReferences);
        convert(parts, sink);
        out += line.brk;
      });
}

namespace {

// `ms` must not be negative, which ReadTiming ensures for its times. Hours are padded to two
// digits but not cut: 3723450 with ',' gives "01:02:03,450".
void AppendTime(std::u16string& out, std::int64_t ms, char fraction) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld%c%03lld",
                static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                static_cast<long long>(ms / 1000 % 60), fraction,
                static_cast<long long>(ms % 1000));
  for (const char* c = buffer; *c; ++c) out.push_back(static_cast<char16_t>(*c));
}

void AppendNumber(std::u16string& out, std::size_t n) {
  for (const char c : std::to_string(n)) out.push_back(static_cast<char16_t>(c));
}

// Whether a "line:" cue setting puts the cue in the upper half of the screen.
bool SettingsAtTop(std::u16string_view settings) noexcept {
  const std::size_t at = settings.find(u"line:");
  // The word must open the settings or follow a blank, so that the end of a longer word is not
  // taken for it.
  if (at == std::u16string_view::npos || (at > 0 && settings[at - 1] > u' ')) return false;
  std::u16string_view value = settings.substr(at + 5);
  // Negative numbers count rows from the bottom.
  if (!value.empty() && value.front() == u'-') return false;
  std::int64_t number = 0;
  std::size_t digits = 0;
  while (digits < value.size() && value[digits] >= u'0' && value[digits] <= u'9' && digits < 6) {
    number = number * 10 + (value[digits++] - u'0');
  }
  if (digits == 0) return false;
  value.remove_prefix(digits);
  if (value.starts_with(u'.')) {
    // The fraction is passed over only to reach a '%' behind it: "49.9%" counts as 49.
    value.remove_prefix(1);
    while (!value.empty() && value.front() >= u'0' && value.front() <= u'9') value.remove_prefix(1);
  }
  // With '%' the number is a share of the height, without it a row: "line:10%" is at the top,
  // "line:10" is not, since only rows 0 to 7 are.
  return value.starts_with(u'%') ? number < 50 : number < 8;
}

// The SubRip name of a WebVTT tag kept in SubRip ("i", "b", "u"), or nothing.
std::u16string_view KeptTag(std::u16string_view tag) noexcept {
  // tag: "<...>" or "<..." at a line's end
  std::u16string_view body = tag.substr(1);
  if (body.ends_with(u'>')) body.remove_suffix(1);
  const bool closing = body.starts_with(u'/');
  if (closing) body.remove_prefix(1);
  // Classes and annotations are cut off: "<i.loud>" gives "i". "</b>" gives "b" without its slash,
  // so callers look at the tag itself to tell opening from closing.
  const std::size_t end = body.find_first_of(u". \t");
  const std::u16string_view tagName = body.substr(0, end);
  if (tagName != u"i" && tagName != u"b" && tagName != u"u") return {};
  return tagName;
}

}  // namespace

std::u16string WebVttToSubRip(std::u16string_view text, std::string_view name) {
  std::u16string out;
  std::u16string decoded;
  std::vector<LinePart> parts;
  std::vector<Spelling> spellings;
  std::size_t number = 0;
  // True while a cue is open and its closing blank line has not been written.
  bool inCue = false;
  WalkBlocks(
      text, name,
      [&](const RawLine&) {
        // The first copied line after a cue writes its one blank line; further blank lines, notes
        // and the header add nothing.
        if (inCue) out += u"\n";
        inCue = false;
      },
      [&](const RawLine&, const RawLine&, const Timing& timing) {
        if (inCue) out += u"\n";
        inCue = true;
        // Cues are numbered from 1 in the order they come; their identifiers are dropped.
        AppendNumber(out, ++number);
        out += u"\n";
        AppendTime(out, timing.start, ',');
        out += u" --> ";
        AppendTime(out, timing.end, ',');
        out += u"\n";
        // No line break follows, so the block stands at the front of the cue's first text line.
        if (SettingsAtTop(timing.settings)) out += u"{\\an8}";
      },
      [&](const RawLine& line) {
        SplitVttLine(line.text, decoded, parts, spellings);
        for (const LinePart& part : parts) {
          if (!part.markup) {
            // The decoded form is written: "&amp;" comes out as "&".
            out += part.text;
            continue;
          }
          const std::u16string_view tag = KeptTag(part.source);
          // Tags such as "<c>" or "<00:01.000>" vanish, while the text around them stays.
          if (tag.empty()) continue;
          out += part.source.starts_with(u"</") ? u"</" : u"<";
          out += tag;
          out += u">";
        }
        out += u"\n";
      });
  // Closes a last cue that had no blank line after it.
  if (inCue) out += u"\n";
  return out;
}

std::u16string SubRipToWebVtt(std::u16string_view subRip) {
  std::u16string out = u"WEBVTT\n";
  RawLines lines(subRip);
  RawLine line;
  bool more = lines.Next(line);
  while (more) {
    // On a blank line the second test is not run and the line is skipped. Otherwise `line` moves
    // on from the number, which is dropped, to the timing line.
    if (IsBlank(line.text) || !lines.Next(line)) {  // the number, then the timing line
      more = lines.Next(line);
      continue;
    }
    // "00:00:01,000 --> 00:00:02,000": the two times, with a full stop for the comma.
    const std::u16string_view timing = line.text;
    const std::size_t arrow = timing.find(u"-->");
    // The start time is the first 12 units, the length of "00:00:01,000".
    std::u16string start(timing.substr(0, 12));
    std::u16string_view rest =
        arrow == std::u16string_view::npos ? std::u16string_view() : timing.substr(arrow + 3);
    SkipBlanks(rest);
    // Cut at the first blank, which leaves out coordinates written after the end time.
    std::u16string end(rest.substr(0, rest.find_first_of(u" \t")));
    for (std::u16string* time : {&start, &end}) {
      for (char16_t& c : *time) {
        if (c == u',') c = u'.';
      }
    }
    // The text is gathered before the timing line is written, because a block inside it decides a
    // setting on that line.
    std::u16string cueText;
    bool top = false;
    for (more = lines.Next(line); more && !IsBlank(line.text); more = lines.Next(line)) {
      std::u16string_view s = line.text;
      while (!s.empty()) {
        if (s.starts_with(u"{\\")) {
          const std::size_t close = s.find(u'}');
          if (close != std::u16string_view::npos) {
            const std::u16string_view block = s.substr(0, close + 1);
            // A block that begins with alignment 7, 8 or 9, the top row, moves the whole cue to
            // the top, whichever line it stands in. The block itself is removed, like other closed
            // blocks.
            if (block.starts_with(u"{\\an") && block.size() >= 5 && block[4] >= u'7' &&
                block[4] <= u'9') {
              top = true;
            }
            s.remove_prefix(close + 1);
            continue;
          }
        }
        if (s.front() == u'<') {
          const std::size_t close = s.find(u'>');
          if (close != std::u16string_view::npos) {
            const std::u16string_view tag = KeptTag(s.substr(0, close + 1));
            if (!tag.empty()) {
              cueText += s.starts_with(u"</") ? u"</" : u"<";
              cueText += tag;
              cueText += u">";
            }
            // A '>' was found, so s[1] exists. Font tags and closing tags that are not kept are
            // removed; another '<' falls through and is escaped as text, so "<c>" becomes
            // "&lt;c>".
            if (!tag.empty() || s[1] == u'/' || s.substr(1, 4) == u"font") {
              s.remove_prefix(close + 1);
              continue;
            }
          }
        }
        const char16_t c = s.front();
        s.remove_prefix(1);
        if (c == u'&') {
          cueText += u"&amp;";
        } else if (c == u'<') {
          cueText += u"&lt;";
        } else if (c == u'>' && cueText.ends_with(u"--")) {
          cueText += u"&gt;";  // "-->" may not stand in a cue's text
        } else {
          cueText.push_back(c);
        }
      }
      cueText += u"\n";
    }
    // This blank line ends the header or the cue before.
    out += u"\n";
    out += start;
    out += u" --> ";
    out += end;
    // Row 0, which SettingsAtTop reads as the top again on the way back.
    if (top) out += u" line:0";
    out += u"\n";
    out += cueText;
  }
  return out;
}

}  // namespace velorin
