// SPDX-License-Identifier: MIT
// Keeping the download: the result written next to its source under a name media servers show
// as the same language with a title of its own ("Movie.tv.fa.srt" beside "Movie.fa.srt"), the
// source never touched. A torrent's files keep their checksums, and a household with an old TV
// and a modern player keeps a file for each.
//
// Jellyfin and Emby read a sidecar's language from the last part that names one and show the
// other parts as its title; Plex and Kodi read the language from the part just before the flags
// and the extension. A title placed before the language satisfies all four.
#pragma once

#include <string>
#include <string_view>

#include "velorin/files/batch.h"

namespace velorin {

// The labels of the results, one for each kind of screen.
inline constexpr std::string_view kResultLabels[] = {"tv", "player", "traditional", "plain"};

// How results beside their sources are named.
struct BesideChoice {
  // The name without its extension (the source's is added): {stem} the video's name, {lang}
  // the language, {flags} the flags with their dots (".forced"), {target} the label of the
  // result. Empty: kDefaultBesideName.
  std::string nameTemplate;
  std::string target = "tv";
};

inline constexpr std::string_view kDefaultBesideName = "{stem}.{target}.{lang}{flags}";

// Why a template cannot name results ("" when it can): it must hold {stem} and {target}, and
// no '/'.
std::string BesideTemplateProblem(std::string_view nameTemplate);

// The name beside the source named `sourceName` (no folder), whose language is `language`
// (empty: none known, and the name has no language part).
std::string BesideName(std::string_view sourceName, std::string_view language,
                       const BesideChoice& choice);

// Whether `name` (no folder) is the name of a result of this program under `nameTemplate`:
// such a file is never taken as a source.
bool IsBesideName(std::string_view name, std::string_view nameTemplate);

// Converts `source` onto its name beside it. A missing name is created; a file standing there
// is replaced only when it is an earlier result of this program (converted text); any other
// file, link or special file there is left alone (kBesideTaken). The source is only read. A
// source that itself is named as such a result is left alone (kResultName).
ConvertResult ConvertBeside(const std::string& source, const ConvertOptions& options,
                            const BesideChoice& choice, const MessageSink& sink,
                            const FileOptions& files = {}, const WriteSeams& seams = {});

// The path ConvertBeside writes for `source`.
std::string BesidePath(const std::string& source, const BesideChoice& choice,
                       const FileOptions& files = {});

// ConvertBeside as a batch's work (the batch's own target is not used).
BatchWork BesideWork(const ConvertOptions& options, BesideChoice choice);

}  // namespace velorin
