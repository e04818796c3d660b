// SPDX-License-Identifier: MIT
// velorin: the command line of the subtitle conversion, for scripts, servers and users
// without a desktop. Exit status: 0 success, 1 a conversion failed, 2 usage error.
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>

#include "conversion_options.h"
#include "failure_text.h"
#include "reporter.h"
#include "text_filter.h"
#include "velorin/files/backup.h"
#include "velorin/files/batch.h"
#include "velorin/files/convert_file.h"
#include "velorin/files/paths.h"
#include "velorin/files/source_file.h"
#include "velorin/unicode_data/unicode_version.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// The batch lists the folder part of its field; a bare folder name or a file name without a
// folder gets one here, so that "velorin convert-all subs" and "... film.srt" both work.
std::string BatchField(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return path.ends_with('/') ? path : path + "/";
  return velorin::FolderPart(path).empty() ? "./" + path : path;
}

// `convert SOURCE -o -`: the converted bytes on standard output.
void ConvertToStandardOutput(const std::string& source, const velorin::ConvertOptions& options,
                             bool force, velorin::cli::Reporter& reporter) {
  const std::optional<velorin::SourceFile> input =
      velorin::ReadSourceFile(source, velorin::SourceLinks::FollowOwn);
  if (!input) return reporter.Sink()("subtitle is not exist", source);
  velorin::ConversionReport report;
  const std::string bytes = velorin::ConvertSubtitleBytes(input->bytes, options, source, &report);
  if (report.alreadyConverted && !force) velorin::RaiseAlreadyConverted(source);
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    throw std::runtime_error("Cannot write standard output");
  }
  reporter.Converted(source, report);
}

// An argument such as "-film.srt" reads as an option; when a file of that name exists, say how
// to pass it.
void HintAtDoubleDash(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") return;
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
  // A file-size limit makes the write fail with a message (EFBIG) rather than kill the program.
  ::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  CLI::App app{
      "Converts Persian and Arabic SubRip subtitles for players that show neither "
      "right-to-left text nor joined letters.",
      "velorin"};
  app.set_version_flag("--version", "velorin " VELORIN_VERSION " (Unicode " +
                                        std::string(velorin::kUnicodeVersion) + ")");
  app.require_subcommand(1);
  app.footer(
      "A file being replaced is kept as FILE.bak beside it (never overwritten once there); "
      "`velorin restore FILE` puts it back. Files that already are converted are refused "
      "(convert) or skipped (convert-all) unless --force is given. convert, convert-all and "
      "text take --mode, --encoding, --letters, --digits and --lam-alef; see \"velorin convert "
      "--help\".");

  velorin::cli::OptionValues values;
  bool force = false, noBackup = false;
  const auto addOptions = [&](CLI::App* command, bool files) {
    velorin::cli::AddConversionOptions(*command, values, /*textFilter=*/!files);
    if (!files) return;
    command->add_flag("--force", force, "Convert also files that already are converted");
    command->add_flag("--no-backup", noBackup, "Keep no FILE.bak of a file being replaced");
  };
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
  const CLI::Option* output =
      convert
          ->add_option("-o,--output", target,
                       "Write the result here instead of over SOURCE (- for standard output)")
          ->check(nonEmpty);
  addOptions(convert, true);

  std::string batchPath;
  CLI::App* convertAll = app.add_subcommand(
      "convert-all", "Convert every *.srt file directly in a folder, each in place");
  convertAll->add_option("PATH", batchPath, "The folder, or any file in it")
      ->required()
      ->check(nonEmpty);
  addOptions(convertAll, true);

  std::string restorePath;
  CLI::App* restore =
      app.add_subcommand("restore", "Put FILE.bak back over FILE (undo a conversion)");
  restore->add_option("FILE", restorePath, "The converted file")->required()->check(nonEmpty);

  CLI::App* text = app.add_subcommand(
      "text", "Convert UTF-8 lines from standard input to standard output, line by line");
  addOptions(text, false);

  velorin::ConvertOptions options;
  try {
    app.parse(argc, argv);
    options = velorin::cli::ToConvertOptions(values);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    if (status != 0) HintAtDoubleDash(argc, argv);
    return status == 0 ? 0 : kUsageError;
  }

  velorin::FileOptions files;
  files.force = force;
  files.backup = !noBackup;
  velorin::cli::Reporter reporter;
  try {
    if (*convert) {
      const bool chosen = output->count() > 0;
      if (chosen && target == "-") {
        ConvertToStandardOutput(source, options, force, reporter);
      } else {
        const velorin::ConvertResult result =
            velorin::ConvertSubtitle(source, chosen ? target : velorin::DefaultTargetPath(source),
                                     options, reporter.Sink(), [&] {
                                       velorin::FileOptions one = files;
                                       one.targetChosen = chosen;
                                       return one;
                                     }());
        if (result.converted) reporter.Converted(source, result.report);
      }
    } else if (*convertAll) {
      velorin::ConvertAll(BatchField(batchPath), options, reporter.Sink(), reporter.Events(),
                          files);
      reporter.BatchDone();
    } else if (*restore) {
      velorin::RestoreBackup(restorePath);
    } else if (*text) {
      velorin::cli::FilterLines(std::cin, std::cout, options,
                                velorin::cli::TextOutputEncoding(values, options));
    }
  } catch (const velorin::ConversionFailure& e) {
    reporter.Error(velorin::cli::FailureText(e.failure()));
  } catch (const std::bad_alloc&) {
    reporter.Error("Out of memory: the file is too large to convert on this machine.");
  } catch (const std::exception& e) {
    reporter.Error(e.what());
  }
  return reporter.failed() ? kFailure : 0;
}
