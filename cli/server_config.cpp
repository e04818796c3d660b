// SPDX-License-Identifier: MIT
#include "server_config.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "velorin/files/beside_file.h"
#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/subtitle_language.h"

namespace velorin::cli {
namespace {

// Turns configuration files into one ServerConfig. LoadServerConfig starts from the defaults and
// hands the same object to ReadServerConfig for each file in order, so a later file replaces just
// the keys it names. Lines are cut from the text as views, narrowed by Trimmed, split by Items
// where a list is expected, and checked before a value is stored. The first bad line throws, and
// settings stored from earlier lines stay in the object given.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return goes too, so files with CRLF line ends read the same.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  while (!list.empty()) {
    const auto comma = list.find(',');
    const std::string_view item = Trimmed(list.substr(0, comma));
    // Empty items vanish: "fa, ,ar," gives fa and ar.
    if (!item.empty()) items.emplace_back(item);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return items;
}

}  // namespace

std::vector<std::string> ServerConfigPaths() {
  std::vector<std::string> paths{"/etc/velorin/velorin.conf"};
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_CONFIG_HOME is ignored in favour of HOME; with neither usable, only the system
  // file is left.
  if (xdg != nullptr && *xdg == '/') {
    paths.push_back(std::string(xdg) + "/velorin/velorin.conf");
  } else if (home != nullptr && *home != '\0') {
    paths.push_back(std::string(home) + "/.config/velorin/velorin.conf");
  }
  return paths;
}

void ReadServerConfig(std::string_view text, const std::string& path, ServerConfig& config) {
  std::size_t number = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the number matches an editor's.
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (const auto hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    line = Trimmed(line);
    if (line.empty()) continue;
    // fail always throws, and the code after its calls relies on that: if it returned, equals
    // could be npos below.
    const auto fail = [&](const std::string& why) {
      throw std::runtime_error(path + ", line " + std::to_string(number) + ": " + why);
    };
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      fail("\"" + std::string(line) + "\" is no setting; write key = value");
    }
    const std::string key(Trimmed(line.substr(0, equals)));
    const std::string value(Trimmed(line.substr(equals + 1)));
    if (key == "targets") {
      std::vector<std::string> targets = Items(value);
      if (targets.empty()) fail("targets = needs at least one target, such as tv");
      for (const std::string& target : targets) {
        if (!ChoiceNamed(kTargetNames, target)) {
          fail("\"" + target +
               "\" is not a target this program writes (tv, player, "
               "traditional, plain)");
        }
        if (std::count(targets.begin(), targets.end(), target) > 1) {
          fail("\"" + target + "\" is named twice");
        }
      }
      config.targets = std::move(targets);
    } else if (key == "languages") {
      std::vector<std::string> unknown;
      if (value != "all" && (ReadLanguageList(value, &unknown).empty() || !unknown.empty())) {
        fail(unknown.empty() ? "languages = needs at least one language, or all"
                             : "\"" + unknown.front() +
                                   "\" is not a language code this program knows (use codes "
                                   "such as fa, ar, he, or all)");
      }
      config.languages = value;
    } else if (key == "output") {
      if (value != "beside" && value != "in-place") {
        fail("output = takes beside or in-place, not \"" + value + "\"");
      }
      config.beside = value == "beside";
    } else if (key == "name") {
      const std::string problem = BesideTemplateProblem(value);
      if (!problem.empty()) fail(problem);
      config.nameTemplate = value;
    } else {
      fail("unknown setting \"" + key + "\" (known: targets, languages, output, name)");
    }
  }
  // Checked after the last line because keys may come in any order, and against the merged
  // settings. With targets = tv, player and no output line here or in an earlier file, beside is
  // still false and this throws.
  if (!config.beside && config.targets.size() > 1) {
    throw std::runtime_error(path +
                             ": several targets need output = beside: a file replaced in place "
                             "can hold only one");
  }
}

ServerConfig LoadServerConfig(const std::vector<std::string>& paths) {
  ServerConfig config;
  for (const std::string& path : paths.empty() ? ServerConfigPaths() : paths) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      // A file that does not exist is passed over; other open failures throw rather than let
      // settings be dropped unseen.
      if (errno == ENOENT) continue;
      throw std::runtime_error("Cannot read the settings in " + path + ": " + std::strerror(errno));
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets failbit on text, yet str() still gives an empty
    // string and config is unchanged.
    text << in.rdbuf();
    ReadServerConfig(text.str(), path, config);
  }
  return config;
}

}  // namespace velorin::cli
