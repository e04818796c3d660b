// SPDX-License-Identifier: MIT
#include "velorin/files/hunspell_word_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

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

std::string NodeWords(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a special file";
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// The bytes of the dictionary file `path`: a regular file the user may read (a named pipe or a
// device would block or never end, and hunspell says no more than "cannot open" of a file it
// may not read, and goes on without it).
std::string ReadDictionaryFile(const std::string& path, const std::string& package) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
    if (package.empty()) {
      throw std::runtime_error("There is no spelling dictionary file " + Quoted(path));
    }
    throw std::runtime_error("The spelling dictionary " + Quoted(path) +
                             " is missing: install the package " + package +
                             " (or name a dictionary with --dictionary-path)");
  }
  if (st.st_mode != 0 && !S_ISREG(st.st_mode)) {
    throw std::runtime_error("The spelling dictionary file " + Quoted(path) + " is " +
                             NodeWords(st.st_mode) +
                             ", not a regular file; name the dictionary's own .dic file");
  }
  struct Descriptor {
    int fd;
    ~Descriptor() {
      if (fd >= 0) ::close(fd);
    }
  } const file{::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    throw std::runtime_error("Cannot read the spelling dictionary file " + Quoted(path) + ": " +
                             std::strerror(errno) +
                             ". Nothing was written; give yourself read access to it, or "
                             "name another dictionary.");
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      throw std::runtime_error("Cannot read the spelling dictionary file " + Quoted(path) + ": " +
                               std::strerror(errno));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

// A count in a dictionary that announces more entries than its file has lines: hunspell would
// make room for all of them first, and a damaged or hostile file asks for more memory than
// any machine has. Throws naming the file, the line and what it announces.
[[noreturn]] void RaiseCountTooLarge(const std::string& path, std::size_t line,
                                     std::string_view what, std::string_view count,
                                     std::size_t lines) {
  throw std::runtime_error("The spelling dictionary file " + Quoted(path) + " is damaged: line " +
                           std::to_string(line) + " announces " + std::string(count) + " " +
                           std::string(what) + ", but the file has only " + std::to_string(lines) +
                           " lines. Nothing was written; name another "
                           "dictionary.");
}

// The whitespace-separated fields of a line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// The largest count a file of `lines` lines may announce: dictionaries in use are sometimes a
// little off (a word count left from an earlier edition), which does no harm; a count far
// beyond the file's lines only makes hunspell reserve memory without end.
std::size_t CountLimit(std::size_t lines) {
  return 16 * lines + 65'536;
}

// Whether `count` (all digits) is larger than `limit`.
bool Exceeds(std::string_view count, std::size_t limit) {
  if (count.empty() ||
      !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;  // not a count hunspell sizes anything by
  }
  std::size_t value = 0;
  for (const char c : count) {
    if (value > limit) return true;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value > limit;
}

std::size_t LineCount(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
         (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// The counts of an affix file's tables (REP 5, SFX A Y 12, ...) must fit the file.
void CheckAffixCounts(const std::string& path, std::string_view bytes) {
  static constexpr std::string_view kTables[] = {
      "REP",   "MAP", "PHONE", "BREAK",        "ICONV",
      "OCONV", "AF",  "AM",    "COMPOUNDRULE", "CHECKCOMPOUNDPATTERN"};
  const std::size_t lines = LineCount(bytes);
  std::size_t number = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    const std::vector<std::string_view> fields = Fields(bytes.substr(at, end - at));
    at = end + 1;
    ++number;
    if (fields.size() < 2) continue;
    if ((fields[0] == "PFX" || fields[0] == "SFX") && fields.size() >= 4 &&
        (fields[2] == "Y" || fields[2] == "N") && Exceeds(fields[3], CountLimit(lines))) {
      RaiseCountTooLarge(path, number, std::string(fields[0]) + " rules", fields[3], lines);
    }
    for (const std::string_view table : kTables) {
      if (fields[0] == table && Exceeds(fields[1], CountLimit(lines))) {
        RaiseCountTooLarge(path, number, std::string(table) + " entries", fields[1], lines);
      }
    }
  }
}

// The word count on the first line of a word file must fit the file.
void CheckWordCount(const std::string& path, std::string_view bytes) {
  const std::size_t end = std::min(bytes.find('\n'), bytes.size());
  const std::vector<std::string_view> fields = Fields(bytes.substr(0, end));
  const std::size_t lines = LineCount(bytes);
  if (!fields.empty() && Exceeds(fields[0], CountLimit(lines))) {
    RaiseCountTooLarge(path, 1, "words", fields[0], lines);
  }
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
  // Both files are looked at before hunspell reads them, which says nothing of a file it
  // cannot read and trusts every count it finds.
  CheckWordCount(files.dic, ReadDictionaryFile(files.dic, files.package));
  CheckAffixCounts(files.aff, ReadDictionaryFile(files.aff, files.package));
  try {
    hunspell_ = std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str());
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("The spelling dictionary " + Quoted(files.dic) +
                             " asks for more memory than this machine has; nothing was "
                             "written. Name another dictionary.");
  }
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
