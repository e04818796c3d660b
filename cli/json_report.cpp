// SPDX-License-Identifier: MIT
#include "json_report.h"

#include <cstdio>

#include "failure_text.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/option_names.h"

namespace velorin::cli {
namespace {

// The length of the valid UTF-8 sequence starting at `at`, or 0.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
  // Plain char may be signed, and a byte such as 0xC3 would then compare as negative; the cast
  // keeps the range tests below right.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length;
  char32_t min;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only begin a two-byte spelling of an ASCII
  // character.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid. The test comes before the loop,
  // which would otherwise read past the end.
  if (at + length > text.size()) return 0;
  // The shift leaves a mask for the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
  // 4. For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is U+00E9.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // Rejects what has the right byte pattern but is no character: E0 80 80 decodes to 0, below its
  // minimum 0x800; ED A0 80 is the surrogate U+D800; F4 90 80 80 is 0x110000, past the last code
  // point.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

// `jsonValue` goes in as it stands, so it must already be JSON: a quoted literal, a number, true,
// false, null or an array. The leading comma fits because Object always writes other members
// first.
std::string Field(const char* name, const std::string& jsonValue) {
  return std::string(",\"") + name + "\":" + jsonValue;
}

// Stable names of the encodings found, for scripts (EncodingName's words are for people).
const char* EncodingId(SourceEncoding encoding) {
  switch (encoding) {
    case SourceEncoding::Utf8Mark:
      return "\"utf-8-bom\"";
    case SourceEncoding::Utf8:
      return "\"utf-8\"";
    case SourceEncoding::Utf16LeMark:
      return "\"utf-16le-bom\"";
    case SourceEncoding::Utf16BeMark:
      return "\"utf-16be-bom\"";
    case SourceEncoding::Utf16Le:
      return "\"utf-16le\"";
    case SourceEncoding::Utf16Be:
      return "\"utf-16be\"";
    case SourceEncoding::Windows1256:
      return "\"windows-1256\"";
    case SourceEncoding::Windows1255:
      return "\"windows-1255\"";
    case SourceEncoding::Iso8859_8:
      return "\"iso-8859-8\"";
  }
  // The ids above carry their own quotes so that this fallback can be a bare JSON null.
  return "null";
}

// The letter style written, `auto` settled; null for a text without Arabic-script letters,
// which no letter style changes.
std::string LettersId(const ConversionReport& report) {
  if (!report.arabicScript) return "null";
  return JsonString(std::string(NameOf(kLetterNames, report.letters)));
}

std::string Number(std::size_t n) {
  return std::to_string(n);
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) {
      json += "\\ufffd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json.append(text, i, length);
    }
    i += length;
  }
  return json + "\"";
}

void JsonReport::Converted(const std::string& path, const ConvertResult& result,
                           const std::string& written) {
  ++converted_;
  const ConversionReport& report = result.report;
  // A file turned back carries keptLines, and a converted one carries found, target, changedLines
  // and letters instead. The parentheses around both conditionals matter, since + binds tighter
  // than ?: and would swallow the fields before them.
  Object(Field("kind", "\"file\"") + Field("path", JsonString(path)) +
         Field("outcome", dryRun_ ? "\"would-convert\"" : "\"converted\"") +
         Field("reason", "null") + Field("message", "null") +
         Field("encoding", EncodingId(report.encoding)) + Field("cues", Number(report.cues)) +
         Field("unrecognisedTimingLines", Number(report.skippedTimingLines)) +
         Field("backup", result.backup.empty() ? "null" : JsonString(result.backup)) +
         Field("format", JsonString(std::string(SubtitleFormatName(report.format)))) +
         Field("writtenFormat", JsonString(std::string(SubtitleFormatName(report.written)))) +
         (result.turnedBack
              ? Field("keptLines", Number(result.turnedBack->keptLines))
              : Field("found", JsonString(std::string(NameOf(kTextKindNames, report.found.kind)))) +
                    Field("target", JsonString(std::string(NameOf(kTargetNames, report.target)))) +
                    Field("changedLines", Number(report.changedLines)) +
                    Field("letters", LettersId(report))) +
         (written.empty() ? "" : Field("written", JsonString(written))));
}

// Folders have a counter of their own, so the summary's leftAlone counts files only. The path
// comes from the failure itself, which must therefore name its file.
void JsonReport::LeftAlone(const Failure& reason, bool folder) {
  ++(folder ? folders_ : leftAlone_);
  Object(
      Field("kind", folder ? "\"folder\"" : "\"file\"") + Field("path", JsonString(reason.file)) +
      Field("outcome", "\"left-alone\"") +
      Field("reason", JsonString(std::string(FailureKindName(reason.kind)))) +
      Field("message", JsonString(SkippedText(reason.file, reason))) + Field("encoding", "null") +
      Field("cues", "null") + Field("unrecognisedTimingLines", "null") + Field("backup", "null") +
      (reason.kind == FailureKind::kOtherLanguage
           ? Field("language", reason.other.empty() ? "null" : JsonString(reason.other))
           : "") +
      (reason.kind == FailureKind::kBesideTaken ? Field("taken", JsonString(reason.other)) : ""));
}

// `failure` may be null, and the reason is then "other" with `message` as the only explanation.
// Failed folders and failed files share one counter, unlike those left alone.
void JsonReport::Failed(const std::string& path, const Failure* failure, const std::string& message,
                        bool folder) {
  ++failed_;
  Object(Field("kind", folder ? "\"folder\"" : "\"file\"") + Field("path", JsonString(path)) +
         Field("outcome", "\"failed\"") +
         Field("reason", failure ? JsonString(std::string(FailureKindName(failure->kind)))
                                 : std::string("\"other\"")) +
         Field("message", JsonString(message)) + Field("encoding", "null") + Field("cues", "null") +
         Field("unrecognisedTimingLines", "null") + Field("backup", "null"));
}

void JsonReport::Summary(double seconds) {
  char time[32];
  // Printed as a bare JSON number with three decimals, so 1.5 seconds reads 1.500.
  std::snprintf(time, sizeof time, "%.3f", seconds);
  Object(Field("kind", "\"summary\"") + Field("dryRun", dryRun_ ? "true" : "false") +
         Field("converted", Number(converted_)) + Field("leftAlone", Number(leftAlone_)) +
         Field("failed", Number(failed_)) + Field("foldersLeftAlone", Number(folders_)) +
         Field("seconds", time) + (turnBack_ ? "" : GateFields()));
}

std::string JsonReport::GateFields() const {
  std::string languages = "null";  // every language
  if (!languages_.empty()) {
    languages = "[";
    for (const std::string& code : languages_) {
      // The string already holds "[" here, so a size of 1 marks the first code, which gets no
      // comma: fa and ar give ["fa","ar"].
      languages += (languages.size() > 1 ? "," : "") + JsonString(code);
    }
    languages += "]";
  }
  return Field("languages", languages) + Field("beside", beside_ ? "true" : "false");
}

// `fields` must begin with a comma, as Field's results do. The flush after each object lets a
// reading script follow the run as it goes and leaves finished lines behind if the run is cut
// short.
void JsonReport::Object(const std::string& fields) {
  out_ << "{\"version\":" << kReportVersion << ",\"minorVersion\":" << kReportMinorVersion
       << ",\"operation\":" << (turnBack_ ? "\"unconvert\"" : "\"convert\"") << fields << "}\n"
       << std::flush;
}

}  // namespace velorin::cli
