// SPDX-License-Identifier: MIT
#include "unconvert_command.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "output_check.h"
#include "source_encoding_option.h"
#include "velorin/files/convert_file.h"
#include "velorin/files/paths.h"
#include "velorin/files/source_file.h"
#include "velorin/files/unconvert_file.h"
#include "velorin/subtitle/format_walk.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/text_kind.h"

namespace velorin::cli {
namespace {

// Registers the commands unconvert, unconvert-all and detect, and runs the first and the last of
// them. Parsing fills the member fields, which the commands share; Run then picks the command, and
// Request and Files turn those fields into what the library calls take. Unconvert goes one of two
// ways: with no --from, or one naming a conversion mode, the text is turned back, with a
// dictionary if asked for; another kind goes through ToPlain. Both ways end in standard output or
// in a file. Detect prints its findings and lets DetectKind add a second line.
template <typename Names>
std::vector<std::string> NameList(const Names& names) {
  std::vector<std::string> list;
  for (const auto& entry : names) list.emplace_back(entry.name);
  return list;
}

}  // namespace

// CLI11 keeps references to the fields bound here and writes to them while parsing, so this object
// must outlive the parse and must not be moved or copied in between.
UnconvertCommands::UnconvertCommands(CLI::App& app, const CLI::Validator& nonEmpty) {
  unconvert_ = app.add_subcommand(
      "unconvert",
      "Turn a converted subtitle back into ordinary text (logical order, base letters), in "
      "place unless a target is given");
  unconvert_->add_option("FILE", source_, "The converted subtitle file")
      ->required()
      ->check(nonEmpty);
  // The option itself is kept because its count() later tells whether -o was given, which decides
  // between the chosen target and the default one.
  output_ = unconvert_
                ->add_option("-o,--output", target_,
                             "Write the result here instead of over FILE (- for standard output)")
                ->check(nonEmpty);
  // The options of turning back, the same for one file and for many.
  const auto addOptions = [this](CLI::App* command) {
    command
        ->add_option("--from", from_,
                     "What the file is (full, shape or reverse: converted for a TV; marked, "
                     "traditional, plain) instead of what `velorin detect` finds")
        ->check(CLI::IsMember(NameList(kTextKindNames)));
    command
        ->add_option("--encoding", encoding_,
                     "utf8-bom: UTF-8 with mark (default); utf8: UTF-8 without mark; utf16: "
                     "UTF-16 LE with mark")
        ->check(CLI::IsMember(NameList(kEncodingNames)))
        ->capture_default_str();
    command->add_flag("--keep-digits", keepDigits_,
                      "Keep Arabic-Indic and Persian digits instead of writing ASCII digits");
    command->add_flag("--force", force_, "Turn back also a file that does not look converted");
    command->add_flag("--no-backup", noBackup_, "Keep no FILE.bak of a file being replaced");
    AddSourceEncodingOption(*command, sourceEncoding_);
  };
  // Both calls bind the same fields, so Request and Files work for either command without asking
  // which one was parsed.
  addOptions(unconvert_);
  // The dictionary options belong to unconvert alone: OpenDictionary tells the language from
  // source_, which unconvert-all does not fill.
  unconvert_->add_flag("--dictionary", dictionary_,
                       "Put back half-spaces and Arabic letters with the Persian (myspell-fa) or "
                       "Arabic (hunspell-ar) spelling dictionary, as the file's language is");
  unconvert_
      ->add_option("--dictionary-path", dictionaryPath_,
                   "Use the hunspell dictionary NAME.dic (with NAME.aff beside it) instead; "
                   "implies --dictionary")
      ->check(nonEmpty)
      ->type_name("NAME.dic");

  all_ = app.add_subcommand("unconvert-all",
                            "Turn every converted subtitle file (*.srt, *.ass, *.ssa, *.vtt) in a "
                            "folder (with --recursive, also below it) back into ordinary text, "
                            "each in place; files that are not converted are left alone");
  addOptions(all_);

  detect_ = app.add_subcommand("detect", "Tell whether and how a subtitle file was converted");
  detect_->add_option("FILE", detectPath_, "The subtitle file")->required()->check(nonEmpty);
  AddSourceEncodingOption(*detect_, sourceEncoding_);
}

// A subcommand tests true once it was parsed. unconvert-all is not tested here, so on its own it
// gives false and its run stays with the caller.
bool UnconvertCommands::Run(Reporter& reporter) {
  if (*unconvert_) {
    Unconvert(reporter);
    return true;
  }
  if (*detect_) {
    Detect(reporter);
    return true;
  }
  return false;
}

std::unique_ptr<HunspellWordList> UnconvertCommands::OpenDictionary() const {
  // Tested before the --dictionary flag, which is how a path implies that flag; the file's
  // language is then not looked at.
  if (!dictionaryPath_.empty()) {
    return std::make_unique<HunspellWordList>(DictionaryAt(dictionaryPath_));
  }
  if (!dictionary_) return nullptr;
  // The empty sink keeps this early look at the file quiet, and the null pointer says that the
  // encoding found is not wanted.
  const std::optional<DetectedConversion> found =
      DetectSubtitleFile(source_, {}, nullptr, SourceEncodingNamed(sourceEncoding_));
  if (!found) return nullptr;
  return std::make_unique<HunspellWordList>(InstalledDictionary(found->persian));
}

UnconvertRequest UnconvertCommands::Request() const {
  UnconvertRequest request;
  // Without --from the request keeps its default here, which leaves the mode to be found from the
  // file.
  if (!from_.empty()) request.from = ChoiceNamed(kModeNames, from_);
  request.keepDigits = keepDigits_;
  request.encoding = ChoiceNamed(kEncodingNames, encoding_).value_or(UnicodeEncoding::kUtf8Bom);
  return request;
}

// targetChosen is not set here, since it depends on -o; Unconvert and ToPlain set it on their own
// copy.
FileOptions UnconvertCommands::Files() const {
  FileOptions files;
  files.force = force_;
  files.backup = !noBackup_;
  files.sourceEncoding = SourceEncodingNamed(sourceEncoding_);
  return files;
}

void UnconvertCommands::Unconvert(Reporter& reporter) {
  const std::optional<TextKind> kind = ChoiceNamed(kTextKindNames, from_);
  // A name known as a text kind but not as a conversion mode, such as marked, has no TV conversion
  // to undo and is written as plain text instead. An empty from_ gives no kind and goes on below.
  if (kind && !ChoiceNamed(kModeNames, from_)) return ToPlain(*kind, reporter);
  // Opened before anything is written: a missing dictionary stops here.
  const std::unique_ptr<HunspellWordList> words = OpenDictionary();
  UnconvertRequest request = Request();
  // The request only borrows the dictionary; `words` owns it and has to live until the conversion
  // below has returned.
  request.words = words.get();
  const bool chosen = output_->count() > 0;
  if (chosen && target_ == "-") {
    const std::optional<SourceFile> input = ReadSourceFile(source_, SourceLinks::FollowOwn);
    if (!input) return reporter.Sink()("subtitle is not exist", source_);
    UnconversionReport report;
    const std::string bytes = UnconvertSubtitleBytes(input->bytes, request, force_, source_,
                                                     &report, SourceEncodingNamed(sourceEncoding_));
    // Output is buffered, so a full disk or a closed pipe may show only at the flush. Both results
    // are checked before the file is reported as turned back.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
      throw OutputLost(StandardOutputLost().value_or("Cannot write standard output"));
    }
    return reporter.TurnedBack(source_, report);
  }
  FileOptions files = Files();
  files.targetChosen = chosen;
  const UnconvertResult result = UnconvertSubtitle(
      source_, chosen ? target_ : DefaultTargetPath(source_), request, reporter.Sink(), files);
  if (!result.unconverted) return;
  reporter.TurnedBack(source_, result.report);
  // Replaced takes a ConvertResult, so the backup and the file's other names are carried over into
  // one; its remaining fields keep their defaults.
  ConvertResult replaced;
  replaced.backup = result.backup;
  replaced.backupNumbered = result.backupNumbered;
  replaced.otherNames = result.otherNames;
  reporter.Replaced(chosen ? target_ : DefaultTargetPath(source_), replaced);
}

namespace {

// What a kind of text is made for, in a user's words.
const char* KindMeaning(TextKind kind) {
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when a kind is added. kPlain leaves the switch for the return below it.
  switch (kind) {
    case TextKind::kTvFull:
    case TextKind::kTvShape:
    case TextKind::kTvReverse:
      return "made for TVs without right-to-left support";
    case TextKind::kMarked:
      return "made for players (direction marks)";
    case TextKind::kTraditional:
      return "made for players without direction marks (traditional)";
    case TextKind::kPlain:
      break;
  }
  return "ordinary text";
}

}  // namespace

// `unconvert --from marked|traditional|plain`: the file written for the target plain.
void UnconvertCommands::ToPlain(TextKind kind, Reporter& reporter) {
  ConvertOptions options;
  options.target = Target::kPlain;
  // The kind is stated by the user, so it is passed on as given.
  options.from = kind;
  options.encoding = ChoiceNamed(kEncodingNames, encoding_).value_or(UnicodeEncoding::kUtf8Bom);
  const bool chosen = output_->count() > 0;
  if (chosen && target_ == "-") {
    const std::optional<SourceFile> input = ReadSourceFile(source_, SourceLinks::FollowOwn);
    if (!input) return reporter.Sink()("subtitle is not exist", source_);
    ConversionReport report;
    const std::string bytes = ConvertSubtitleBytes(input->bytes, options, source_, &report);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
      throw std::runtime_error("Cannot write standard output");
    }
    return reporter.Converted(source_, report);
  }
  FileOptions files = Files();
  files.targetChosen = chosen;
  // Worked out once, so that the file written and the file named in the report are the same.
  const std::string target = chosen ? target_ : DefaultTargetPath(source_);
  const ConvertResult result = ConvertSubtitle(source_, target, options, reporter.Sink(), files);
  if (!result.converted) return;
  reporter.Converted(source_, result.report);
  reporter.Replaced(target, result);
}

void UnconvertCommands::Detect(Reporter& reporter) {
  SourceEncoding encoding = SourceEncoding::Utf8;
  const MessageSink told = reporter.Sink();
  // The sink is wrapped to give a folder a message of its own; other messages pass through
  // unchanged. The error_code overload makes a failed folder check count as "not a folder" instead
  // of throwing.
  const std::optional<DetectedConversion> found = DetectSubtitleFile(
      detectPath_,
      [&](const std::string& message, const std::string& path) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) return told(message, path);
        reporter.Error("\"" + path +
                       "\" is a folder; velorin detect looks at one subtitle file (name a file "
                       "in it)");
      },
      &encoding, SourceEncodingNamed(sourceEncoding_));
  if (!found) return;
  std::cout << Printable(detectPath_) << ": ";
  if (!found->converted) {
    std::cout << "not converted (" << EncodingName(encoding) << ")\n";
    return DetectKind();
  }
  const ConvertOptions& o = found->options;
  std::cout << "converted, " << NameOf(kModeNames, ModeOf(o));
  // Reversing alone shapes no letters, so neither branch prints letter details for it. For other
  // modes, a file with no Arabic-script lines gets only its digits named, because letter style and
  // lam-alef would have nothing to show.
  if (ModeOf(o) != ConvertMode::ReverseOnly && found->arabicLines == 0) {
    // Hebrew: no letter the letter style or lam-alef would change.
    std::cout << " (letters none: no Arabic-script letters, digits "
              << NameOf(kDigitNames, o.digits) << ")";
  } else if (ModeOf(o) != ConvertMode::ReverseOnly) {
    std::cout << " (letters " << NameOf(kLetterNames, o.letters) << ", digits "
              << NameOf(kDigitNames, o.digits) << ", lam-alef " << NameOf(kLamAlefNames, o.lamAlef)
              << ")";
  }
  std::cout << ", " << EncodingName(encoding) << "\n";
  DetectKind();
}

// Reads the file again, after Detect has printed its first line; if it cannot be read now, the
// second line is simply left out.
void UnconvertCommands::DetectKind() const {
  const std::optional<SourceFile> input = ReadSourceFile(detectPath_, SourceLinks::FollowOwn);
  if (!input) return;
  const KindReading found = ReadTextKind(
      TextForReading(DecodeSubtitleText(input->bytes, detectPath_, nullptr), detectPath_));
  // Adding 0.5 before the cast rounds to the nearest percent: 0.876 becomes 87.6, then 88.1, and
  // prints as 88.
  std::cout << "  kind: " << NameOf(kTextKindNames, found.kind) << ", " << KindMeaning(found.kind)
            << "; sure: " << static_cast<int>(found.certainty * 100.0 + 0.5) << "% (";
  std::cout << found.rtlLines << " right-to-left lines";
  // The first count follows a colon and later ones a comma, as in "12 right-to-left lines: 10
  // full, 2 plain". Kinds with no lines are skipped, and with no counts at all neither separator
  // appears.
  const char* separator = ": ";
  for (const auto& entry : kTextKindNames) {
    if (const std::size_t n = found.Lines(entry.choice)) {
      std::cout << separator << n << " " << entry.name;
      separator = ", ";
    }
  }
  std::cout << ")\n";
}

}  // namespace velorin::cli
