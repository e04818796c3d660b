// SPDX-License-Identifier: MIT
// The device options remembered between runs of the window, in the user's settings: one file,
// ~/.config/velorin/velorin.ini (QSettings, organisation and application "velorin", INI
// format), which also holds the remembered folder (folder_memory.h). The mode check boxes are
// not remembered: the window starts with its own defaults.
#pragma once

#include <QSettings>

#include "velorin/subtitle/convert_options.h"

namespace velorin {

// The settings store of the window. Tests point QSettings::setPath(IniFormat, UserScope, ...)
// at a scratch folder before using it. The first use takes over what an earlier version kept in
// Velorin.conf beside it, and removes that file.
QSettings OptionSettings();

// `options` with the remembered device options; a value missing or unknown keeps what
// `options` holds.
ConvertOptions LoadDeviceOptions(QSettings& settings, ConvertOptions options);

// Remembers the device options of `options` (under the command line's names of the choices).
// Throws std::runtime_error naming the settings file when it cannot be written.
void SaveDeviceOptions(QSettings& settings, const ConvertOptions& options);

// The screen chosen last (Target::kTv when never saved or unknown), and remembering it. Throws
// as SaveDeviceOptions.
Target LoadTarget(QSettings& settings);
void SaveTarget(QSettings& settings, Target target);

// Whether "Convert All Path" includes subfolders, as remembered (false when never saved), and
// remembering it. Throws as SaveDeviceOptions.
bool LoadIncludeSubfolders(QSettings& settings);
void SaveIncludeSubfolders(QSettings& settings, bool includeSubfolders);

}  // namespace velorin
