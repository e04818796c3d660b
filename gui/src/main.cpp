// SPDX-License-Identifier: MIT
// velorin-gui: the desktop window. Start-up order: the engine's letter-form tables are compiled
// in and exist from the start; the translations for the system's locale are installed; the
// window is created (its FormCreate warms the character tables up); it is shown and the event
// loop runs until it is closed.
//
// --help and --version are answered first, without the window system, so that they work
// where no display is.
//
// velorin-gui [FILE]: a subtitle given on the command line (as the desktop entry passes one) is
// opened as if chosen with "1-Open". A hidden option, --screenshot PNG, saves a picture of the
// shown window and exits; the documentation's screenshots are made with it under a virtual
// display.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"
#include "velorin/gui/translation.h"
#include "velorin/unicode_data/unicode_version.h"

namespace {

// Answers --help and --version with a bare QCoreApplication, before the window system is
// opened, so that they work on a machine without a display; both exit. The rest of the command
// line (a file, usage errors, the window system's own options such as -platform, which only
// the QApplication takes away) is read once the application is made.
void AnswerHelpAndVersion(int& argc, char* argv[], QCommandLineParser& parser,
                          const QCommandLineOption& help, const QCommandLineOption& version) {
  const QCoreApplication reader(argc, argv);
  parser.parse(QCoreApplication::arguments());  // errors are reported by the second reading
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Organisation and name also place the settings: ~/.config/velorin/Velorin.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("velorin"));
  QCoreApplication::setApplicationName(QStringLiteral("Velorin"));
  QCoreApplication::setApplicationVersion(
      QStringLiteral(VELORIN_VERSION " (Unicode ") +
      QString::fromLatin1(velorin::kUnicodeVersion.data(),
                          static_cast<qsizetype>(velorin::kUnicodeVersion.size())) +
      QLatin1Char(')'));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Converts Persian and Arabic subtitles for players without right-to-left "
                     "support, in a window."));
  QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                QStringLiteral("Save a picture of the window and exit."),
                                QStringLiteral("file"));
  screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(screenshot);
  parser.addPositionalArgument(QStringLiteral("file"),
                               QStringLiteral("A subtitle file to open (optional)."),
                               QStringLiteral("[file]"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  AnswerHelpAndVersion(argc, argv, parser, help, version);

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Velorin"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.Velorin")));

  const velorin::Translation translation(QLocale::system());
  parser.process(app);

  velorin::QtPrompter prompter;
  velorin::TForm1 form(prompter);
  if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
    form.OpenSubtitle(QFileInfo(files.front()).absoluteFilePath());
  }
  form.show();

  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    // Give the window a moment to be mapped and polished before it is drawn.
    QTimer::singleShot(300, &form,
                       [&form, file] { QApplication::exit(form.grab().save(file) ? 0 : 1); });
  }
  return QApplication::exec();
}
