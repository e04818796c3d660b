// SPDX-License-Identifier: MIT
#include "velorin/subtitle/ass_format.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "raw_lines.h"
#include "velorin/subtitle/failure.h"

namespace velorin {
namespace {

// Reads ASS text in two ways: it converts the Text field of each Dialogue line in place, or turns
// the events into SubRip cues. Both ways ask an EventsSection where a line's Text starts and let
// it follow the section heads and Format lines, so lines must reach it in file order. In place, a
// field is cut at its line breaks, each piece is split into markup and text parts, and the
// caller's converter writes through a sink. For SubRip, the events are collected, sorted by start
// time and merged before they are numbered.
constexpr std::size_t kFieldsWithoutFormat = 10;

char16_t Lower(char16_t c) noexcept {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::u16string_view TrimFront(std::u16string_view s) noexcept {
  while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
  return s;
}

// Whether `line` starts with `key` (lower-case ASCII) in any case.
bool StartsWithKey(std::u16string_view line, std::u16string_view key) noexcept {
  if (line.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (Lower(line[i]) != key[i]) return false;
  }
  return true;
}

// Where a text line of a Text field ends: at its next \N or \n outside a block, or its end.
std::size_t LineBreakAt(std::u16string_view field, std::size_t from) noexcept {
  bool inBlock = false;
  for (std::size_t i = from; i < field.size(); ++i) {
    const char16_t c = field[i];
    if (inBlock) {
      inBlock = c != u'}';
    } else if (c == u'{') {
      // A '{' with no '}' after it in the field opens no block, so breaks behind it still count:
      // "{a\Nb" is cut at index 2, while "{a\Nb}c" is one line. SplitAssLine goes by the same
      // rule, so a block is not torn between two lines.
      inBlock = field.find(u'}', i + 1) != std::u16string_view::npos;
    } else if (c == u'\\' && i + 1 < field.size() &&
               (field[i + 1] == u'N' || field[i + 1] == u'n')) {
      return i;
    }
  }
  return field.size();
}

// Writes a converted text line back into a Text field.
class AssSink final : public LineSink {
 public:
  // `hardSpaces` says that the source line spelled a \h. Text then writes every U+00A0 as \h, even
  // one the line held as a plain character; without it U+00A0 stays the character. `out` is kept
  // by reference and must outlive the sink.
  AssSink(std::u16string& out, bool hardSpaces) : out_(out), hardSpaces_(hardSpaces) {}
  void Markup(std::u16string_view markup) override { out_ += markup; }
  void Text(std::u16string_view text) override {
    if (!hardSpaces_) {
      out_ += text;
      return;
    }
    for (const char16_t c : text) {
      if (c == u'\u00A0') {
        out_ += u"\\h";
      } else {
        out_.push_back(c);
      }
    }
  }

 protected:
  void Source(std::u16string_view spelled) override { out_ += spelled; }

 private:
  std::u16string& out_;
  bool hardSpaces_;
};

// The parts of one text line: blocks from '{' to '}' are markup, "\h" is read as U+00A0 into
// `decoded`, which the text parts view.
void SplitAssLine(std::u16string_view line, std::u16string& decoded, std::vector<LinePart>& parts) {
  decoded.clear();
  decoded.reserve(line.size());  // never grows beyond it: the views stay valid
  parts.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == u'{') {
      const std::size_t close = line.find(u'}', i + 1);
      if (close != std::u16string_view::npos) {
        parts.push_back({line.substr(i, close + 1 - i), line.substr(i, close + 1 - i), true});
        i = close + 1;
        continue;
      }
    }
    std::size_t end = i;
    while (end < line.size() &&
           !(line[end] == u'{' && line.find(u'}', end + 1) != std::u16string_view::npos)) {
      ++end;
    }
    const std::size_t start = decoded.size();
    for (std::size_t k = i; k < end; ++k) {
      if (line[k] == u'\\' && k + 1 < end && line[k + 1] == u'h') {
        // Two units become one here and every other unit stays one, which holds `decoded` within
        // its reserved size. Growth would move the buffer and leave the text parts already pushed
        // viewing freed memory.
        decoded.push_back(u'\u00A0');
        ++k;
      } else {
        decoded.push_back(line[k]);
      }
    }
    // A text part carries both the decoded view and the source spelling. For a\hb{\i1}c the first
    // part is three decoded units spelled with four, then comes the block, then "c", whose view
    // starts at 3 in `decoded`.
    parts.push_back({std::u16string_view(decoded).substr(start), line.substr(i, end - i), false});
    i = end;
  }
}

// The [Events] section and where its lines' Text field starts.
struct EventsSection {
  bool inside = false;
  // Ten fields have nine commas before the last one, so Text starts after the ninth. Text has to
  // be the last field, since commas beyond this count are taken as part of it.
  std::size_t commasBeforeText = kFieldsWithoutFormat - 1;

  // Follows section heads and Format lines; true when `line` is one of them.
  void Follow(std::u16string_view line) noexcept {
    const std::u16string_view content = TrimFront(line);
    if (content.starts_with(u'[')) {
      inside = StartsWithKey(content, u"[events]");
      // A new section forgets the Format line of the one before, so an [Events] section without a
      // Format line falls back to ten fields.
      commasBeforeText = kFieldsWithoutFormat - 1;
    } else if (inside && StartsWithKey(content, u"format:")) {
      commasBeforeText = static_cast<std::size_t>(std::count(content.begin(), content.end(), u','));
    }
  }
  // Where the Text field of a Dialogue line starts, or npos when it is no Dialogue line.
  std::size_t TextStart(std::u16string_view line, std::string_view name, std::size_t number) const {
    if (!inside || !StartsWithKey(line, u"dialogue:")) return std::u16string_view::npos;
    std::size_t at = 9;
    for (std::size_t commas = 0; commas < commasBeforeText; ++commas) {
      at = line.find(u',', at);
      if (at == std::u16string_view::npos) {
        throw ConversionFailure(Fact(FailureKind::kMalformedLine, std::string(name))
                                    .At(number)
                                    .About("a Dialogue line with all " +
                                           std::to_string(commasBeforeText + 1) + " fields"));
      }
      ++at;
    }
    return at;
  }
};

}  // namespace

std::size_t WalkAssText(std::u16string_view text, const CueLineConverter& convert,
                        std::string_view name, std::u16string& out) {
  std::size_t dialogues = 0;
  EventsSection events;
  std::u16string decoded;
  std::vector<LinePart> parts;
  RawLines lines(text);
  for (RawLine line; lines.Next(line);) {
    const std::size_t textStart = events.TextStart(line.text, name, line.number);
    if (textStart == std::u16string_view::npos) {
      events.Follow(line.text);
      out += line.text;
      out += line.brk;
      continue;
    }
    ++dialogues;
    out += line.text.substr(0, textStart);
    const std::u16string_view field = line.text.substr(textStart);
    for (std::size_t start = 0;;) {
      const std::size_t end = LineBreakAt(field, start);
      const std::u16string_view one = field.substr(start, end - start);
      // An empty piece, as between the two breaks of "a\N\Nb", is not shown to the converter; the
      // breaks around it are copied all the same.
      if (!one.empty()) {
        SplitAssLine(one, decoded, parts);
        AssSink sink(out, one.find(u"\\h") != std::u16string_view::npos);
        convert(parts, sink);
      }
      if (end == field.size()) break;
      // Both units of the break are copied as spelled, so \N and \n stay distinct. After a break
      // at the very end `start` equals the field's size, which gives one last empty piece and ends
      // the loop.
      out += field.substr(end, 2);
      start = end + 2;
    }
    out += line.brk;
  }
  return dialogues;
}

namespace {

// Centiseconds of an ASS time "H:MM:SS.CC", or -1.
std::int64_t AssTime(std::u16string_view s) noexcept {
  // The separators move `field` from 0 to 3 and no further, which keeps the index inside the
  // array. "0:01:02.50" gives 0, 1, 2 and 50, so (0 * 60 + 1) * 60 + 2 = 62 seconds, or 6250
  // centiseconds.
  std::int64_t fields[4] = {0, 0, 0, 0};
  int field = 0;
  int digits = 0;
  for (const char16_t c : s) {
    if (c >= u'0' && c <= u'9') {
      fields[field] = fields[field] * 10 + (c - u'0');
      if (++digits > 9) return -1;
    } else if ((c == u':' && field < 2) || (c == u'.' && field == 2)) {
      if (digits == 0) return -1;
      ++field;
      digits = 0;
    } else if (c > u' ') {
      return -1;
    }
  }
  if (field != 3 || digits == 0) return -1;
  return ((fields[0] * 60 + fields[1]) * 60 + fields[2]) * 100 + fields[3];
}

void AppendSubRipTime(std::u16string& out, std::int64_t centiseconds) {
  // 366125 centiseconds are 3661250 ms and print as 01:01:01,250. Hours are not cut to two digits;
  // they take more room when they need it.
  const std::int64_t ms = centiseconds * 10;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld,%03lld",
                static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
  for (const char* c = buffer; *c; ++c) out.push_back(static_cast<char16_t>(*c));
}

struct AssEvent {
  std::int64_t start = 0;
  std::int64_t end = 0;
  std::size_t order = 0;
  bool top = false;
  std::u16string text;  // SubRip lines joined by '\n'
};

// The value of an override such as "\i1" in a block, or -1 when the block has none.
int Override(std::u16string_view block, std::u16string_view tag) {
  int value = -1;
  for (std::size_t at = block.find(tag); at != std::u16string_view::npos;
       at = block.find(tag, at + 1)) {
    std::size_t k = at + tag.size();
    // The tag has to be followed by a digit at once: a search for "\b" passes over "\bord2" and
    // "\be1". The last match wins, so "{\i1\i0}" reads as 0.
    if (k >= block.size() || block[k] < u'0' || block[k] > u'9') continue;
    int v = 0;
    while (k < block.size() && block[k] >= u'0' && block[k] <= u'9' && v < 10000) {
      v = v * 10 + (block[k++] - u'0');
    }
    value = v;
  }
  return value;
}

// The Text field of one event as SubRip text.
void FieldToSubRip(std::u16string_view field, AssEvent& event) {
  struct Style {
    std::u16string_view tag;
    std::u16string_view open;
    std::u16string_view close;
    bool on = false;
  } styles[] = {{u"\\i", u"<i>", u"</i>"}, {u"\\b", u"<b>", u"</b>"}, {u"\\u", u"<u>", u"</u>"}};
  std::u16string& out = event.text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char16_t c = field[i];
    if (c == u'{') {
      const std::size_t close = field.find(u'}', i + 1);
      if (close != std::u16string_view::npos) {
        const std::u16string_view block = field.substr(i, close + 1 - i);
        for (Style& style : styles) {
          const int value = Override(block, style.tag);
          // Tags are written on a change of state alone, so a second \i1 opens nothing. Any value
          // but 0 counts as on, as in \b700.
          if (value < 0 || (value != 0) == style.on) continue;
          style.on = value != 0;
          out += style.on ? style.open : style.close;
        }
        const int an = Override(block, u"\\an");
        if (an >= 7 && an <= 9) event.top = true;
        i = close;
        continue;
      }
    }
    if (c == u'\\' && i + 1 < field.size()) {
      const char16_t next = field[i + 1];
      if (next == u'N' || next == u'n') {
        out.push_back(u'\n');
        ++i;
        continue;
      }
      if (next == u'h') {
        out.push_back(u'\u00A0');
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  // Closing runs against the table order, so styles opened together by one block nest properly:
  // with \i1 and \b1 the italic tag opens first and closes last.
  for (auto style = std::rbegin(styles); style != std::rend(styles); ++style) {
    if (style->on) out += style->close;
  }
}

bool HasVisibleText(std::u16string_view s) noexcept {
  for (const char16_t c : s) {
    if (c > u' ' && c != u'\u00A0') return true;
  }
  return false;
}

}  // namespace

std::u16string AssToSubRip(std::u16string_view text, std::string_view name) {
  std::vector<AssEvent> events;
  EventsSection section;
  RawLines lines(text);
  for (RawLine line; lines.Next(line);) {
    const std::size_t textStart = section.TextStart(line.text, name, line.number);
    if (textStart == std::u16string_view::npos) {
      section.Follow(line.text);
      continue;
    }
    // Start and End are the second and third fields in every Format the formats define.
    std::u16string_view fields = line.text.substr(9, textStart - 9);
    std::int64_t times[2] = {-1, -1};
    // Field 0 is skipped; 1 and 2 are the times. A Format with too few fields leaves an empty view
    // here, which AssTime answers with -1 and the check below turns into a failure.
    for (int field = 0; field < 3; ++field) {
      const std::size_t comma = fields.find(u',');
      if (field > 0) times[field - 1] = AssTime(fields.substr(0, comma));
      fields.remove_prefix(comma == std::u16string_view::npos ? fields.size() : comma + 1);
    }
    if (times[0] < 0 || times[1] < 0) {
      throw ConversionFailure(Fact(FailureKind::kMalformedLine, std::string(name))
                                  .At(line.number)
                                  .About("a Dialogue line with start and end times such as "
                                         "0:00:01.00"));
    }
    AssEvent event;
    event.start = times[0];
    event.end = times[1];
    event.order = events.size();
    FieldToSubRip(line.text.substr(textStart), event);
    if (HasVisibleText(event.text)) events.push_back(std::move(event));
  }
  // Dialogue lines may stand in any order in the file, while the cues come out by start time.
  // Being stable, the sort keeps file order among equal starts.
  std::stable_sort(events.begin(), events.end(),
                   [](const AssEvent& a, const AssEvent& b) { return a.start < b.start; });
  std::u16string out;
  std::size_t number = 0;
  for (std::size_t i = 0; i < events.size();) {
    // Neighbours with the same start and end become one cue: two events from 1.00 to 2.00 with the
    // texts A and B give a single cue with the lines A and B.
    std::size_t j = i + 1;
    while (j < events.size() && events[j].start == events[i].start &&
           events[j].end == events[i].end) {
      ++j;
    }
    std::sort(events.begin() + static_cast<std::ptrdiff_t>(i),
              events.begin() + static_cast<std::ptrdiff_t>(j),
              [](const AssEvent& a, const AssEvent& b) { return a.order < b.order; });
    for (const char c : std::to_string(++number)) out.push_back(static_cast<char16_t>(c));
    out += u"\n";
    AppendSubRipTime(out, events[i].start);
    out += u" --> ";
    AppendSubRipTime(out, events[i].end);
    out += u"\n";
    bool top = false;
    // One event at the top moves the whole merged cue there, since the mark is written once,
    // before the first line.
    for (std::size_t k = i; k < j; ++k) top = top || events[k].top;
    if (top) out += u"{\\an8}";
    for (std::size_t k = i; k < j; ++k) {
      // Blank lines would end the cue: they are left out.
      std::u16string_view rest = events[k].text;
      while (!rest.empty()) {
        const std::size_t nl = rest.find(u'\n');
        const std::u16string_view one = rest.substr(0, nl);
        if (HasVisibleText(one)) {
          out += one;
          out += u"\n";
        }
        rest.remove_prefix(nl == std::u16string_view::npos ? rest.size() : nl + 1);
      }
    }
    out += u"\n";
    i = j;
  }
  return out;
}

}  // namespace velorin
