// SPDX-License-Identifier: MIT
// How the window's "Convert All Path" treats a folder: whether it takes the folders below,
// which languages it converts (those written right to left, or every file), and whether it
// keeps each original and writes the result beside it, as the command line's --beside does.
#pragma once

#include <QSettings>
#include <string>

#include "velorin/files/batch.h"
#include "velorin/subtitle/convert_options.h"

namespace velorin {

struct FolderChoice {
  bool includeSubfolders = false;
  bool allLanguages = false;  // false: only Persian, Arabic and Hebrew (kDefaultLanguages)
  bool beside = false;        // keep the original; the result goes beside it, labelled
};

// The choice remembered in the window's settings (the defaults when never saved), and
// remembering it. Saving throws std::runtime_error naming the settings file when it cannot be
// written.
FolderChoice LoadFolderChoice(QSettings& settings);
void SaveFolderChoice(QSettings& settings, const FolderChoice& choice);

// What "Convert All Path" does to each file with `options` and `choice`.
BatchWork FolderWork(const ConvertOptions& options, const FolderChoice& choice);

// Where that work writes the result of `source`: beside it, or the source itself.
std::string FolderResultPath(const std::string& source, const ConvertOptions& options,
                             const FolderChoice& choice);

}  // namespace velorin
