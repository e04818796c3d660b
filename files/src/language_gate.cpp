// SPDX-License-Identifier: MIT
#include "velorin/files/language_gate.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "raise.h"
#include "velorin/files/paths.h"
#include "velorin/files/source_file.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/latin_text.h"
#include "velorin/subtitle/subtitle_language.h"
#include "velorin/subtitle/utf.h"

namespace velorin {

namespace {

// The language of `path`, or nothing when there is no such file to read or its text is not one
// a language can be told from.
std::optional<std::string> FindLanguage(const std::string& path, const FileOptions& files) {
  std::string language = ReadSidecarName(FileNamePart(path)).language;
  if (!language.empty()) return language;
  const std::optional<SourceFile> input =
      ReadSourceFile(path, files.sourceLinks, files.linksFollowedUpTo);
  if (!input) return std::nullopt;
  std::u16string text;
  try {
    text = DecodeSubtitleText(input->bytes, path, nullptr);
  } catch (const ConversionFailure& failure) {
    // Latin text in Latin-1 or Windows-1252 (a French subtitle beside Persian ones) holds no
    // right-to-left letters, whatever page it is read in.
    if (failure.failure().kind == FailureKind::kUnknownEncoding && ReadsAsLatinText(input->bytes)) {
      return std::string();
    }
    // Other bytes the reading refuses (or that only the encoding the user names reads): the
    // conversion reads them as asked and says what is wrong.
    return std::nullopt;
  }
  // Text after a NUL is no subtitle's: the conversion says so, rather than a guess here.
  if (FindNul(text) != std::u16string::npos) return std::nullopt;
  // Nor can a text without a single letter (empty, blank, numbers only) be in another
  // language: the conversion takes it, and refuses it when it holds no cue.
  const bool letters = std::any_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= u'\u00C0';
  });
  if (!letters) return std::nullopt;
  return LanguageOfText(text);
}

}  // namespace

std::string LanguageOfFile(const std::string& path, const FileOptions& files) {
  return FindLanguage(path, files).value_or(std::string());
}

void CheckLanguage(const std::string& path, const std::vector<std::string>& languages,
                   const FileOptions& files) {
  if (languages.empty()) return;
  const std::optional<std::string> language = FindLanguage(path, files);
  // A file that is not there is left to the conversion, which says so.
  if (!language || std::find(languages.begin(), languages.end(), *language) != languages.end()) {
    return;
  }
  Raise(Fact(FailureKind::kOtherLanguage, path).About(*language).LeftAlone());
}

BatchWork GatedWork(BatchWork work, std::vector<std::string> languages) {
  return [work = std::move(work), languages = std::move(languages)](
             const std::string& source, const std::string& target, const MessageSink& sink,
             const FileOptions& files, const WriteSeams& seams) {
    CheckLanguage(source, languages, files);
    return work(source, target, sink, files, seams);
  };
}

}  // namespace velorin
