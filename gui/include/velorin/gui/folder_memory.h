// SPDX-License-Identifier: MIT
// The folder the file dialogs open in: the folder of the subtitle the user last opened or
// dropped, or of the target last chosen with "Save". It is kept in the window's settings file
// (option_settings.h) and so survives the program.
#pragma once

#include <QString>

namespace velorin {

// The remembered folder, or an empty string when none is remembered or it no longer exists
// (the dialogs then open in their own default folder).
QString RememberedFolder();

// Remembers the folder of `filePath`, an absolute path; anything else is ignored.
void RememberFolderOf(const QString& filePath);

}  // namespace velorin
