// SPDX-License-Identifier: MIT
// The window's language. The program's own translations are compiled in
// (":/i18n/velorin_<lang>.qm", Persian and Arabic); Qt's translations of its standard dialogs and
// buttons come from Qt's translations folder. Both follow a locale, at start-up the system's
// (QLocale::system(), which reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
//
// Texts are translated when the window is built: install the Translation before creating TForm1.
// In a locale without a translation of the program every text stays its English or Persian
// source text.
#pragma once

#include <memory>

#include <QLocale>

class QTranslator;

namespace velorin {

class Translation {
 public:
  // Installs the translations into `locale`'s language that exist, makes `locale` the default
  // locale (file dialogs, numbers) and sets the application's layout direction to the locale's
  // text direction (right to left in Persian and Arabic). Needs a QCoreApplication (QGuiApplication
  // for the direction).
  explicit Translation(const QLocale& locale);
  // Removes the translators and restores the previous default locale and layout direction.
  ~Translation();
  Translation(const Translation&) = delete;
  Translation& operator=(const Translation&) = delete;

  // Whether the program's own texts are translated / Qt's dialogs are.
  bool program() const noexcept { return program_ != nullptr; }
  bool qt() const noexcept { return qt_ != nullptr; }

 private:
  QLocale previousLocale_;
  Qt::LayoutDirection previousDirection_;
  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace velorin
