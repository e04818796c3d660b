// SPDX-License-Identifier: MIT
#include "velorin/gui/option_settings.h"

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QFile>

namespace velorin {
namespace {

// Reads and writes the conversion options in one INI file, storing choices by name instead of by
// number. OptionSettings first takes over values from the older file; callers then pass the
// settings to the Load and Save functions. Loading keeps the given default where a stored name is
// unknown, and saving throws if the file cannot be written.
template <typename Names, typename Choice>
void Load(QSettings& settings, const char* key, const Names& names, Choice& value) {
  const std::string name = settings.value(QLatin1String(key)).toString().toStdString();
  if (const auto choice = ChoiceNamed(names, name)) value = *choice;
}

template <typename Names, typename Choice>
void Save(QSettings& settings, const char* key, const Names& names, Choice value) {
  const std::string_view name = NameOf(names, value);
  // The length is passed along because a string_view need not end in NUL.
  settings.setValue(QLatin1String(key), QString::fromLatin1(name.data(), qsizetype(name.size())));
}

}  // namespace

namespace {

QSettings TheSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velorin"),
                   QStringLiteral("velorin"));
}

// Earlier versions kept the remembered folder apart, in ~/.config/velorin/Velorin.conf. Its
// values move into the one settings file (where that has none of its own) and the old file
// goes, so it is read once.
void TakeOverOldSettings() {
  QSettings old(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velorin"),
                QStringLiteral("Velorin"));
  const QString oldFile = old.fileName();
  if (!QFile::exists(oldFile)) return;
  QSettings settings = TheSettings();
  // If both were one file, the removal below would delete the live settings.
  if (settings.fileName() == oldFile) return;
  for (const QString& key : old.allKeys()) {
    // A value already in the new file is the newer one and wins.
    if (!settings.contains(key)) settings.setValue(key, old.value(key));
  }
  // Written out and checked before the old file is removed, so a failed write loses nothing and
  // the move is tried again next time.
  settings.sync();
  if (settings.status() == QSettings::NoError) QFile::remove(oldFile);
}

}  // namespace

QSettings OptionSettings() {
  TakeOverOldSettings();
  // QSettings cannot be copied or moved, so the call is returned directly, not through a named
  // variable.
  return TheSettings();
}

ConvertOptions LoadDeviceOptions(QSettings& settings, ConvertOptions options) {
  Load(settings, "options/encoding", kEncodingNames, options.encoding);
  const QVariant windows1256 = settings.value(QStringLiteral("options/reverseOnlyWindows1256"));
  // A missing key gives an invalid QVariant, whose toBool() is false; without the check it would
  // overwrite a default of true.
  if (windows1256.isValid()) options.reverseOnlyWindows1256 = windows1256.toBool();
  Load(settings, "options/letters", kLetterNames, options.letters);
  Load(settings, "options/digits", kDigitNames, options.digits);
  Load(settings, "options/lamAlef", kLamAlefNames, options.lamAlef);
  return options;
}

Target LoadTarget(QSettings& settings) {
  Target target = Target::kTv;
  Load(settings, "options/target", kTargetNames, target);
  return target;
}

void SaveTarget(QSettings& settings, Target target) {
  Save(settings, "options/target", kTargetNames, target);
  // setValue may only change memory. The sync writes at once, so that an error shows in status()
  // while the caller can still be told.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw std::runtime_error(
        QCoreApplication::translate("OptionSettings", "Cannot save the options in \"%1\".")
            .arg(settings.fileName())
            .toStdString());
  }
}

bool LoadIncludeSubfolders(QSettings& settings) {
  return settings.value(QStringLiteral("options/includeSubfolders"), false).toBool();
}

void SaveIncludeSubfolders(QSettings& settings, bool includeSubfolders) {
  settings.setValue(QStringLiteral("options/includeSubfolders"), includeSubfolders);
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw std::runtime_error(
        QCoreApplication::translate("OptionSettings", "Cannot save the options in \"%1\".")
            .arg(settings.fileName())
            .toStdString());
  }
}

// The target is not among these values: SaveTarget stores it separately.
void SaveDeviceOptions(QSettings& settings, const ConvertOptions& options) {
  Save(settings, "options/encoding", kEncodingNames, options.encoding);
  settings.setValue(QStringLiteral("options/reverseOnlyWindows1256"),
                    options.reverseOnlyWindows1256);
  Save(settings, "options/letters", kLetterNames, options.letters);
  Save(settings, "options/digits", kDigitNames, options.digits);
  Save(settings, "options/lamAlef", kLamAlefNames, options.lamAlef);
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw std::runtime_error(
        QCoreApplication::translate("OptionSettings", "Cannot save the options in \"%1\".")
            .arg(settings.fileName())
            .toStdString());
  }
}

}  // namespace velorin
