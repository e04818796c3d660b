// SPDX-License-Identifier: MIT
// The command line's way back: `velorin unconvert FILE [-o TARGET]` turns a converted subtitle
// back into ordinary text, `velorin unconvert-all PATH` every converted subtitle of a folder or
// library, and `velorin detect FILE` tells how a file was converted.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "reporter.h"
#include "velorin/files/convert_file.h"
#include "velorin/files/hunspell_word_list.h"
#include "velorin/subtitle/unconvert_subtitle.h"

namespace velorin::cli {

class UnconvertCommands {
 public:
  // Adds the subcommands to `app`; `nonEmpty` checks their paths.
  UnconvertCommands(CLI::App& app, const CLI::Validator& nonEmpty);

  // `unconvert-all`, with the options of turning back; the caller adds its PATH and the options
  // of a library run, and runs it with the request and file options below.
  CLI::App& All() { return *all_; }
  // What the options ask of turning files back, and of the files around them.
  UnconvertRequest Request() const;
  FileOptions Files() const;

  // Runs `unconvert` or `detect` if chosen: false when neither was. Throws ConversionFailure.
  bool Run(Reporter& reporter);

 private:
  void Unconvert(Reporter& reporter);
  void Detect(Reporter& reporter);
  // The kind of text the file holds, line by line (a second line of `detect`).
  void DetectKind() const;
  void ToPlain(TextKind kind, Reporter& reporter);
  // The dictionary --dictionary asks for: the one named, or the installed one of the file's
  // language; none when not asked for or when there is no such file to tell the language.
  std::unique_ptr<HunspellWordList> OpenDictionary() const;

  CLI::App* unconvert_ = nullptr;
  CLI::App* all_ = nullptr;
  CLI::App* detect_ = nullptr;
  const CLI::Option* output_ = nullptr;
  std::string source_, target_, from_, encoding_ = "utf8-bom", detectPath_, dictionaryPath_;
  std::string sourceEncoding_ = "auto";
  bool force_ = false, noBackup_ = false, keepDigits_ = false, dictionary_ = false;
};

}  // namespace velorin::cli
