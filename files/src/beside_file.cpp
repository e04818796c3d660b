// SPDX-License-Identifier: MIT
#include "velorin/files/beside_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <optional>
#include <utility>

#include "raise.h"
#include "velorin/files/folder_entry.h"
#include "velorin/files/language_gate.h"
#include "velorin/files/library_walk.h"
#include "velorin/files/paths.h"
#include "velorin/files/source_file.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/converted_text.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/subtitle_language.h"

namespace velorin {
namespace {

std::string_view TemplateOf(const BesideChoice& choice) {
  return choice.nameTemplate.empty() ? kDefaultBesideName : std::string_view(choice.nameTemplate);
}

void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
  for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
    s.replace(at, what.size(), with);
  }
}

// A template with an empty part ("Movie.tv..srt" when no language is known) loses the dot.
std::string Tidy(std::string name) {
  ReplaceAll(name, "..", ".");
  while (name.size() > 1 && name.back() == '.') name.pop_back();
  return name;
}

// The text of the regular file `path` (not through a link), decoded; nullopt when there is none.
std::optional<std::u16string> TextOf(const std::string& path, SourceEncodingChoice encoding) {
  const std::optional<SourceFile> file = ReadSourceFile(path, SourceLinks::Refuse);
  if (!file) return std::nullopt;
  SourceDecoding decoding;
  return DecodeSubtitleText(file->bytes, path, decoding, encoding);
}

// Whether the file at `path` is an earlier result of converting `source` for options.target.
// For a TV: converted text (letter forms in visual order), which no one types by hand. For a
// player: text that already is what a player's result holds (its right-to-left lines marked as
// this program marks them). Traditional and plain text are what people write too, so such a
// file must hold exactly the text that converting the source now writes.
bool IsEarlierResult(const std::string& path, const std::string& source,
                     const ConvertOptions& options, const FileOptions& files) {
  try {
    const std::optional<std::u16string> text = TextOf(path, SourceEncodingChoice::kDetect);
    if (!text) return false;
    if (options.target == Target::kTv) return IsConvertedText(*text);
    ConvertOptions asWritten = options;
    asWritten.format = std::nullopt;
    asWritten.to = std::nullopt;
    ConversionReport report;
    if (options.target == Target::kPlayer) {
      asWritten.from = std::nullopt;
      static_cast<void>(ConvertSubtitleText(*text, asWritten, path, report));
      return report.alreadyRight;
    }
    const std::optional<std::u16string> original = TextOf(source, files.sourceEncoding);
    return original && ConvertSubtitleText(*original, options, source, report) == *text;
  } catch (const std::exception&) {
    return false;  // a link, a special file, bytes that are no subtitle: not ours
  }
}

}  // namespace

std::string BesideTemplateProblem(std::string_view nameTemplate) {
  if (nameTemplate.find("{stem}") == std::string_view::npos) {
    return "the name must hold {stem}, the video's name, so that the servers find it";
  }
  if (nameTemplate.find("{target}") == std::string_view::npos) {
    return "the name must hold {target}, so that results are told from the downloads";
  }
  if (nameTemplate.find('/') != std::string_view::npos) {
    return "the name must not hold '/': results are written beside their sources";
  }
  return {};
}

std::string BesideName(std::string_view sourceName, std::string_view language,
                       const BesideChoice& choice) {
  const SidecarName read = ReadSidecarName(sourceName);
  std::string name(TemplateOf(choice));
  ReplaceAll(name, "{stem}", read.stem);
  ReplaceAll(name, "{lang}", read.language.empty() ? language : std::string_view(read.language));
  ReplaceAll(name, "{flags}", read.flags);
  ReplaceAll(name, "{target}", choice.target);
  return Tidy(std::move(name)) + read.extension;
}

bool IsBesideName(std::string_view name, std::string_view nameTemplate) {
  if (nameTemplate.empty()) nameTemplate = kDefaultBesideName;
  if (nameTemplate == kDefaultBesideName) {
    // Exactly: a label as the last part before the language.
    const SidecarName read = ReadSidecarName(name);
    if (read.language.empty()) return false;
    for (const std::string_view label : kResultLabels) {
      if (read.stem.size() > label.size() + 1 && read.stem.ends_with(label) &&
          read.stem[read.stem.size() - label.size() - 1] == '.') {
        return true;
      }
    }
    return false;
  }
  for (const std::string_view label : kResultLabels) {
    std::string pattern(nameTemplate);
    ReplaceAll(pattern, "{stem}", "*");
    ReplaceAll(pattern, "{lang}", "*");
    ReplaceAll(pattern, "{flags}", "*");
    ReplaceAll(pattern, "{target}", label);
    if (NameMatches(name, pattern + ".*") || NameMatches(name, pattern)) return true;
  }
  return false;
}

std::string BesidePath(const std::string& source, const BesideChoice& choice,
                       const FileOptions& files) {
  return FolderPart(source) +
         BesideName(FileNamePart(source), LanguageOfFile(source, files), choice);
}

ConvertResult ConvertBeside(const std::string& source, const ConvertOptions& options,
                            const BesideChoice& choice, const MessageSink& sink,
                            const FileOptions& files, const WriteSeams& seams) {
  if (IsBesideName(FileNamePart(source), choice.nameTemplate)) {
    Raise(Fact(FailureKind::kResultName, source).LeftAlone());
  }
  const std::string target = BesidePath(source, choice, files);
  if (target == source || FileNamePart(target) == FileNamePart(source)) {
    Raise(Fact(FailureKind::kBesideTaken, source).About(target).LeftAlone());
  }
  FileOptions beside = files;
  FolderEntry entry;
  struct stat st {};
  const bool exists =
      TryOpenFolderOf(target, entry, files.linksFollowedUpTo) == 0 &&
      ::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode) || !IsEarlierResult(target, source, options, files)) {
      Raise(Fact(FailureKind::kBesideTaken, source).About(target).LeftAlone());
    }
    beside.targetChosen = true;  // this program's own earlier result: replaced
  } else {
    beside.targetChosen = false;  // created; a file that appears meanwhile is left alone
  }
  beside.backup = false;  // the source is kept as it is; a result needs no backup
  return ConvertSubtitle(source, target, options, sink, beside, seams);
}

BatchWork BesideWork(const ConvertOptions& options, BesideChoice choice) {
  return [options, choice = std::move(choice)](const std::string& source, const std::string&,
                                               const MessageSink& sink, const FileOptions& files,
                                               const WriteSeams& seams) {
    return ConvertBeside(source, options, choice, sink, files, seams);
  };
}

}  // namespace velorin
