// SPDX-License-Identifier: MIT
// A hunspell spelling dictionary as a WordList, for turning text back with `--dictionary`:
// where Debian installs the Persian and Arabic ones, and the lookups through libhunspell in the
// dictionary's own encoding, each word looked up once per run.
#pragma once

#include <iconv.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "velorin/subtitle/word_list.h"

class Hunspell;

namespace velorin {

// A dictionary's two files, and the Debian package that installs them (empty for one the user
// named).
struct DictionaryFiles {
  std::string aff, dic;
  std::string package;
};

// The Persian (myspell-fa) or Arabic (hunspell-ar) dictionary where Debian installs it.
DictionaryFiles InstalledDictionary(bool persian);

// The dictionary whose word file is `dic` (NAME.dic), with NAME.aff beside it.
DictionaryFiles DictionaryAt(const std::string& dic);

class HunspellWordList final : public WordList {
 public:
  // Opens the dictionary. Throws std::runtime_error naming the file that is missing (and the
  // package that installs it) or the encoding that cannot be used.
  explicit HunspellWordList(const DictionaryFiles& files);
  ~HunspellWordList() override;
  HunspellWordList(const HunspellWordList&) = delete;
  HunspellWordList& operator=(const HunspellWordList&) = delete;

  // Not safe to call from two threads at once: the lookups are remembered.
  bool Knows(std::u16string_view word) const override;

 private:
  std::unique_ptr<Hunspell> hunspell_;
  iconv_t toDictionary_ = reinterpret_cast<iconv_t>(-1);  // none: the dictionary is UTF-8
  mutable std::unordered_map<std::u16string, bool> known_;
};

}  // namespace velorin
