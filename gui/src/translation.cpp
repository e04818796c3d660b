// SPDX-License-Identifier: MIT
#include "velorin/gui/translation.h"

#include <memory>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace velorin {
namespace {

// A translator for `locale`'s language from `folder`, or nullptr when there is none. The file
// names tried come from the locale's user interface languages ("fa-IR", "fa", ...).
std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& name,
                                  const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

Translation::Translation(const QLocale& locale)
    : previousLocale_(QLocale()), previousDirection_(QGuiApplication::layoutDirection()) {
  QLocale::setDefault(locale);
  QGuiApplication::setLayoutDirection(locale.textDirection());
  program_ = Load(locale, QStringLiteral("velorin"), QStringLiteral(":/i18n"));
  qt_ = Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translation::~Translation() {
  for (QTranslator* translator : {qt_.get(), program_.get()}) {
    if (translator != nullptr) QCoreApplication::removeTranslator(translator);
  }
  QLocale::setDefault(previousLocale_);
  QGuiApplication::setLayoutDirection(previousDirection_);
}

}  // namespace velorin
