// SPDX-License-Identifier: MIT
// velorin: the command line of the subtitle conversion, for scripts, servers and users
// without a desktop. Exit status: 0 success, 1 a conversion (in a batch: any file) failed, 2
// usage error.
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "conversion_options.h"
#include "extract_command.h"
#include "failure_text.h"
#include "format_options.h"
#include "json_report.h"
#include "output_check.h"
#include "reporter.h"
#include "server_command.h"
#include "server_options.h"
#include "source_encoding_option.h"
#include "text_filter.h"
#include "unconvert_command.h"
#include "velorin/files/backup.h"
#include "velorin/files/batch.h"
#include "velorin/files/beside_file.h"
#include "velorin/files/convert_file.h"
#include "velorin/files/language_gate.h"
#include "velorin/files/library_walk.h"
#include "velorin/files/memory_reuse.h"
#include "velorin/files/paths.h"
#include "velorin/files/restore_version.h"
#include "velorin/files/source_file.h"
#include "velorin/unicode_data/unicode_version.h"

namespace {

// Parses the command line, runs the one subcommand chosen and turns the outcome into an exit
// status. Options are bound to locals of main, parsed, checked and then copied into ConvertOptions
// and FileOptions before any work begins. Single files are handled in main or
// ConvertToStandardOutput, while RunLibrary and RestoreLibrary walk folders. Errors reach one
// Reporter, either straight from the batch or through main's catch blocks, and its failed()
// decides the status at the end.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// The batch lists the folder part of its field; a bare folder name or a file name without a
// folder gets one here, so that "velorin convert-all subs" and "... film.srt" both work.
std::string BatchField(const std::string& path) {
  // With an error code the check does not throw; a path that cannot be examined counts as no
  // folder and goes on as a file name.
  std::error_code ec;
  // The slash makes the whole path the folder part: "subs" becomes "subs/", where without it the
  // name would be taken for a file.
  if (std::filesystem::is_directory(path, ec)) return path.ends_with('/') ? path : path + "/";
  return velorin::FolderPart(path).empty() ? "./" + path : path;
}

// What convert-all, unconvert-all and restore were asked to do with a library.
struct LibraryChoice {
  velorin::WalkOptions walk;
  bool dryRun = false;
  std::string report;  // "json", or empty
  // The file written beside a converted source (--beside), for the report; none: in place.
  std::function<std::string(const std::string&)> resultOf;
  // The languages converted (empty: every one), for the report.
  std::vector<std::string> languages;
  // True when an option was given that the plain folder batch does not handle; main then calls
  // RunLibrary or RestoreLibrary. `resultOf` and `languages` do not count, as main fills them only
  // after this test.
  bool Chosen() const {
    return walk.recursive || walk.crossFileSystems || !walk.match.empty() || dryRun ||
           !report.empty();
  }
};

// `convert-all PATH` with --recursive, --match, --dry-run or --report, and `unconvert-all PATH`:
// the files the walk lists, each done by `work` (converted, or turned back when `turnBack`) as
// the batch converts a folder.
void RunLibrary(const std::string& path, const LibraryChoice& choice,
                const velorin::BatchWork& work, bool turnBack, velorin::FileOptions files,
                velorin::cli::Reporter& reporter) {
  // A steady clock does not jump when the system time is set, so the duration in the summary
  // cannot turn negative.
  const auto start = std::chrono::steady_clock::now();
  reporter.SetDryRun(choice.dryRun);
  // Stays empty without --report json, so each use below tests it first.
  std::optional<velorin::cli::JsonReport> json;
  if (choice.report == "json") {
    json.emplace(std::cout, choice.dryRun, turnBack);
    json->ServerChoice(choice.languages, static_cast<bool>(choice.resultOf));
  }
  std::string current = path;  // the file in work, for a failure that does not name it
  // Writes the summary from a destructor so that it comes out on a normal return and on an
  // exception alike. It is declared outside the try, so the catch blocks add their failed object
  // first and the summary stays last. It must also stay below `json`, which it holds by reference:
  // locals are destroyed in reverse order.
  struct SummaryOnExit {
    std::optional<velorin::cli::JsonReport>& json;
    std::chrono::steady_clock::time_point start;
    ~SummaryOnExit() {
      if (json) {
        json->Summary(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
    }
  } summary{json, start};
  try {
    const velorin::LibraryFiles library =
        velorin::WalkLibrary(velorin::FolderPart(BatchField(path)), choice.walk);
    if (json) {
      // Folders are reported before the first file is worked on. One left out on purpose and one
      // that could not be handled differ only in `leftAlone`.
      for (const velorin::Failure& folder : library.folders) {
        if (folder.leftAlone) {
          json->LeftAlone(folder, true);
        } else {
          json->Failed(folder.file, &folder, velorin::cli::FailureText(folder), true);
        }
      }
    }
    files.linksFollowedUpTo = library.root.size();
    files.dryRun = choice.dryRun;
    // `said` keeps the reporter's own handlers while `events` is a copy whose handlers are
    // replaced. Each replacement calls the original and then adds to the JSON. The originals are
    // tested first because calling an empty std::function throws.
    const velorin::BatchEvents said = reporter.Events();
    velorin::BatchEvents events = said;
    events.starting = [&](const std::string& source, const std::string& target, std::size_t index,
                          std::size_t total) {
      // Remembered before the work on the file starts, so an exception that escapes the batch is
      // reported against this file and not the library's path.
      current = source;
      if (said.starting) said.starting(source, target, index, total);
    };
    events.converted = [&](const std::string& source, const velorin::ConvertResult& result) {
      if (choice.dryRun)
        reporter.Note((turnBack ? "would turn back: " : "would convert: ") + source);
      if (said.converted) said.converted(source, result);
      // Without --beside `resultOf` is empty and so is the string passed, which makes JsonReport
      // leave out the "written" field.
      if (json) json->Converted(source, result, choice.resultOf ? choice.resultOf(source) : "");
    };
    events.skipped = [&](const std::string& source, const velorin::Failure& reason) {
      if (said.skipped) said.skipped(source, reason);
      if (json) json->LeftAlone(reason, false);
    };
    events.failed = [&](const std::string& source, const velorin::Failure& reason) {
      if (said.failed) said.failed(source, reason);
      if (json) json->Failed(source, &reason, velorin::cli::FailureText(reason), false);
    };
    const velorin::MessageSink told = reporter.Sink();
    // Messages through the sink come as plain text without a Failure, hence the null pointer and
    // the reason "other" in the report.
    const velorin::MessageSink sink = [&](const std::string& message, const std::string& file) {
      told(message, file);
      if (json) json->Failed(file, nullptr, message + ": " + file, false);
    };
    // The handlers above capture locals by reference, so these must live until this call returns.
    velorin::BatchSummary summary = velorin::RunBatch(library.files, work, sink, events, files);
    // The folders left out are told with the files, in the batch's closing lines.
    summary.folders = library.folders;
    reporter.BatchDone(summary, turnBack ? "turned back" : "converted");
  } catch (const velorin::ConversionFailure& e) {
    // The failure is added to the JSON here, then rethrown for main to print and count. Without
    // the rethrow the run would end as if nothing had gone wrong.
    if (json) {
      json->Failed(current, &e.failure(), velorin::cli::FailureText(e.failure()), false);
    }
    throw;
  } catch (const std::exception& e) {
    // Other exceptions carry no Failure, so the report gets their text and the reason "other".
    if (json) json->Failed(current, nullptr, e.what(), false);
    throw;
  }
}

// `restore PATH --recursive`: puts back the backup of every file the walk lists that has one.
void RestoreLibrary(const std::string& path, const LibraryChoice& choice,
                    velorin::cli::Reporter& reporter) {
  const velorin::LibraryFiles library =
      velorin::WalkLibrary(velorin::FolderPart(BatchField(path)), choice.walk);
  // Folders the walk left out on purpose give a note and the others an error, before any file is
  // restored.
  for (const velorin::Failure& folder : library.folders) {
    if (folder.leftAlone) {
      reporter.Note(velorin::cli::SkippedText(folder.file, folder));
    } else {
      reporter.Error(velorin::cli::FailureText(folder));
    }
  }
  // One index serves every file of the library, so it lives outside the loop.
  velorin::BackupIndex backups;
  for (const std::string& file : library.files) {
    // The try sits inside the loop so that one file's failure does not keep the rest from being
    // restored. Only ConversionFailure is handled this way; any other exception ends the loop and
    // reaches main.
    try {
      velorin::RestoreIfBackedUp(file, library.root.size(), &backups);
    } catch (const velorin::ConversionFailure& e) {
      if (e.failure().leftAlone) {
        reporter.Note(velorin::cli::SkippedText(file, e.failure()));
      } else {
        reporter.Error(velorin::cli::FailureText(e.failure()));
      }
    }
  }
}

// `convert SOURCE -o -`: the converted bytes on standard output.
void ConvertToStandardOutput(const std::string& source, const velorin::ConvertOptions& options,
                             const velorin::FileOptions& files, velorin::cli::Reporter& reporter) {
  const std::optional<velorin::SourceFile> input =
      velorin::ReadSourceFile(source, velorin::SourceLinks::FollowOwn);
  // Without input the message goes to the sink and nothing is written to standard output.
  if (!input) return reporter.Sink()("subtitle is not exist", source);
  velorin::ConversionReport report;
  // The whole result is built in memory before the first byte is written, so a conversion that
  // throws leaves standard output empty instead of half filled.
  const std::string bytes =
      velorin::ConvertSubtitleBytes(input->bytes, options, source, &report, files.sourceEncoding);
  // Which flag of the report matters depends on the target: `alreadyConverted` for the TV,
  // `alreadyRight` for the other screens. --force passes over both. The checks need the finished
  // report and have to come before the write.
  if (options.target == velorin::Target::kTv && report.alreadyConverted && !files.force) {
    velorin::RaiseAlreadyConverted(source);
  }
  if (options.target != velorin::Target::kTv && report.alreadyRight && !files.force) {
    velorin::RaiseAlreadyRight(source, options.target);
  }
  // fwrite may only fill a buffer, so a full disk or closed pipe can show up as late as the flush;
  // both results are needed to know the bytes went out.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    throw velorin::cli::OutputLost(
        velorin::cli::StandardOutputLost().value_or("Cannot write standard output"));
  }
  // Told only after the flush succeeded, so a lost result is not announced as converted.
  reporter.Converted(source, report);
}

// An argument such as "-film.srt" reads as an option; when a file of that name exists, say how
// to pass it.
void HintAtDoubleDash(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Everything after "--" is already taken as a name, so the hint would be of no use there.
    if (arg == "--") return;
    // The size test leaves out a lone "-", which stands for standard output. F_OK asks only
    // whether the name exists, not whether it can be read.
    if (arg.size() > 1 && arg[0] == '-' && ::access(arg.c_str(), F_OK) == 0) {
      std::cerr << "velorin: \"" << velorin::cli::Printable(arg)
                << "\" is a file name that starts with '-': put -- before it, as in "
                   "velorin convert -- "
                << velorin::cli::Printable(arg) << '\n';
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  velorin::KeepFreedMemoryForReuse();
  // A file-size limit makes the write fail with a message (EFBIG) rather than kill the program.
  ::signal(SIGXFSZ, SIG_IGN);
  // Must come before the first use of the standard streams. From here std::cout and C's stdout
  // buffer separately, so text sent through both can come out in another order than it was
  // written.
  std::ios::sync_with_stdio(false);
  CLI::App app{
      "Converts Persian and Arabic subtitles (SubRip, ASS/SSA, WebVTT) for players that show "
      "neither "
      "right-to-left text nor joined letters.",
      "velorin"};
  // VELORIN_VERSION is joined to its neighbours by the compiler, so it has to be defined as a
  // string literal.
  app.set_version_flag("--version", "velorin " VELORIN_VERSION " (Unicode " +
                                        std::string(velorin::kUnicodeVersion) + ")");
  // Exactly one subcommand is needed; with none or two, parsing fails as a usage error. The last
  // branch of the dispatch below relies on this.
  app.require_subcommand(1);
  app.footer(
      "A file being replaced is kept as FILE.bak beside it, or FILE.1.bak, FILE.2.bak, ... when "
      "that is taken (a backup is never overwritten); `velorin restore FILE` puts the newest "
      "back. Files that already are converted are refused "
      "(convert) or skipped (convert-all) unless --force is given. convert, convert-all and "
      "text take --for (the screen: tv, player, traditional or plain), --from, --mode, --encoding, "
      "--letters, --digits and --lam-alef; see \"velorin convert --help\".");

  // These locals are shared by several subcommands. That works because one subcommand runs per
  // call, so a single command fills them. They are bound by reference and must stay alive through
  // app.parse.
  velorin::cli::OptionValues values;
  velorin::cli::FormatValues formats;
  bool force = false, noBackup = false;
  std::string sourceEncoding = "auto";
  // With `files` false, as for text, only the conversion options are added: a stream has no format
  // to detect, no backup to keep and no file to refuse.
  const auto addOptions = [&](CLI::App* command, bool files) {
    velorin::cli::AddConversionOptions(*command, values, /*textFilter=*/!files);
    if (!files) return;
    velorin::cli::AddFormatOptions(*command, formats);
    velorin::cli::AddSourceEncodingOption(*command, sourceEncoding);
    command->add_flag("--force", force, "Convert also files that already are converted");
    command->add_flag("--no-backup", noBackup, "Keep no FILE.bak of a file being replaced");
  };
  // For a CLI11 validator an empty result means the value is accepted, and any other string is the
  // error shown.
  const auto nonEmpty = CLI::Validator(
      [](const std::string& value) {
        return value.empty() ? std::string("an empty path is not allowed") : std::string();
      },
      "PATH");

  std::string source, target;
  CLI::App* convert =
      app.add_subcommand("convert", "Convert one subtitle file, in place unless a target is given");
  convert->add_option("SOURCE", source, "The subtitle file to convert")
      ->required()
      ->check(nonEmpty);
  // Kept so that count() can tell later whether -o was given; `target` alone cannot, since main
  // fills in a default.
  const CLI::Option* output =
      convert
          ->add_option("-o,--output", target,
                       "Write the result here instead of over SOURCE (- for standard output)")
          ->check(nonEmpty);
  addOptions(convert, true);
  velorin::cli::ServerChoice server;
  velorin::cli::AddServerOptions(*convert, server, true);

  LibraryChoice library;
  // Used by convert-all, unconvert-all and restore, which all store into the same `library`.
  const auto addWalkOptions = [&](CLI::App* command) {
    command->add_flag("-r,--recursive", library.walk.recursive,
                      "Also every folder below, at any depth (links to folders are not followed)");
    command->add_flag("--cross-file-systems", library.walk.crossFileSystems,
                      "Also enter folders on other file systems mounted below");
    // An option bound to a vector would otherwise go on taking arguments: in "--match '*.srt'
    // subs" the folder would become a second pattern. With extra arguments off, each --match takes
    // one value and is repeated for more.
    command
        ->add_option("--match", library.walk.match,
                     "Only files whose names match GLOB (repeatable; default *.srt *.ass *.ssa "
                     "*.vtt, the extension in any case)")
        ->type_name("GLOB")
        ->allow_extra_args(false);
  };

  std::string batchPath;
  // The folder or library of a batch, and how it is walked, tried and reported.
  const auto addBatchOptions = [&](CLI::App* command) {
    command->add_option("PATH", batchPath, "The folder, or any file in it")
        ->required()
        ->check(nonEmpty);
    addWalkOptions(command);
    command->add_flag("--dry-run", library.dryRun,
                      "Say per file what would happen, and write nothing (not even a backup)");
    command
        ->add_option("--report", library.report,
                     "Also one JSON object per file and a summary on standard output (format: "
                     "json)")
        ->check(CLI::IsMember({"json"}))
        ->type_name("FORMAT");
  };
  CLI::App* convertAll =
      app.add_subcommand("convert-all",
                         "Convert every subtitle file (*.srt, *.ass, *.ssa, *.vtt) in a folder "
                         "(with --recursive, also below it), each in place");
  addOptions(convertAll, true);
  addBatchOptions(convertAll);
  velorin::cli::AddServerOptions(*convertAll, server, true);
  // Built before parsing, since subcommands have to be known to `app` by then; main asks it
  // afterwards whether one of its own was chosen.
  velorin::cli::ServerCommands serverCommands(app, nonEmpty);

  std::string restorePath;
  CLI::App* restore = app.add_subcommand(
      "restore",
      "Put the newest backup of FILE back over it (undo a conversion; with --recursive, of a "
      "library)");
  restore
      ->add_option("FILE", restorePath,
                   "The converted file (with --recursive: the folder, or any file in it)")
      ->required()
      ->check(nonEmpty);
  addWalkOptions(restore);

  CLI::App* text = app.add_subcommand(
      "text", "Convert UTF-8 lines from standard input to standard output, line by line");
  addOptions(text, false);

  velorin::cli::ExtractRequest extractRequest;
  CLI::App* extract = app.add_subcommand(
      "extract",
      "List the text subtitle tracks of a film (MKV) and write those in the chosen languages "
      "beside it, converted (Film.fa.srt, Film.ar.forced.srt; needs MKVToolNix)");
  velorin::cli::AddExtractOptions(*extract, extractRequest, nonEmpty);
  addOptions(extract, true);

  velorin::cli::UnconvertCommands unconvertCommands(app, nonEmpty);
  CLI::App& unconvertAll = unconvertCommands.All();
  addBatchOptions(&unconvertAll);

  // Declared outside the try because the dispatch further down still needs it.
  velorin::ConvertOptions options;
  // The checks after app.parse stand in the same try, so a CLI::ParseError they throw also ends as
  // a usage error, before any file is touched.
  try {
    app.parse(argc, argv);
    options = velorin::cli::ToConvertOptions(values);
    velorin::cli::ApplyFormatOptions(formats, options);
    // An App converts to true when it was named on the command line, so the choice is checked only
    // for the command in use.
    for (const CLI::App* command : {convert, convertAll}) {
      if (*command) velorin::cli::CheckServerChoice(server, command->count("--name") > 0);
    }
    // A result beside its source is labelled with the screen it is made for (--for).
    for (const auto& target : velorin::kTargetNames) {
      if (target.choice == options.target) server.target = std::string(target.name);
    }
    // Both options name a place for the result, so giving both is refused. This also means the
    // --beside branch below need not look at `target`.
    if (*convert && server.beside && output->count() > 0) {
      throw CLI::ValidationError("--beside", "--beside writes next to SOURCE; leave out -o");
    }
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, the version or the error. It returns 0 for --help and --version;
    // CLI11's various error codes all become 2 here.
    const int status = app.exit(e);
    if (status != 0) HintAtDoubleDash(argc, argv);
    return status == 0 ? 0 : kUsageError;
  }

  // Built from the options that convert, convert-all and extract share; the flag --no-backup is
  // turned round into `backup`.
  velorin::FileOptions files;
  files.force = force;
  files.backup = !noBackup;
  files.sourceEncoding = velorin::cli::SourceEncodingNamed(sourceEncoding);
  velorin::cli::Reporter reporter;
  // Set once lost output has been reported, so the closing check does not report the same loss
  // again.
  bool outputLostSaid = false;
  try {
    if (*convert) {
      const bool chosen = output->count() > 0;
      // Without -o the result goes to the default path for the source, and --to changes that path
      // to suit the new format.
      if (!chosen) {
        target = options.to ? velorin::PathInFormat(velorin::DefaultTargetPath(source), *options.to)
                            : velorin::DefaultTargetPath(source);
      }
      // Stands before the three ways of writing so that it holds for each. An exception of the
      // kind kOtherLanguage is turned into a note at the end of main.
      velorin::CheckLanguage(source, server.LanguageCodes());
      if (server.beside) {
        const velorin::ConvertResult result =
            velorin::ConvertBeside(source, options, server.Beside(), reporter.Sink(), files);
        if (result.converted) reporter.Converted(source, result.report);
      } else if (chosen && target == "-") {
        ConvertToStandardOutput(source, options, files, reporter);
      } else {
        // The lambda is called on the spot and returns a changed copy, so `targetChosen` is set
        // for this conversion while `files` stays as it was.
        const velorin::ConvertResult result =
            velorin::ConvertSubtitle(source, target, options, reporter.Sink(), [&] {
              velorin::FileOptions one = files;
              one.targetChosen = chosen;
              return one;
            }());
        // Success is announced only when a conversion took place; a call that returns without one
        // has nothing to add here.
        if (result.converted) {
          reporter.Converted(source, result.report);
          reporter.ConvertedInto(source, target, result, files.backup);
        }
      }
    } else if (*convertAll && library.Chosen()) {
      if (server.beside) {
        // `choice` is captured by value, so the function stored in `library` keeps its own copy
        // and does not depend on `server` later.
        library.resultOf = [choice = server.Beside()](const std::string& source) {
          return velorin::BesidePath(source, choice);
        };
      }
      library.languages = server.LanguageCodes();
      RunLibrary(batchPath, library, velorin::cli::ServerWork(options, server), false, files,
                 reporter);
    } else if (*convertAll) {
      // The plain form, without recursion, patterns, dry run or report: it lists a single folder
      // and uses the reporter's handlers unwrapped.
      reporter.BatchDone(velorin::RunBatch(
          velorin::ListSubtitles(velorin::FolderPart(BatchField(batchPath))),
          velorin::cli::ServerWork(options, server), reporter.Sink(), reporter.Events(), files));
    } else if (serverCommands.Chosen()) {
      serverCommands.Run(options, files, reporter);
    } else if (*restore && library.Chosen()) {
      RestoreLibrary(restorePath, library, reporter);
    } else if (*restore) {
      const velorin::KeptBackup put = velorin::RestoreBackup(restorePath);
      // Starts at 0 so that a failed count below still leaves a usable value.
      std::size_t older = 0;
      try {
        older = velorin::KeptBackups(restorePath).size();
      } catch (const velorin::ConversionFailure&) {
        // The restore is done; the count of older backups is only a hint.
      }
      // The file is examined after the restore, so the answer is about the text just put back:
      // with several backups, the newest may itself hold converted text.
      reporter.Restored(restorePath, put.shown, velorin::HoldsConvertedText(restorePath), older);
    } else if (unconvertAll) {
      // The file options come from the unconvert commands, because `files` above was filled from
      // options that unconvert-all is not given here.
      RunLibrary(batchPath, library, velorin::UnconvertWork(unconvertCommands.Request()), true,
                 unconvertCommands.Files(), reporter);
    } else if (*extract) {
      velorin::cli::RunExtract(extractRequest, options, files, reporter);
    } else if (*text) {
      long nulLines = 0;
      velorin::cli::FilterLines(std::cin, std::cout, options,
                                velorin::cli::TextOutputEncoding(values, options), [&](long line) {
                                  if (nulLines++ == 0) {
                                    reporter.Warning("line " + std::to_string(line) +
                                                     " of standard input holds a NUL character, "
                                                     "which was turned into a space");
                                  }
                                });
      if (nulLines > 1) {
        reporter.Warning(std::to_string(nulLines) +
                         " lines held NUL characters, each turned into a space");
      }
    } else {
      // Every other subcommand has been tested above and parsing made sure that one was given, so
      // what remains belongs to `unconvertCommands`.
      unconvertCommands.Run(reporter);
    }
  } catch (const velorin::ConversionFailure& e) {
    // A file in another language is left alone, and that is no failure.
    const velorin::FailureKind kind = e.failure().kind;
    if (kind == velorin::FailureKind::kOtherLanguage) {
      reporter.Note(velorin::cli::SkippedText(e.failure().file, e.failure()));
    } else {
      reporter.Error(velorin::cli::FailureText(e.failure()));
    }
  } catch (const velorin::cli::OutputLost& e) {
    reporter.Error(e.what());
    outputLostSaid = true;
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so this handler has to stand before the general
    // one, or the user would see only the library's terse text.
    reporter.Error("Out of memory: the file is too large to convert on this machine.");
  } catch (const std::exception& e) {
    reporter.Error(e.what());
  }
  // What was asked for on standard output (a report, what detect found) is part of the
  // result: when it could not all be written, the run failed.
  if (const std::optional<std::string> lost = velorin::cli::StandardOutputLost();
      lost && !outputLostSaid) {
    // Reported before failed() is read below, so that output lost at the very end still changes
    // the exit status.
    reporter.Error(*lost);
  }
  // Work that carried on after an error, such as a batch or a library restore, is covered as well,
  // since its errors went to this same reporter.
  return reporter.failed() ? kFailure : 0;
}
