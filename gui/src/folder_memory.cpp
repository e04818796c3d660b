// SPDX-License-Identifier: MIT
#include "velorin/gui/folder_memory.h"

#include <QFileInfo>
#include <QLatin1StringView>
#include <QSettings>

#include "velorin/gui/option_settings.h"

namespace velorin {
namespace {

// Keeps the folder of the last used file in the shared settings, and forgets it on reading if it
// is no longer a folder.
constexpr QLatin1StringView kKey("FileDialogs/lastFolder");

}  // namespace

QString RememberedFolder() {
  const QString folder = OptionSettings().value(kKey).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  return folder;
}

void RememberFolderOf(const QString& filePath) {
  const QFileInfo file(filePath);
  // A relative path depends on the current folder, which may differ next time.
  if (filePath.isEmpty() || file.isRelative()) return;
  OptionSettings().setValue(kKey, file.absolutePath());
}

}  // namespace velorin
