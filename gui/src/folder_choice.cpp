// SPDX-License-Identifier: MIT
#include "velorin/gui/folder_choice.h"

#include <stdexcept>

#include <QCoreApplication>

#include "velorin/files/beside_file.h"
#include "velorin/files/language_gate.h"
#include "velorin/files/paths.h"
#include "velorin/gui/option_settings.h"

namespace velorin {
namespace {

BesideChoice BesideFor(const ConvertOptions& options) {
  return BesideChoice{{}, std::string(NameOf(kTargetNames, options.target))};
}

}  // namespace

FolderChoice LoadFolderChoice(QSettings& settings) {
  FolderChoice choice;
  choice.includeSubfolders = LoadIncludeSubfolders(settings);
  choice.allLanguages = settings.value(QStringLiteral("options/allLanguages"), false).toBool();
  choice.beside = settings.value(QStringLiteral("options/beside"), false).toBool();
  return choice;
}

// SaveIncludeSubfolders comes last because its sync and error check cover the two values set
// before it.
void SaveFolderChoice(QSettings& settings, const FolderChoice& choice) {
  settings.setValue(QStringLiteral("options/allLanguages"), choice.allLanguages);
  settings.setValue(QStringLiteral("options/beside"), choice.beside);
  SaveIncludeSubfolders(settings, choice.includeSubfolders);  // writes the file, or throws
}

BatchWork FolderWork(const ConvertOptions& options, const FolderChoice& choice) {
  BatchWork work = choice.beside ? BesideWork(options, BesideFor(options)) : ConvertWork(options);
  // With allLanguages set, an empty list takes the place of the default languages.
  return GatedWork(std::move(work),
                   choice.allLanguages ? std::vector<std::string>{} : kDefaultLanguages);
}

std::string FolderResultPath(const std::string& source, const ConvertOptions& options,
                             const FolderChoice& choice) {
  return choice.beside ? BesidePath(source, BesideFor(options)) : DefaultTargetPath(source);
}

}  // namespace velorin
