// SPDX-License-Identifier: MIT
#include "velorin/subtitle/subtitle_language.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace velorin {
namespace {

struct Alias {
  std::string_view word;
  std::string_view code;
};

// The right-to-left languages this program handles, by every name the servers and subtitle
// sites give them.
constexpr std::array kOwnLanguages{
    Alias{"fa", "fa"},  Alias{"per", "fa"},    Alias{"fas", "fa"},     Alias{"pes", "fa"},
    Alias{"prs", "fa"}, Alias{"farsi", "fa"},  Alias{"persian", "fa"}, Alias{"ar", "ar"},
    Alias{"ara", "ar"}, Alias{"arabic", "ar"}, Alias{"he", "he"},      Alias{"heb", "he"},
    Alias{"iw", "he"},  Alias{"hebrew", "he"},
};

// Every two-letter language code, two letters each.
constexpr std::string_view kTwoLetterCodes =
    "aaabaeafakamanarasavayazbabebgbhbibmbnbobrbscacechcocrcscucvcydadedvdzeeeleneoes"
    "eteufafffifjfofrfygagdglgngugvhahehihohrhthuhyhziaidieigiiikioisitiujajvkakgkikj"
    "kkklkmknkokrkskukvkwkylalblglilnloltlulvmgmhmimkmlmnmrmsmtmynanbndnengnlnnnonrnv"
    "nyocojomorospapiplpsptqurmrnrorurwsascsdsesgsiskslsmsnsosqsrssstsusvswtatetgthti"
    "tktltntotrtstttwtyugukuruzvevivowawoxhyiyozazhzu";

// Three-letter codes and English names of other languages met in subtitle file names.
constexpr std::string_view kOtherWords[] = {
    "eng",       "fre",        "fra",       "ger",       "deu",     "spa",       "ita",
    "por",       "rus",        "chi",       "zho",       "jpn",     "kor",       "tur",
    "dut",       "nld",        "swe",       "nor",       "nob",     "nno",       "dan",
    "fin",       "pol",        "cze",       "ces",       "hun",     "gre",       "ell",
    "rum",       "ron",        "bul",       "hrv",       "srp",     "bos",       "slv",
    "slk",       "slo",        "ukr",       "bel",       "hin",     "urd",       "tha",
    "vie",       "ind",        "may",       "msa",       "ben",     "tam",       "tel",
    "mal",       "kan",        "mar",       "guj",       "pan",     "kur",       "ckb",
    "pus",       "uzb",        "kaz",       "aze",       "geo",     "kat",       "arm",
    "hye",       "alb",        "sqi",       "mac",       "mkd",     "lit",       "lav",
    "est",       "ice",        "isl",       "gle",       "wel",     "cym",       "baq",
    "eus",       "cat",        "glg",       "tgl",       "fil",     "khm",       "lao",
    "bur",       "mya",        "sin",       "nep",       "amh",     "som",       "swa",
    "afr",       "english",    "french",    "german",    "spanish", "italian",   "portuguese",
    "brazilian", "russian",    "chinese",   "japanese",  "korean",  "turkish",   "dutch",
    "swedish",   "norwegian",  "danish",    "finnish",   "polish",  "czech",     "hungarian",
    "greek",     "romanian",   "bulgarian", "croatian",  "serbian", "ukrainian", "hindi",
    "urdu",      "indonesian", "kurdish",   "vietnamese"};

// The flags that may follow the language.
constexpr std::string_view kFlags[] = {"forced", "foreign", "sdh", "hi", "cc", "default"};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsFlag(std::string_view lowered) {
  return std::find(std::begin(kFlags), std::end(kFlags), lowered) != std::end(kFlags);
}

bool IsTwoLetterCode(std::string_view lowered) {
  if (lowered.size() != 2) return false;
  for (std::size_t i = 0; i < kTwoLetterCodes.size(); i += 2) {
    if (kTwoLetterCodes.substr(i, 2) == lowered) return true;
  }
  return false;
}

// The code of one word without flags or region: "Farsi" -> "fa", "eng" -> "eng".
std::string CodeOf(std::string_view word) {
  std::string lowered = Lower(word);
  // A region or script after the code: "pt-BR", "fa_IR", "zh-Hans".
  if (const auto dash = lowered.find_first_of("-_"); dash == 2 || dash == 3) {
    lowered.resize(dash);
  }
  for (const Alias& alias : kOwnLanguages) {
    if (alias.word == lowered) return std::string(alias.code);
  }
  if (IsTwoLetterCode(lowered) ||
      std::find(std::begin(kOtherWords), std::end(kOtherWords), lowered) != std::end(kOtherWords)) {
    return lowered;
  }
  return {};
}

// Right-to-left letters that tell the languages apart.
bool IsHebrewLetter(char16_t c) {
  return c >= 0x05D0 && c <= 0x05EA;
}
bool IsArabicLetter(char16_t c) {
  return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}
// Peh, tcheh, jeh, gaf, and their presentation forms.
bool OnlyPersianWrites(char16_t c) {
  return c == 0x067E || c == 0x0686 || c == 0x0698 || c == 0x06AF || (c >= 0xFB56 && c <= 0xFB59) ||
         (c >= 0xFB7A && c <= 0xFB7D) || (c >= 0xFB8A && c <= 0xFB8B) ||
         (c >= 0xFB92 && c <= 0xFB95);
}
// Teh marbuta and its presentation forms, and alef maksura. Not the forms of alef maksura: a
// Persian final yeh converted for a TV is drawn with them.
bool OnlyArabicWrites(char16_t c) {
  return c == 0x0629 || c == 0x0649 || c == 0xFE93 || c == 0xFE94;
}

}  // namespace

std::string LanguageOfWord(std::string_view word) {
  // Bazarr's "fa:forced", "fa:hi".
  return CodeOf(word.substr(0, word.find(':')));
}

SidecarName ReadSidecarName(std::string_view name) {
  SidecarName result;
  std::string_view body = name;
  if (const auto dot = body.rfind('.'); dot != std::string_view::npos && dot > 0) {
    result.extension = std::string(body.substr(dot));
    body = body.substr(0, dot);
  }
  // Parts from the end: flags (after '.' or Bazarr's ':'), then the language. The first part
  // is always the video's name.
  std::string flags;
  while (true) {
    const auto cut = body.find_last_of(".:");
    if (cut == std::string_view::npos || cut == 0) break;
    const std::string part = Lower(body.substr(cut + 1));
    if (IsFlag(part)) {
      flags.insert(0, "." + part);
      body = body.substr(0, cut);
      continue;
    }
    if (body[cut] == '.') {
      std::string code = CodeOf(part);
      if (!code.empty()) {
        result.language = std::move(code);
        body = body.substr(0, cut);
      }
    }
    break;
  }
  result.stem = std::string(body);
  result.flags = std::move(flags);
  return result;
}

std::string LanguageOfText(std::u16string_view text) {
  std::size_t hebrew = 0, arabic = 0, persianOnly = 0, arabicOnly = 0;
  for (const char16_t c : text) {
    if (IsHebrewLetter(c)) {
      ++hebrew;
    } else if (IsArabicLetter(c)) {
      ++arabic;
      persianOnly += OnlyPersianWrites(c) ? 1 : 0;
      arabicOnly += OnlyArabicWrites(c) ? 1 : 0;
    }
  }
  if (hebrew == 0 && arabic == 0) return {};
  if (hebrew > arabic) return "he";
  return persianOnly > arabicOnly ? "fa" : "ar";
}

std::vector<std::string> ReadLanguageList(std::string_view list,
                                          std::vector<std::string>* unknown) {
  std::vector<std::string> codes;
  while (!list.empty()) {
    const auto comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.empty()) continue;
    std::string code = LanguageOfWord(item);
    if (code.empty()) {
      if (unknown) unknown->emplace_back(item);
    } else if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
      codes.push_back(std::move(code));
    }
  }
  return codes;
}

}  // namespace velorin
