// SPDX-License-Identifier: MIT
// Converting only the subtitles in the languages asked for: a library holds English and French
// subtitles beside the Persian ones, and a media server's helper runs the same command for each.
#pragma once

#include <string>
#include <vector>

#include "velorin/files/batch.h"

namespace velorin {

// The languages converted unless the user chooses others: those this program writes for.
inline const std::vector<std::string> kDefaultLanguages{"fa", "ar", "he"};

// The language of the subtitle at `path` (see subtitle_language.h): what its name says, or else
// what its letters say, read as the conversion would read it (links as `files` allows). Empty
// when neither tells, or when there is no such file.
std::string LanguageOfFile(const std::string& path, const FileOptions& files = {});

// Throws ConversionFailure (kOtherLanguage, left alone, the language found in Failure::other)
// when the language of `path` is not one of `languages`; an empty list lets every file through.
void CheckLanguage(const std::string& path, const std::vector<std::string>& languages,
                   const FileOptions& files = {});

// `work`, done only to the files in one of `languages`; the others are left alone
// (kOtherLanguage), which a batch reports and goes on.
BatchWork GatedWork(BatchWork work, std::vector<std::string> languages);

}  // namespace velorin
