// SPDX-License-Identifier: MIT
#include "velorin/files/convert_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <exception>
#include <utility>

#include "raise.h"
#include "rewrite_file.h"
#include "velorin/files/backup.h"
#include "velorin/files/paths.h"
#include "velorin/files/target_file.h"
#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/format_walk.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/text_kind.h"

namespace velorin {

namespace {

// Larger files are not looked into: such a target is kept as an original.
constexpr off_t kLargestLookedInto = 64 << 20;

// Whether the file being replaced (another file than the source) holds converted text: the
// output of an earlier conversion, which needs no backup of its own as its original was kept.
bool HoldsConvertedText(const TargetFile& target) {
  if (!target.replaces || target.replaces->size > kLargestLookedInto) return false;
  const UniqueFd fd(::openat(target.entry.folder.get(), target.entry.name.c_str(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0 || !target.replaces->Unchanged(FileIdentity::Of(st))) {
    return false;
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    have += static_cast<std::size_t>(got);
  }
  try {
    return IsConvertedText(DecodeSubtitleText(bytes, target.entry.shown, nullptr));
  } catch (const std::exception&) {
    return false;  // not text this program reads: an original
  }
}

}  // namespace

void RaiseNoCue(const std::string& source) {
  Raise(Fact(FailureKind::kNoCue, source));
}

void RaiseAlreadyConverted(const std::string& source) {
  Raise(Fact(FailureKind::kAlreadyConverted, source).LeftAlone());
}

void RaiseAlreadyRight(const std::string& source, Target target) {
  Raise(Fact(FailureKind::kAlreadyRight, source)
            .About(std::string(NameOf(kTargetNames, target)))
            .LeftAlone());
}

Rewrite RewriteSubtitleFile(const std::string& source, const std::string& target,
                            const OutputEncoding& encoding, const TextCheck& check,
                            const TextTransform& transform, const MessageSink& sink,
                            const FileOptions& files, const WriteSeams& seams, BackupsOf backups) {
  Rewrite result;
  std::optional<SourceFile> input =
      ReadSourceFile(source, files.sourceLinks, files.linksFollowedUpTo);
  if (!input) {
    if (sink) sink("subtitle is not exist", source);
    return result;
  }
  // The source is read and released before the target is touched, so that the target may be
  // the source itself; each stage frees its input to keep the peak near a few file sizes.
  std::u16string out;
  TargetFile output;
  bool sourceConverted = false;
  {
    SourceDecoding decoding;
    const std::u16string text =
        DecodeSubtitleText(std::exchange(input->bytes, {}), source, decoding, files.sourceEncoding);
    sourceConverted = check(text, decoding);
    // Every check of the target comes before the work, so that a refusal costs nothing.
    output = ResolveTarget(target, &*input, files.targetChosen);
    output.backups = files.backups;
    out = transform(text);
  }
  const bool inPlace = output.replaces && output.replaces->SameNode(input->identity);
  const bool backup = files.backup && (backups == BackupsOf::kEverything ||
                                       !(inPlace ? sourceConverted : HoldsConvertedText(output)));
  if (output.replaces) result.otherNames = output.replaces->links - 1;
  if (files.dryRun) {
    // Everything up to the write happens, so that every failure but the write's shows; then
    // nothing is written, not even a backup.
    if (encoding != OutputEncoding::kUtf16Le) static_cast<void>(EncodeText(out, encoding));
    if (output.replaces && backup) result.backup = PlanBackup(output.entry, files.backups);
    result.backupNumbered =
        !result.backup.empty() && FileNamePart(result.backup) != BackupName(output.entry.name);
    result.written = true;
    return result;
  }
  if (encoding == OutputEncoding::kUtf16Le && std::endian::native == std::endian::little) {
    // The string's storage already is UTF-16 LE: write it without a copy.
    const std::string_view chunks[] = {
        ByteOrderMark(encoding),
        {reinterpret_cast<const char*>(out.data()), out.size() * sizeof(char16_t)}};
    result.backup = WriteFileAtomically(output, chunks, backup, seams);
  } else {
    const std::string body = EncodeText(out, encoding);
    std::u16string().swap(out);
    const std::string_view chunks[] = {ByteOrderMark(encoding), body};
    result.backup = WriteFileAtomically(output, chunks, backup, seams);
  }
  result.backupNumbered =
      !result.backup.empty() && FileNamePart(result.backup) != BackupName(output.entry.name);
  result.written = true;
  return result;
}

ConvertResult ConvertSubtitle(const std::string& source, const std::string& target,
                              const ConvertOptions& options, const MessageSink& sink,
                              const FileOptions& files, const WriteSeams& seams) {
  ConvertResult result;
  OutputEncoding encoding = OutputEncodingOf(options);  // set once the format is known
  const Rewrite rewrite = RewriteSubtitleFile(
      source, target, encoding,
      [&](std::u16string_view text, const SourceDecoding& decoding) {
        result.report.Take(decoding);
        result.report.alreadyConverted = IsConvertedText(text);
        if (options.target == Target::kTv) {
          if (result.report.alreadyConverted && !files.force) RaiseAlreadyConverted(source);
          return result.report.alreadyConverted;
        }
        // Another target: a file already made for it is left alone; any other is written.
        const KindReading found = ReadTextKind(TextForReading(text, source));
        const bool right =
            found.rtlLines > 0 && found.certainty == 1.0 && IsRightFor(found.kind, options);
        if (right && !files.force) RaiseAlreadyRight(source, options.target);
        // Only text converted for a TV goes without a backup (its original was kept when it
        // was made); a file for players may be the only copy of what it holds.
        return result.report.alreadyConverted;
      },
      [&](std::u16string_view text) {
        std::u16string out = ConvertSubtitleText(text, options, source, result.report);
        if (result.report.cues == 0) RaiseNoCue(source);
        encoding = OutputEncodingFor(result.report, options);
        return out;
      },
      sink, files, seams, BackupsOf::kOriginalsOnly);
  result.converted = rewrite.written;
  result.backup = rewrite.backup;
  result.backupNumbered = rewrite.backupNumbered;
  result.otherNames = rewrite.otherNames;
  return result;
}

}  // namespace velorin
