// SPDX-License-Identifier: MIT
#include "velorin/files/mkv_tracks.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "velorin/files/paths.h"
#include "velorin/files/run_program.h"

namespace velorin {
namespace {

// Just enough JSON for mkvmerge's identification: objects, arrays, strings, numbers, literals.
struct Json {
  // The null alternative comes first, so a default-made Json holds null; the reader's "null"
  // branch relies on this and assigns nothing.
  std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>,
               std::map<std::string, Json>>
      value;

  // Gives null both for a missing key and for a value that is no object, so lookups need no type
  // check first. The pointer leads into this Json and is valid only while it lives unchanged.
  const Json* Member(const std::string& key) const {
    const auto* object = std::get_if<std::map<std::string, Json>>(&value);
    if (!object) return nullptr;
    const auto it = object->find(key);
    return it == object->end() ? nullptr : &it->second;
  }
  // A missing member and one of another type both read as the empty string, so callers need only
  // test for empty.
  std::string String(const std::string& key) const {
    const Json* member = Member(key);
    const auto* s = member ? std::get_if<std::string>(&member->value) : nullptr;
    return s ? *s : std::string();
  }
  // Only a JSON true counts: a missing member, a number 1 or the string "true" all give false.
  bool Flag(const std::string& key) const {
    const Json* member = Member(key);
    const auto* b = member ? std::get_if<bool>(&member->value) : nullptr;
    return b && *b;
  }
};

// A recursive-descent reader with one cursor, at_, which each step leaves just past what it
// consumed. It keeps only a view, so the text must outlive the reader; the Json it returns owns
// its strings.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  Json Document() {
    Json json = Value(0);
    Blanks();
    // Text after the one value, blanks aside, makes the whole document invalid.
    if (at_ != s_.size()) Fail();
    return json;
  }

 private:
  // The only way a reading error gets out: Run catches it and falls back to the program's plain
  // text, while ParseSubtitleTracks lets it reach its caller.
  [[noreturn]] void Fail() const {
    throw std::runtime_error("mkvmerge's description of the file could not be read");
  }
  void Blanks() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) {
      ++at_;
    }
  }
  bool Take(char c) {
    // Blanks are consumed even when the character does not match, so a caller can try another one
    // from the same place.
    Blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  std::string StringValue() {
    if (!Take('"')) Fail();
    std::string out;
    while (at_ < s_.size() && s_[at_] != '"') {
      char c = s_[at_++];
      if (c == '\\') {
        if (at_ >= s_.size()) Fail();
        // The escaped character is consumed together with its backslash, so an escaped quote never
        // reaches the loop's test for the closing one.
        c = s_[at_++];
        switch (c) {
          case 'n':
            c = '\n';
            break;
          case 't':
            c = '\t';
            break;
          case 'r':
            c = '\r';
            break;
          case 'b':
            c = '\b';
            break;
          case 'f':
            c = '\f';
            break;
          case 'u': {
            if (at_ + 4 > s_.size()) Fail();
            // The four digits are copied because strtoul needs a terminated string, which a view
            // into the text is not.
            const unsigned long code =
                std::strtoul(std::string(s_.substr(at_, 4)).c_str(), nullptr, 16);
            at_ += 4;
            // Names and languages: anything beyond ASCII is written as UTF-8 (pairs as two).
            if (code < 0x80) {
              out.push_back(static_cast<char>(code));
            } else if (code < 0x800) {
              // Two bytes, the upper five bits first: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29
              // = 0xA9.
              out.push_back(static_cast<char>(0xC0 | (code >> 6)));
              out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            } else {
              // Three bytes of 4, 6 and 6 bits: 0x2019 gives 0xE2, 0x80, 0x99.
              out.push_back(static_cast<char>(0xE0 | (code >> 12)));
              out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
              out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            }
            // Goes on with the string's loop, past the push_back below, as the bytes are already
            // written.
            continue;
          }
          // A quote, a backslash or a slash stands for itself.
          default:
            break;
        }
      }
      out.push_back(c);
    }
    if (at_ >= s_.size()) Fail();
    ++at_;
    return out;
  }
  Json Value(int depth) {
    // Each nested object or array adds one to the depth, so deeply nested input ends in an error
    // rather than exhausting the stack.
    if (depth > 64) Fail();
    Blanks();
    if (at_ >= s_.size()) Fail();
    Json json;
    const char c = s_[at_];
    if (c == '{') {
      ++at_;
      std::map<std::string, Json> object;
      // The empty object is settled first, because the loop demands a key on each pass; that also
      // refuses a comma just before the closing brace.
      if (!Take('}')) {
        do {
          Blanks();
          std::string key = StringValue();
          if (!Take(':')) Fail();
          // A key that comes twice keeps its last value.
          object[std::move(key)] = Value(depth + 1);
        } while (Take(','));
        if (!Take('}')) Fail();
      }
      json.value = std::move(object);
    } else if (c == '[') {
      ++at_;
      std::vector<Json> array;
      if (!Take(']')) {
        do {
          array.push_back(Value(depth + 1));
        } while (Take(','));
        if (!Take(']')) Fail();
      }
      json.value = std::move(array);
    } else if (c == '"') {
      json.value = StringValue();
    } else if (s_.substr(at_, 4) == "true") {
      at_ += 4;
      json.value = true;
    } else if (s_.substr(at_, 5) == "false") {
      at_ += 5;
      json.value = false;
    } else if (s_.substr(at_, 4) == "null") {
      at_ += 4;
    } else {
      // strtod needs a terminated string, and copying a short piece avoids copying the whole
      // remainder for each number.
      const std::string rest(s_.substr(at_, 32));
      char* end = nullptr;
      json.value = std::strtod(rest.c_str(), &end);
      // Every character that starts no known value ends up here, a stray bracket or comma
      // included.
      if (end == rest.c_str()) Fail();
      at_ += static_cast<std::size_t>(end - rest.c_str());
    }
    return json;
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

// The two-letter codes of the three-letter ones most subtitles carry.
std::string ShortLanguage(const std::string& code) {
  static constexpr std::array<std::array<std::string_view, 2>, 10> kCodes{{
      {"per", "fa"},
      {"fas", "fa"},
      {"ara", "ar"},
      {"heb", "he"},
      {"eng", "en"},
      {"urd", "ur"},
      {"kur", "ku"},
      {"pus", "ps"},
      {"fre", "fr"},
      {"ger", "de"},
  }};
  for (const auto& pair : kCodes) {
    if (pair[0] == code) return std::string(pair[1]);
  }
  // A code not in the table passes through unchanged, so "jpn" stays "jpn"; an empty one becomes
  // "und", which keeps the language part of a sidecar's name from being empty.
  return code.empty() ? "und" : code;
}

// An empty result makes ParseSubtitleTracks leave the track out, so only the text codecs named
// here are ever listed.
std::optional<SubtitleFormat> FormatOfCodec(std::string_view codec) {
  if (codec == "S_TEXT/UTF8" || codec == "S_TEXT/ASCII") return SubtitleFormat::kSubRip;
  if (codec == "S_TEXT/ASS" || codec == "S_TEXT/SSA") return SubtitleFormat::kAss;
  if (codec == "S_TEXT/WEBVTT") return SubtitleFormat::kWebVtt;
  return std::nullopt;
}

[[noreturn]] void RaiseMissing(const std::string& program) {
  throw std::runtime_error(program +
                           " was not found. Subtitles inside MKV files are read and written "
                           "with MKVToolNix: install it (on Debian and Ubuntu: sudo apt install "
                           "mkvtoolnix) and try again.");
}

// Needs the program's name as the first argument; `file` serves only the error message. Returns
// for exit status 0 or 1, so a run with warnings counts as done.
ProgramRun Run(const std::vector<std::string>& arguments, const std::string& file) {
  ProgramRun run = RunProgram(arguments);
  if (!run.started) RaiseMissing(arguments[0]);
  // mkvmerge and mkvextract exit with 1 for warnings, 2 for errors.
  if (run.status != 0 && run.status != 1) {
    // The fallback reason, kept when the output is not JSON or has no error text in it.
    std::string reason = run.errors.empty() ? run.output : run.errors;
    // mkvmerge -J tells its errors inside its JSON: the first of them is the reason.
    try {
      const Json document = JsonReader(run.output).Document();
      const Json* errors = document.Member("errors");
      const auto* list = errors ? std::get_if<std::vector<Json>>(&errors->value) : nullptr;
      const auto* first =
          list && !list->empty() ? std::get_if<std::string>(&list->front().value) : nullptr;
      // Copied here because `first` points into `document`, which ends with the try block.
      if (first) reason = *first;
    } catch (const std::runtime_error&) {
      // not JSON: the text as it is
    }
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    // Keeps a long program output from flooding the message.
    if (reason.size() > 400) reason.resize(400);
    throw std::runtime_error(arguments[0] + " could not read \"" + file + "\"" +
                             (reason.empty() ? std::string(".") : ": " + reason));
  }
  return run;
}

}  // namespace

std::vector<SubtitleTrack> ParseSubtitleTracks(std::string_view json) {
  const Json document = JsonReader(json).Document();
  const Json* tracks = document.Member("tracks");
  const auto* list = tracks ? std::get_if<std::vector<Json>>(&tracks->value) : nullptr;
  std::vector<SubtitleTrack> found;
  // Valid JSON without a list of tracks means no subtitles, not an error.
  if (!list) return found;
  for (const Json& track : *list) {
    if (track.String("type") != "subtitles") continue;
    const Json* properties = track.Member("properties");
    const Json* id = track.Member("id");
    // The id is what ExtractTrack later hands to mkvextract, so a track without a numeric one is
    // of no use.
    if (!properties || !id || !std::holds_alternative<double>(id->value)) continue;
    const std::string codec = properties->String("codec_id");
    const std::optional<SubtitleFormat> format = FormatOfCodec(codec);
    if (!format) continue;
    SubtitleTrack one;
    one.id = static_cast<int>(std::get<double>(id->value));
    one.codec = codec;
    one.format = *format;
    const std::string ietf = properties->String("language_ietf");
    // The IETF tag wins unless it is empty or "und", cut to its primary language: "pt-BR" gives
    // "pt". Without a hyphen find returns npos and the whole tag is kept.
    one.language = !ietf.empty() && ietf != "und" ? ietf.substr(0, ietf.find('-'))
                                                  : ShortLanguage(properties->String("language"));
    one.name = properties->String("track_name");
    one.forced = properties->Flag("forced_track");
    one.isDefault = properties->Flag("default_track");
    found.push_back(std::move(one));
  }
  return found;
}

std::vector<SubtitleTrack> ListSubtitleTracks(const std::string& movie) {
  return ParseSubtitleTracks(Run({"mkvmerge", "-J", movie}, movie).output);
}

void ExtractTrack(const std::string& movie, const SubtitleTrack& track, const std::string& path) {
  // mkvextract takes the pair as id:path, so track 3 is written as "3:" followed by the path.
  Run({"mkvextract", movie, "tracks", std::to_string(track.id) + ":" + path}, movie);
}

std::string SidecarPath(std::string_view movie, const SubtitleTrack& track,
                        SubtitleFormat written) {
  std::string base(movie);
  const std::string extension = ExtensionPart(movie);
  // The extension is the tail of the path, so shortening by its length removes just that:
  // "film.mkv" with a forced "en" track becomes "film.en.forced." plus the format's name.
  base.resize(base.size() - extension.size());
  return base + "." + track.language + (track.forced ? ".forced" : "") + "." +
         std::string(SubtitleFormatName(written));
}

void WriteMovieWithTracks(const std::string& movie, const std::vector<AddedTrack>& tracks,
                          const std::string& into) {
  struct stat st {};
  // lstat does not follow links, so even a link leading nowhere counts as taken. The check comes
  // first because mkvmerge overwrites its output file.
  if (::lstat(into.c_str(), &st) == 0) {
    throw std::runtime_error("\"" + into +
                             "\" already exists; nothing was written. Name a new file.");
  }
  std::vector<std::string> arguments = {"mkvmerge", "-q", "-o", into, movie};
  for (const AddedTrack& track : tracks) {
    // mkvmerge applies these options to the next file named, so they must come before the track's
    // path; "0:" is the track's id within that file.
    arguments.insert(arguments.end(), {"--language", "0:" + track.language});
    if (!track.name.empty()) arguments.insert(arguments.end(), {"--track-name", "0:" + track.name});
    if (track.forced) arguments.insert(arguments.end(), {"--forced-display-flag", "0:1"});
    arguments.push_back(track.path);
  }
  Run(arguments, movie);
}

}  // namespace velorin
