// SPDX-License-Identifier: MIT
#include "velorin/subtitle/option_names.h"

#include <utility>

namespace velorin {
namespace {

// `name` is quoted in each message but the Windows-1256 one, which is about a combination of
// options rather than an unknown name.
std::string EnglishText(OptionNameProblem problem, const std::string& name) {
  switch (problem) {
    case OptionNameProblem::kUnknownMode:
      return "Unknown conversion mode \"" + name + "\" (expected full, shape or reverse)";
    case OptionNameProblem::kUnknownEncoding:
      return "Unknown output encoding \"" + name + "\"";
    case OptionNameProblem::kUnknownLetters:
      return "Unknown letter style \"" + name + "\"";
    case OptionNameProblem::kUnknownDigits:
      return "Unknown digit style \"" + name + "\"";
    case OptionNameProblem::kUnknownLamAlef:
      return "Unknown lam-alef style \"" + name + "\"";
    case OptionNameProblem::kWindows1256NeedsReverse:
      return "Windows-1256 output is only for the reverse-only mode: the other modes write letter "
             "forms that Windows-1256 lacks";
    case OptionNameProblem::kUnknownTarget:
      return "Unknown target \"" + name + "\" (expected tv, player, traditional or plain)";
    case OptionNameProblem::kUnknownKind:
      return "Unknown kind of text \"" + name +
             "\" (expected full, shape, reverse, marked, traditional or plain)";
  }
  // Reached only by a value outside the enumerators; it keeps every path returning a string.
  return "Unknown option \"" + name + "\"";
}

// One lookup for all the tables: `problem` tells the caller which option had the unknown name.
template <typename Choice, std::size_t N>
Choice Named(const std::array<ChoiceName<Choice>, N>& names, const std::string& name,
             OptionNameProblem problem) {
  if (const auto choice = ChoiceNamed(names, name)) return *choice;
  throw OptionNameError(problem, name);
}

}  // namespace

// The base is built before the members, so EnglishText reads `name` before it is moved into name_.
OptionNameError::OptionNameError(OptionNameProblem problem, std::string name)
    : std::invalid_argument(EnglishText(problem, name)),
      problem_(problem),
      name_(std::move(name)) {}

// Writes both flags, so nothing of an earlier mode remains; any mode but these two clears both.
void SetMode(ConvertOptions& options, ConvertMode mode) noexcept {
  options.chkReverse = mode == ConvertMode::FullReversal;
  options.chkJustReverse = mode == ConvertMode::ReverseOnly;
}

// Names are checked in the order below and the first bad one throws, so a caller hears of one
// problem at a time and never gets half-filled options.
ConvertOptions OptionsNamed(const OptionNames& names) {
  ConvertOptions options;
  options.target = Named(kTargetNames, names.target, OptionNameProblem::kUnknownTarget);
  // An empty name is not looked up and leaves `from` at its default.
  if (!names.from.empty()) {
    options.from = Named(kTextKindNames, names.from, OptionNameProblem::kUnknownKind);
  }
  // Set before names.encoding is read, so that an encoding given by name replaces it.
  if (options.target != Target::kTv) options.encoding = UnicodeEncoding::kUtf8Bom;
  // Must come before the Windows-1256 check, which reads chkJustReverse.
  SetMode(options, Named(kModeNames, names.mode, OptionNameProblem::kUnknownMode));
  if (names.encoding == kWindows1256Name) {
    // The same conditions as in OutputEncodingOf: Windows-1256 with mode full, or with a target
    // other than kTv, throws here instead of being ignored there.
    if (!options.chkJustReverse || options.target != Target::kTv) {
      throw OptionNameError(OptionNameProblem::kWindows1256NeedsReverse, names.encoding);
    }
    options.reverseOnlyWindows1256 = true;
  } else if (!names.encoding.empty()) {
    options.encoding = Named(kEncodingNames, names.encoding, OptionNameProblem::kUnknownEncoding);
    // With the flag left on, OutputEncodingOf would pick Windows-1256 over the named encoding for
    // reverse-only kTv output.
    options.reverseOnlyWindows1256 = false;
  }
  options.letters = Named(kLetterNames, names.letters, OptionNameProblem::kUnknownLetters);
  options.digits = Named(kDigitNames, names.digits, OptionNameProblem::kUnknownDigits);
  options.lamAlef = Named(kLamAlefNames, names.lamAlef, OptionNameProblem::kUnknownLamAlef);
  return options;
}

}  // namespace velorin
