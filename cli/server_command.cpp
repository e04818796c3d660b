// SPDX-License-Identifier: MIT
#include "server_command.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "failure_text.h"
#include "server_config.h"
#include "velorin/files/batch.h"
#include "velorin/files/beside_file.h"
#include "velorin/files/folder_watch.h"
#include "velorin/files/language_gate.h"
#include "velorin/files/library_walk.h"
#include "velorin/files/paths.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/subtitle_language.h"

namespace velorin::cli {
namespace {

// Runs the media server hooks and the folder watch. The constructor binds the command line to
// member variables, and after parsing Run loads the settings and takes the branch of the command
// that was given. The Bazarr branch compares the language it was handed, while the Sonarr, Radarr
// and watch branches have each file's language checked by InLanguages. What passes goes to
// ConvertForServer, which makes one attempt per target and turns a ConversionFailure into a line.
// Codes gives an empty list for "all", which the Bazarr branch takes as no restriction.
std::vector<std::string> Codes(const ServerConfig& config) {
  return config.languages == "all" ? std::vector<std::string>{}
                                   : ReadLanguageList(config.languages);
}

// The conversion for the screen called `target`, in the encoding its results are written in.
// The hooks and the watch take no conversion options of their own: only the format chosen is
// kept.
ConvertOptions ForTarget(const ConvertOptions& options, const std::string& target) {
  OptionNames names;
  names.target = target;
  ConvertOptions chosen = OptionsNamed(names);
  chosen.format = options.format;
  chosen.to = options.to;
  return chosen;
}

// The line for a file left alone. The hooks and the watch take no --force: a file already
// converted or already right is simply so, and results are renamed in velorin.conf.
std::string ServerSkippedText(const std::string& source, const Failure& reason) {
  if (reason.kind == FailureKind::kAlreadyConverted) {
    return "skipped \"" + source + "\": it is already converted";
  }
  if (reason.kind == FailureKind::kAlreadyRight) return "skipped: " + EnglishText(reason);
  return SkippedText(source, reason, "with name = TEMPLATE in velorin.conf");
}

// Converts `source` for each target of `config`, in place or beside it; calls `wrote` with each
// file written. A file left alone is said in one line and is no failure.
void ConvertForServer(const std::string& source, const ServerConfig& config,
                      const ConvertOptions& options, const FileOptions& files, Reporter& reporter,
                      const std::function<void(const std::string&)>& wrote) {
  // The try block is inside the loop, so a target that fails or is left alone does not keep the
  // next from being attempted. Exceptions other than ConversionFailure leave the function and drop
  // the targets still to come.
  for (const std::string& target : config.targets) {
    try {
      const ConvertOptions forTarget = ForTarget(options, target);
      if (config.beside) {
        const BesideChoice choice{config.nameTemplate, target};
        const ConvertResult result =
            ConvertBeside(source, forTarget, choice, reporter.Sink(), files);
        if (!result.converted) continue;
        // The path is worked out again from the same source, choice and files that ConvertBeside
        // got; if the two calls came to differ, the note and the watch could be told a wrong name.
        const std::string written = BesidePath(source, choice, files);
        reporter.Note("converted: " + source + " -> " + written);
        if (wrote) wrote(written);
      } else {
        // files is shared by all targets and calls, so the flag is changed in a copy; the target
        // here comes from DefaultTargetPath, not from the user.
        FileOptions inPlace = files;
        inPlace.targetChosen = false;
        const ConvertResult result =
            ConvertSubtitle(source, DefaultTargetPath(source), forTarget, reporter.Sink(), inPlace);
        if (!result.converted) continue;
        reporter.Note("converted: " + source);
        if (wrote) wrote(DefaultTargetPath(source));
      }
    } catch (const ConversionFailure& e) {
      if (e.failure().leftAlone) {
        reporter.Note(ServerSkippedText(source, e.failure()));
      } else {
        reporter.Error(FailureText(e.failure()));
      }
    }
  }
}

// Whether `path`'s language is one the settings ask for; a line says so when it is not.
bool InLanguages(const std::string& path, const ServerConfig& config, Reporter& reporter) {
  try {
    // CheckLanguage answers by throwing: any ConversionFailure is noted and means false. Note
    // leaves the reporter's failed state alone, so a file in another language does not fail the
    // run.
    CheckLanguage(path, Codes(config), FileOptions{});
    return true;
  } catch (const ConversionFailure& e) {
    reporter.Note(SkippedText(path, e.failure()));
    return false;
  }
}

// The subtitles beside the video `video`: files named after it ("Movie.fa.srt" beside
// "Movie.mkv"), this program's own results left out.
std::vector<std::string> SidecarsOf(const std::string& video, const ServerConfig& config) {
  const std::string folder = FolderPart(video);
  std::string stem = FileNamePart(video);
  // Only the last extension goes, so "Movie.2020.mkv" gives "Movie.2020". A dot at position 0 is
  // kept, since cutting there would leave an empty stem.
  if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
  std::vector<std::string> found;
  for (const std::string& path : ListSubtitles(folder.empty() ? "./" : folder)) {
    const std::string name = FileNamePart(path);
    // The added dot keeps neighbours out: for the stem "Movie", "Movie.fa.srt" matches and
    // "Movie2.fa.srt" does not.
    if (!name.starts_with(stem + ".") || IsBesideName(name, config.nameTemplate)) continue;
    found.push_back(path);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Sonarr's and Radarr's custom script: the event, and on an import the video's path.
void RunArrHook(const std::string& program, const char* eventVariable, const char* pathVariable,
                const ServerConfig& config, const ConvertOptions& options, const FileOptions& files,
                Reporter& reporter) {
  const std::string event = Variable(eventVariable);
  if (event.empty()) {
    throw std::runtime_error(std::string(eventVariable) + " is not set: velorin hook " + program +
                             " is run by " + program + " as a custom script");
  }
  // The test event is answered before the path variable is read, so that variable need not be set
  // then.
  if (event == "Test") {
    std::cout << "velorin: " << program << " test event received; settings read" << std::endl;
    return;
  }
  if (event != "Download") {
    reporter.Note("nothing to do for " + program + "'s event \"" + event + "\"");
    return;
  }
  const std::string video = Variable(pathVariable);
  if (video.empty()) {
    throw std::runtime_error(std::string(pathVariable) + " is not set: " + program +
                             " names the imported video there");
  }
  for (const std::string& subtitle : SidecarsOf(video, config)) {
    if (InLanguages(subtitle, config, reporter)) {
      ConvertForServer(subtitle, config, options, files, reporter, nullptr);
    }
  }
}

void Watch(const std::vector<std::string>& folders, const ServerConfig& config,
           const ConvertOptions& options, const FileOptions& files, Reporter& reporter) {
  // The signals that end the service wait until the watch looks for them, between files: a
  // file is never cut in two.
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&ending, signal);
  // Blocking must come before signalfd: an unblocked SIGTERM would still take its default action
  // and end the process at once, perhaps during a write.
  if (::sigprocmask(SIG_BLOCK, &ending, nullptr) != 0) {
    throw std::runtime_error("Cannot hold the signals that stop the watch");
  }
  const int stopFd = ::signalfd(-1, &ending, SFD_CLOEXEC);
  if (stopFd < 0) throw std::runtime_error("Cannot receive the signals that stop the watch");
  // The settled callback needs the watch, but the watch is built from the events. The pointer
  // breaks the circle: it is captured by reference and set before Run, so settled must not be
  // called earlier.
  FolderWatch* watch = nullptr;
  WatchEvents events;
  events.told = [&](const std::string& line) { reporter.Note(line); };
  events.settled = [&](const std::string& path) {
    // Results written beside a source land in a watched folder too; without this test they could
    // be taken for new subtitles.
    if (IsBesideName(FileNamePart(path), config.nameTemplate)) return;
    if (!InLanguages(path, config, reporter)) return;
    // Results written in place cannot be told by their name, so each written path is also reported
    // to the watch.
    ConvertForServer(path, config, options, files, reporter,
                     [&](const std::string& written) { watch->Wrote(written); });
  };
  FolderWatch folderWatch(folders, WatchOptions{}, events);
  watch = &folderWatch;
  folderWatch.Run(stopFd);
  ::close(stopFd);
  reporter.Note("stopped");
}

}  // namespace

// CLI11 keeps references to these members and fills them while parsing, so the object must stay at
// the same address until parsing is over. The three hooks and the watch all store --config in the
// same config_.
ServerCommands::ServerCommands(CLI::App& app, const CLI::Validator& nonEmpty) {
  const auto addConfig = [&](CLI::App* command) {
    command
        ->add_option("--config", config_,
                     "Read the settings from this file only (default: /etc/velorin/velorin.conf, "
                     "then ~/.config/velorin/velorin.conf)")
        ->type_name("FILE")
        ->check(nonEmpty);
  };
  hook_ = app.add_subcommand(
      "hook", "Run by a media server's helper after a download (bazarr, sonarr, radarr)");
  hook_->require_subcommand(1);
  bazarr_ = hook_->add_subcommand(
      "bazarr", "Bazarr's post-processing: convert SUBTITLE if LANGUAGE is one converted");
  bazarr_->add_option("SUBTITLE", subtitle_, "The subtitle Bazarr wrote ({{subtitles}})")
      ->required()
      ->check(nonEmpty);
  bazarr_
      ->add_option("LANGUAGE", language_,
                   "Its language as Bazarr gives it ({{subtitles_language_code2}}, fa:forced)")
      ->required();
  sonarr_ = hook_->add_subcommand(
      "sonarr", "Sonarr's custom script: convert the subtitles of the imported episode");
  radarr_ = hook_->add_subcommand(
      "radarr", "Radarr's custom script: convert the subtitles of the imported movie");
  for (CLI::App* command : {bazarr_, sonarr_, radarr_}) addConfig(command);
  watch_ = app.add_subcommand(
      "watch", "Convert subtitles as they appear in these folders and below, until stopped");
  watch_->add_option("PATH", watched_, "The folders to watch")->required()->check(nonEmpty);
  addConfig(watch_);
}

bool ServerCommands::Chosen() const {
  // A CLI::App converts to true once it was parsed, so the answer means something only after
  // parsing.
  return *hook_ || *watch_;
}

void ServerCommands::Run(const ConvertOptions& options, const FileOptions& files,
                         Reporter& reporter) {
  // Settings are read before any branch runs, so a bad line throws before a subtitle is touched.
  // An empty config_ passes an empty list, which makes LoadServerConfig use its default paths.
  const ServerConfig config =
      LoadServerConfig(config_.empty() ? std::vector<std::string>{} : std::vector{config_});
  if (*bazarr_) {
    const std::string language = LanguageOfWord(language_);
    const std::vector<std::string> codes = Codes(config);
    if (!codes.empty() && std::find(codes.begin(), codes.end(), language) == codes.end()) {
      reporter.Note(SkippedText(
          subtitle_, Fact(FailureKind::kOtherLanguage, subtitle_).About(language_).LeftAlone()));
      return;
    }
    ConvertForServer(subtitle_, config, options, files, reporter, nullptr);
  } else if (*sonarr_) {
    RunArrHook("Sonarr", "sonarr_eventtype", "sonarr_episodefile_path", config, options, files,
               reporter);
  } else if (*radarr_) {
    RunArrHook("Radarr", "radarr_eventtype", "radarr_moviefile_path", config, options, files,
               reporter);
  } else if (*watch_) {
    Watch(watched_, config, options, files, reporter);
  }
}

}  // namespace velorin::cli
