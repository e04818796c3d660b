// SPDX-License-Identifier: MIT
#include "failure_text.h"

namespace velorin::cli {

// Words failures for the command line: the sentence from EnglishText, followed by what the user
// can do about it. FailureText serves a failure reported by itself, SkippedText a source passed
// over with a reason. Both choose the advice by the failure's kind, and kinds without advice get
// the bare sentence.
std::string FailureText(const Failure& failure) {
  if (failure.kind == FailureKind::kAlreadyConverted) {
    return EnglishText(failure) +
           ". Nothing was written. To read it in a player that shows right-to-left text, turn it "
           "back with `velorin unconvert \"" +
           failure.file + "\"`; if Velorin converted it, `velorin restore \"" + failure.file +
           "\"` puts the original back; to convert it again anyway, use --force.";
  }
  if (failure.kind == FailureKind::kAlreadyRight) {
    return EnglishText(failure) + ". Nothing was written; to write it again anyway, use --force.";
  }
  if (failure.kind == FailureKind::kNotConverted) {
    return EnglishText(failure) + ". To turn it back anyway, use --force (and --from).";
  }
  if (failure.kind == FailureKind::kBesideTaken) {
    return EnglishText(failure) + ". Move that file away, or give the results another name " +
           std::string(kRenameOnCommandLine) + ".";
  }
  return EnglishText(failure);
}

// `renaming` is the caller's wording for how to rename the results, where FailureText has a fixed
// one. `source` is used only for files already converted; the other messages rely on EnglishText.
std::string SkippedText(const std::string& source, const Failure& reason,
                        std::string_view renaming) {
  if (reason.kind == FailureKind::kBesideTaken) {
    // --force would not help: a file this program did not write is never replaced.
    return "skipped: " + EnglishText(reason) + ". Move that file away, or give the results " +
           "another name " + std::string(renaming) + ".";
  }
  if (reason.kind == FailureKind::kAlreadyConverted) {
    return "skipped \"" + source + "\": it is already converted (use --force to convert it again)";
  }
  if (reason.kind == FailureKind::kAlreadyRight) {
    return "skipped: " + EnglishText(reason) + " (use --force to write it again)";
  }
  if (reason.kind == FailureKind::kNotConverted) {
    return "skipped: " + EnglishText(reason) + " (use --force to turn it back anyway)";
  }
  // Only skipped sources get this hint; FailureText gives the plain sentence for this kind.
  if (reason.kind == FailureKind::kOtherFileSystem) {
    return "skipped: " + EnglishText(reason) + " (use --cross-file-systems to enter it)";
  }
  return "skipped: " + EnglishText(reason);
}

}  // namespace velorin::cli
