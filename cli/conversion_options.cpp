// SPDX-License-Identifier: MIT
#include "conversion_options.h"

#include <vector>

namespace velorin::cli {
namespace {

// Defines a command's conversion options and turns what was typed into the values the conversion
// works with. AddConversionOptions ties each option to a field of one OptionValues, and the parser
// fills those fields later, so the object must outlive the parse. ToConvertOptions runs after that
// and checks the one combination that no single option can check by itself. TextOutputEncoding
// needs both the typed values and the converted ones.
template <typename Names>
std::vector<std::string> NameList(const Names& names) {
  std::vector<std::string> list;
  for (const auto& entry : names) list.emplace_back(entry.name);
  return list;
}

}  // namespace

// The defaults shown in the help are read from `values` during this call by capture_default_str,
// so `values` must already hold them.
void AddConversionOptions(CLI::App& command, OptionValues& values, bool textFilter) {
  command
      .add_option("--for", values.target,
                  "The screen: tv (no right-to-left support: old TVs, set-top boxes, car "
                  "screens); player (players that start lines left to right: Plex, Jellyfin, "
                  "Emby, Kodi, Android TV, mpv, VLC); traditional (such players when they show "
                  "direction marks as boxes); plain (editors, players that show right-to-left "
                  "text as it is)")
      ->check(CLI::IsMember(NameList(kTargetNames)))
      ->capture_default_str();
  // No default is captured here: without --from, the kind is read from the text line by line.
  command
      .add_option("--from", values.from,
                  "What the text is, instead of what is read from it line by line: full, "
                  "shape, reverse (converted for a TV), marked (for players), traditional, "
                  "plain")
      ->check(CLI::IsMember(NameList(kTextKindNames)))
      ->type_name("KIND");
  command
      .add_option("--mode", values.mode,
                  "full: shaping and visual order; shape: shaping only; reverse: reversed text")
      ->check(CLI::IsMember(NameList(kModeNames)))
      ->capture_default_str();

  // The Windows-1256 name is added to the list by hand, so the check accepts cp1256 with any mode.
  // Whether the mode fits is known only once all options are parsed, and ToConvertOptions decides
  // it.
  std::vector<std::string> encodings = NameList(kEncodingNames);
  encodings.emplace_back(kWindows1256Name);
  command
      .add_option("--encoding", values.encoding,
                  textFilter
                      ? "Standard output: utf8 (default, no mark), utf8-bom, utf16 (UTF-16 LE "
                        "with mark), or cp1256 (Windows-1256, with --mode reverse only)"
                      : "utf16: UTF-16 LE with mark (default of full and shape); utf8-bom: UTF-8 "
                        "with mark (default of --for player, traditional and plain); utf8: "
                        "UTF-8 without mark; cp1256: Windows-1256 (default of reverse, and only "
                        "there)")
      ->check(CLI::IsMember(encodings));
  command
      .add_option("--letters", values.letters,
                  "auto: Persian letter forms when the file is Persian, letters as typed "
                  "otherwise; persian: the Persian letter forms (yeh, kaf, ...); arabic: letters "
                  "as typed (full and shape)")
      ->check(CLI::IsMember(NameList(kLetterNames)))
      ->capture_default_str();
  command
      .add_option("--digits", values.digits,
                  "What converted digits become: arabic-indic (U+0660..), persian (U+06F0..) or "
                  "keep (ASCII) (full and shape)")
      ->check(CLI::IsMember(NameList(kDigitNames)))
      ->capture_default_str();
  command
      .add_option("--lam-alef", values.lamAlef,
                  "separate: lam and alef as two letters; ligature: one character (full and "
                  "shape)")
      ->check(CLI::IsMember(NameList(kLamAlefNames)))
      ->capture_default_str();
}

ConvertOptions ToConvertOptions(const OptionValues& values) {
  try {
    return OptionsNamed(values);
  } catch (const OptionNameError& e) {
    // Only the cp1256 conflict becomes a CLI11 validation error tied to --encoding; any other
    // problem is rethrown unchanged.
    if (e.problem() != OptionNameProblem::kWindows1256NeedsReverse) throw;
    // The checks of AddConversionOptions let only listed names through.
    throw CLI::ValidationError("--encoding",
                               "cp1256 is only for --mode reverse (with --for tv): full and shape "
                               "write letter forms that Windows-1256 lacks, and the other "
                               "targets direction marks and Persian letters it lacks");
  }
}

// The typed string is tested, not `options`, because an empty encoding means the mode's own, which
// for a file in mode full is UTF-16. With nothing typed the result is therefore UTF-8, while a
// typed utf16 is taken from `options`.
OutputEncoding TextOutputEncoding(const OptionValues& values, const ConvertOptions& options) {
  return values.encoding.empty() ? OutputEncoding::kUtf8 : OutputEncodingOf(options);
}

}  // namespace velorin::cli
