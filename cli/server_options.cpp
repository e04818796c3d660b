// SPDX-License-Identifier: MIT
#include "server_options.h"

#include "velorin/files/language_gate.h"
#include "velorin/subtitle/subtitle_language.h"

namespace velorin::cli {

// Puts the language and naming options on a command and builds the batch work from them.
// AddServerOptions ties the fields of choice to the parser, so choice must outlive parsing;
// CheckServerChoice then tests them, and ServerWork picks beside or ordinary conversion and wraps
// it in the language gate. LanguageCodes returns an empty list for "all" alone and throws for a
// list that names nothing.
std::vector<std::string> ServerChoice::LanguageCodes() const {
  if (languages == "all") return {};
  std::vector<std::string> unknown;
  std::vector<std::string> codes = ReadLanguageList(languages, &unknown);
  if (!unknown.empty()) {
    throw CLI::ValidationError("--languages", "\"" + unknown.front() +
                                                  "\" is not a language code this program "
                                                  "knows (use codes such as fa, ar, he, or all)");
  }
  if (codes.empty()) {
    throw CLI::ValidationError("--languages", "name at least one language, or all");
  }
  return codes;
}

void AddServerOptions(CLI::App& command, ServerChoice& choice, bool beside) {
  command
      .add_option("--languages", choice.languages,
                  "Convert only subtitles in these languages, read from the file name as media "
                  "servers read it (Movie.fa.srt, .per., .ara., .heb., ...) or else from the "
                  "text; others are left alone (default fa,ar,he; all: every file)")
      ->type_name("LIST");
  // Without beside the command gets --languages alone, and choice.beside keeps the value it had.
  if (!beside) return;
  command.add_flag("--beside", choice.beside,
                   "Keep the source as it is and write the result next to it, named so that "
                   "media servers show it as the same language (Movie.fa.srt -> "
                   "Movie.tv.fa.srt)");
  command
      .add_option("--name", choice.nameTemplate,
                  "With --beside: the result's name without extension, from {stem}, {lang}, "
                  "{flags} and {target} (default {stem}.{target}.{lang}{flags})")
      ->type_name("TEMPLATE");
}

void CheckServerChoice(const ServerChoice& choice, bool nameGiven) {
  // Called for its exception alone, so a bad list is refused before ServerWork parses it again.
  static_cast<void>(choice.LanguageCodes());
  if (nameGiven && !choice.beside) {
    throw CLI::ValidationError("--name", "--name names results written with --beside");
  }
  if (nameGiven) {
    const std::string problem = BesideTemplateProblem(choice.nameTemplate);
    if (!problem.empty()) throw CLI::ValidationError("--name", problem);
  }
}

BatchWork ServerWork(const ConvertOptions& options, const ServerChoice& choice) {
  BatchWork work = choice.beside ? BesideWork(options, choice.Beside()) : ConvertWork(options);
  // The gate goes around either kind of work, so the language choice holds for both; work is moved
  // from and must not be used afterwards.
  return GatedWork(std::move(work), choice.LanguageCodes());
}

}  // namespace velorin::cli
