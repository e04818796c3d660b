// SPDX-License-Identifier: MIT
#include "velorin/files/restore_version.h"

#include "velorin/files/unconvert_file.h"

namespace velorin {

// No detection, or a failure to read the file, counts as not converted; other exceptions pass
// through. The empty sink drops the notices.
bool HoldsConvertedText(const std::string& path) {
  try {
    const std::optional<DetectedConversion> found =
        DetectSubtitleFile(path, [](const std::string&, const std::string&) {});
    return found && found->converted;
  } catch (const ConversionFailure&) {
    return false;
  }
}

std::vector<BackupVersion> BackupVersions(const std::string& path, std::size_t linksFollowedUpTo) {
  std::vector<BackupVersion> versions;
  for (KeptBackup& backup : KeptBackups(path, linksFollowedUpTo)) {
    // Must run before the push_back below, which moves `backup` and its path away.
    const bool converted = HoldsConvertedText(backup.shown);
    versions.push_back({std::move(backup), converted});
  }
  return versions;
}

std::optional<BackupVersion> OlderOrdinaryVersion(const std::vector<BackupVersion>& versions) {
  // There is an answer only when the first version holds converted text; the loop then returns the
  // nearest one after it that does not.
  if (versions.empty() || !versions.front().converted) return std::nullopt;
  for (const BackupVersion& version : versions) {
    if (!version.converted) return version;
  }
  return std::nullopt;
}

}  // namespace velorin
