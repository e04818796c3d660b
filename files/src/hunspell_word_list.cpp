// SPDX-License-Identifier: MIT
#include "velorin/files/hunspell_word_list.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);

bool IsUtf8(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::erase(name, '-');
  return name == "utf8";
}

void RequireFile(const std::string& path, const std::string& package) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) return;
  if (package.empty()) {
    throw std::runtime_error("There is no spelling dictionary file \"" + path + "\"");
  }
  throw std::runtime_error("The spelling dictionary \"" + path +
                           "\" is missing: install the package " + package +
                           " (or name a dictionary with --dictionary-path)");
}

// `utf8` in the dictionary's encoding, or nullopt where it has no such characters.
std::optional<std::string> Recode(iconv_t cd, const std::string& utf8) {
  std::string out(utf8.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - toLeft);
  return out;
}

}  // namespace

DictionaryFiles InstalledDictionary(bool persian) {
  const std::string base = persian ? "/usr/share/hunspell/fa_IR" : "/usr/share/hunspell/ar";
  return {base + ".aff", base + ".dic", persian ? "myspell-fa" : "hunspell-ar"};
}

DictionaryFiles DictionaryAt(const std::string& dic) {
  std::filesystem::path aff(dic);
  aff.replace_extension(".aff");
  return {aff.string(), dic, ""};
}

HunspellWordList::HunspellWordList(const DictionaryFiles& files) {
  RequireFile(files.dic, files.package);
  RequireFile(files.aff, files.package);
  hunspell_ = std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str());
  const std::string& encoding = hunspell_->get_dict_encoding();
  if (!IsUtf8(encoding)) {
    toDictionary_ = iconv_open(encoding.c_str(), "UTF-8");
    if (toDictionary_ == kNoIconv) {
      throw std::runtime_error("The spelling dictionary \"" + files.dic + "\" is in " + encoding +
                               ", an encoding this system cannot convert to");
    }
  }
}

HunspellWordList::~HunspellWordList() {
  if (toDictionary_ != kNoIconv) iconv_close(toDictionary_);
}

bool HunspellWordList::Knows(std::u16string_view word) const {
  const std::u16string key(word);
  if (const auto found = known_.find(key); found != known_.end()) return found->second;
  bool knows = false;
  const std::string utf8 = EncodeUtf8(word);
  if (toDictionary_ == kNoIconv) {
    knows = hunspell_->spell(utf8);
  } else if (const std::optional<std::string> recoded = Recode(toDictionary_, utf8)) {
    knows = hunspell_->spell(*recoded);
  }
  known_.emplace(key, knows);
  return knows;
}

}  // namespace velorin
