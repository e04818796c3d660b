// SPDX-License-Identifier: MIT
// The settings of the hooks and the watcher, so that the line a media server runs stays short:
// /etc/velorin/velorin.conf, then the user's own (~/.config/velorin/velorin.conf, or under
// $XDG_CONFIG_HOME), each a few "key = value" lines; a later file overrides an earlier one.
//
//   # velorin.conf
//   targets = tv
//   languages = fa, ar, he
//   output = beside            # or: in-place
//   name = {stem}.{target}.{lang}{flags}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorin::cli {

struct ServerConfig {
  std::vector<std::string> targets{"tv"};
  std::string languages = "fa,ar,he";
  bool beside = false;
  std::string nameTemplate;  // empty: the default name beside
};

// The files read, in order.
std::vector<std::string> ServerConfigPaths();

// Reads the settings of `text` (the contents of `path`) into `config`. Throws
// std::runtime_error naming the file and the line of a setting it cannot take, and saying what
// it takes.
void ReadServerConfig(std::string_view text, const std::string& path, ServerConfig& config);

// The defaults, overridden by each file of `paths` that exists (ServerConfigPaths() when
// empty). Throws std::runtime_error for a file that cannot be read or a line it cannot take.
ServerConfig LoadServerConfig(const std::vector<std::string>& paths = {});

}  // namespace velorin::cli
