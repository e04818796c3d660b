// SPDX-License-Identifier: MIT
#include "extract_command.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "failure_text.h"
#include "velorin/files/mkv_tracks.h"
#include "velorin/files/paths.h"

namespace velorin::cli {
namespace {

// Lists the text subtitle tracks of a film and converts those in the wanted languages, into
// sidecars or into a new film. RunExtract pulls each chosen track into a temporary WorkFolder and
// converts it from there. Sidecars are written straight to their final place, while tracks for a
// new film stay in the folder until all are converted and are then added in one step. The folder
// must therefore outlive that last step.
const char* FormatWords(SubtitleFormat format) {
  switch (format) {
    case SubtitleFormat::kSubRip:
      return "SubRip";
    case SubtitleFormat::kAss:
      return "ASS/SSA";
    case SubtitleFormat::kWebVtt:
      return "WebVTT";
  }
  return "";
}

// A folder of its own for the tracks on their way, removed with everything in it at the end.
class WorkFolder {
 public:
  WorkFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, so the pattern has
    // to be a writable string, and afterwards it holds the real path.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/velorin-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("Cannot make a temporary folder for the subtitle tracks in " +
                               pattern.substr(0, pattern.rfind('/')));
    }
    path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the program.
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

void AddExtractOptions(CLI::App& command, ExtractRequest& request, const CLI::Validator& nonEmpty) {
  command.add_option("MOVIE", request.movie, "The film file (MKV)")->required()->check(nonEmpty);
  command
      .add_option("--lang", request.languages,
                  "Take the tracks of these languages (two-letter codes, repeatable or "
                  "comma-separated; default fa, ar and he)")
      ->delimiter(',')
      ->type_name("CODE");
  command
      .add_option("--into", request.into,
                  "Write a new film file with the converted tracks added, instead of sidecars "
                  "(the film itself is never changed)")
      ->check(nonEmpty)
      ->type_name("NEW.mkv");
  command.add_flag("--list", request.listOnly, "Only list the text subtitle tracks");
}

void RunExtract(const ExtractRequest& request, const ConvertOptions& options,
                const FileOptions& files, Reporter& reporter) {
  const std::vector<SubtitleTrack> tracks = ListSubtitleTracks(request.movie);
  const std::vector<std::string> languages =
      request.languages.empty() ? std::vector<std::string>{"fa", "ar", "he"} : request.languages;
  // These point into `tracks`, which is const and lives to the end of the function, so they stay
  // valid.
  std::vector<const SubtitleTrack*> chosen;
  for (const SubtitleTrack& track : tracks) {
    const bool wanted =
        std::find(languages.begin(), languages.end(), track.language) != languages.end();
    reporter.Note("track " + std::to_string(track.id) + ": " + FormatWords(track.format) + ", " +
                  track.language + (track.forced ? ", forced" : "") +
                  (track.name.empty() ? "" : ", \"" + Printable(track.name) + "\"") +
                  (wanted && !request.listOnly ? "" : " (not taken)"));
    if (wanted) chosen.push_back(&track);
  }
  // A film without text tracks gets a note, with or without --list. Tracks that all miss the
  // chosen languages are an error, but only when not just listing.
  if (tracks.empty()) {
    reporter.Note(Printable(request.movie) + " holds no text subtitle track.");
    return;
  }
  if (request.listOnly) return;
  if (chosen.empty()) {
    reporter.Error("No text subtitle track of " + Printable(request.movie) +
                   " is in the chosen languages; choose others with --lang.");
    return;
  }
  const WorkFolder work;
  std::vector<AddedTrack> added;
  ConvertOptions trackOptions = options;
  if (!request.into.empty()) {
    // Inside a film, text tracks are UTF-8.
    trackOptions.encoding = UnicodeEncoding::kUtf8;
    // Cleared along with the encoding, so that a cp1256 choice from the command line does not
    // carry over into the film's tracks.
    trackOptions.reverseOnlyWindows1256 = false;
  }
  for (const SubtitleTrack* track : chosen) {
    const SubtitleFormat written = options.to.value_or(track->format);
    const std::string sidecar = SidecarPath(request.movie, *track, written);
    // Named after the track's own format, while the sidecar takes the written one: an ASS track
    // converted to SubRip is extracted under an ASS name.
    const std::string extracted =
        work.path() + "/" + FileNamePart(SidecarPath(request.movie, *track, track->format));
    // This stands outside the try block, so a failed extraction ends the whole run, whereas a
    // ConversionFailure below costs only its own track.
    ExtractTrack(request.movie, *track, extracted);
    // The track id in the name keeps two tracks of the same language and format apart in the work
    // folder.
    const std::string target = request.into.empty()
                                   ? sidecar
                                   : work.path() + "/converted-" + std::to_string(track->id) + "." +
                                         std::string(SubtitleFormatName(written));
    FileOptions one = files;
    // The target path is made up here, not typed by the user, whatever the caller's options say.
    one.targetChosen = false;
    try {
      const ConvertResult result =
          ConvertSubtitle(extracted, target, trackOptions, reporter.Sink(), one);
      if (!result.converted) continue;
      if (request.into.empty()) {
        reporter.Note("written: " + Printable(sidecar));
      } else {
        added.push_back({target, track->language, track->name, track->forced});
      }
    } catch (const ConversionFailure& e) {
      Failure failure = e.failure();
      // The extracted path is a temporary name the user never saw and that is gone after the run,
      // so the message says, for instance, "track 3" instead.
      if (failure.file == extracted) failure.file = "track " + std::to_string(track->id);
      reporter.Error(FailureText(failure));
    }
  }
  // When no track was converted, no new film is written.
  if (!request.into.empty() && !added.empty()) {
    WriteMovieWithTracks(request.movie, added, request.into);
    reporter.Note("written: " + Printable(request.into));
  }
}

}  // namespace velorin::cli
