// SPDX-License-Identifier: MIT
// The language of a subtitle, as media servers read it from a sidecar's name
// ("Movie.fa.srt", "Movie.per.forced.srt", "Movie.he.sdh.srt") or, when the name says nothing,
// from the letters of its text.
//
// A sidecar's name is the video's name, then optional parts, each after a '.': a language (a
// two- or three-letter code, or the language's English name), then flags. Jellyfin, Emby, Plex
// and Kodi agree on this order; Jellyfin and Emby also show any other part as the subtitle's
// title. The flags are "forced" ("foreign"), "sdh", "hi", "cc" and "default"; Bazarr writes
// "fa:forced" and "fa:hi" for the same, which is read too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// What a sidecar's name says.
struct SidecarName {
  std::string stem;       // the name before the language (and flags): the video's name
  std::string language;   // "fa", "ar", "he", another code as written (lower case), or empty
  std::string flags;      // ".forced", ".sdh.forced", ... as they stood (lower case), or empty
  std::string extension;  // ".srt", as written, or empty
};

// Reads the file name `name` (no folder). The language is the last part before the flags and
// the extension that names a language; "fa-IR" and "pt-BR" count as "fa" and "pt". Persian
// (fa, per, fas, farsi, persian, pes, prs), Arabic (ar, ara, arabic) and Hebrew (he, heb, iw,
// hebrew) come out as "fa", "ar" and "he"; other languages as their code, lower case.
SidecarName ReadSidecarName(std::string_view name);

// The language code of `word` ("per", "Farsi", "fa:forced", "pt-BR"), as ReadSidecarName gives
// it, or empty when `word` names no language this table knows.
std::string LanguageOfWord(std::string_view word);

// The language of subtitle text from its letters: "he" when Hebrew letters outnumber Arabic
// ones; otherwise, when there are Arabic letters, "fa" when the letters only Persian writes
// (peh, tcheh, jeh, gaf) outnumber those only Arabic writes (teh marbuta, alef maksura), else
// "ar". Empty when there are no right-to-left letters at all.
std::string LanguageOfText(std::u16string_view text);

// The language codes of a list such as "fa,ar,he" (each item read with LanguageOfWord).
// Returns the items it does not know in `unknown`.
std::vector<std::string> ReadLanguageList(std::string_view list,
                                          std::vector<std::string>* unknown = nullptr);

}  // namespace velorin
