// velorin: the command line of the subtitle conversion, for scripts, servers and users
// without a desktop. Exit status: 0 success, 1 a conversion failed, 2 usage error.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "conversion_options.h"
#include "text_filter.h"
#include "velorin/app/batch.h"
#include "velorin/app/convert_subtitle.h"
#include "velorin/app/paths.h"
#include "velorin/app/source_file.h"

namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// The batch lists the folder part of its field; a bare folder name or a file name without a
// folder gets one here, so that "velorin convert-all subs" and "... film.srt" both work.
std::string BatchField(const std::string& path) {
  std::error_code ec;
  // The error_code overload makes a failed lookup count as "not a folder" instead of throwing. The
  // folder "subs" becomes "subs/", "film.srt" becomes "./film.srt", and "a/film.srt" passes
  // through unchanged.
  if (std::filesystem::is_directory(path, ec)) return path.ends_with('/') ? path : path + "/";
  return velorin::FolderPart(path).empty() ? "./" + path : path;
}

// Owns what the commands report on standard error and remembers whether anything failed, which
// main turns into the exit status. The callbacks from Sink and Progress capture this object, so it
// must outlive them and stay where it is.
class Reporter {
 public:
  // Tests standard error, not standard output, because progress is drawn there; a redirected log
  // gets no escape sequences.
  Reporter() : terminal_(::isatty(STDERR_FILENO) == 1) {}

  velorin::MessageSink Sink() {
    return [this](const std::string& message, const std::string& path) {
      EndProgressLine();
      std::cerr << "velorin: " << message << ": " << path << '\n';
      // A missing source is reported here without an exception, so this flag is what makes the
      // exit status 1 in that case.
      failed_ = true;
    };
  }
  // Files done / total on a terminal; nothing otherwise.
  velorin::BatchObserver Progress() {
    return [this](const std::string& source, const std::string&, std::size_t index,
                  std::size_t total) {
      // Kept for BatchDone, which is not told the total. With no files listed the observer is
      // never called and the final line reads "0/0 done".
      batchTotal_ = total;
      // The index starts at 0 and the call comes before the conversion, so it equals the number of
      // files already dealt with: the first of 12 shows "0/12".
      if (terminal_) ShowProgress(index, total, source);
    };
  }
  void BatchDone() {
    if (terminal_) {
      ShowProgress(batchTotal_, batchTotal_, "done");
      EndProgressLine();
    }
  }
  void Error(const std::exception& e) {
    EndProgressLine();
    std::cerr << "velorin: " << e.what() << '\n';
    failed_ = true;
  }
  bool failed() const noexcept { return failed_; }

 private:
  void ShowProgress(std::size_t done, std::size_t total, const std::string& what) {
    // Returns to the line start and erases to its end, so a short name leaves no rest of a longer
    // one.
    std::cerr << "\r\x1b[K" << done << '/' << total << ' ' << what << std::flush;
    progressShown_ = true;
  }
  void EndProgressLine() {
    if (progressShown_) std::cerr << '\n';
    progressShown_ = false;
  }

  bool terminal_;
  std::size_t batchTotal_ = 0;
  bool progressShown_ = false;
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the first use of the standard streams.
  std::ios::sync_with_stdio(false);
  CLI::App app{
      "Converts Persian and Arabic SubRip subtitles for players that show neither "
      "right-to-left text nor joined letters.",
      "velorin"};
  app.set_version_flag("--version", "velorin " VELORIN_VERSION);
  app.require_subcommand(1);
  app.footer(
      "convert, convert-all and text take --mode, --encoding, --letters, --digits and "
      "--lam-alef; see \"velorin convert --help\".");

  velorin::cli::OptionValues values;

  std::string source, target;
  CLI::App* convert =
      app.add_subcommand("convert", "Convert one subtitle file, in place unless a target is given");
  convert->add_option("SOURCE", source, "The subtitle file to convert")->required();
  // The option is kept so that its count can tell an absent -o from one given an empty value.
  const CLI::Option* output =
      convert->add_option("-o,--output", target, "Write the result here instead of over SOURCE");
  velorin::cli::AddConversionOptions(*convert, values, false);

  std::string batchPath;
  CLI::App* convertAll = app.add_subcommand(
      "convert-all", "Convert every *.srt file directly in a folder, each in place");
  convertAll->add_option("PATH", batchPath, "The folder, or any file in it")->required();
  velorin::cli::AddConversionOptions(*convertAll, values, false);

  CLI::App* text = app.add_subcommand(
      "text", "Convert UTF-8 lines from standard input to standard output, line by line");
  velorin::cli::AddConversionOptions(*text, values, true);

  velorin::ConvertOptions options;
  // The parse and the translation of its values share one handler, so a ParseError from either
  // ends as a usage error.
  try {
    app.parse(argc, argv);
    options = velorin::cli::ToConvertOptions(values);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as ParseError. CLI11 prints the text and returns 0 for
    // them; its various other codes all become 2.
    return app.exit(e) == 0 ? 0 : kUsageError;
  }

  Reporter reporter;
  try {
    if (*convert) {
      velorin::ConvertSubtitle(source,
                               output->count() > 0 ? target : velorin::DefaultTargetPath(source),
                               options, reporter.Sink());
    } else if (*convertAll) {
      velorin::ConvertAll(BatchField(batchPath), options, reporter.Sink(), reporter.Progress());
      // Not reached when ConvertAll throws; Error then ends the progress line without claiming
      // "done".
      reporter.BatchDone();
    } else if (*text) {
      velorin::cli::FilterLines(std::cin, std::cout, options,
                                velorin::cli::TextOutputEncoding(values, options));
    }
  } catch (const std::exception& e) {
    reporter.Error(e);
  }
  return reporter.failed() ? kFailure : 0;
}
