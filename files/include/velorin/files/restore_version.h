// SPDX-License-Identifier: MIT
// Which version of a file its backups hold, so that a restore can say what it put back and the
// window can offer the original. A file converted and then turned back has two backups: the
// newest holds the converted text, an older one the ordinary text the user started from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "velorin/files/backup.h"

namespace velorin {

struct BackupVersion {
  KeptBackup backup;
  bool converted = false;  // holds converted text (detected from its text)
};

// Whether the subtitle at `path` holds converted text; false when it cannot be read as one.
bool HoldsConvertedText(const std::string& path);

// The backups of `path`, newest first, each with the kind of text it holds. Throws as
// KeptBackups does.
std::vector<BackupVersion> BackupVersions(const std::string& path,
                                          std::size_t linksFollowedUpTo = std::string::npos);

// The original to offer instead of the newest backup: when the newest holds converted text,
// the newest of the older ones that holds ordinary text; none otherwise (the newest is then
// the version to put back).
std::optional<BackupVersion> OlderOrdinaryVersion(const std::vector<BackupVersion>& versions);

}  // namespace velorin
