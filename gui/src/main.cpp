// SPDX-License-Identifier: MIT
// velorin-gui: the desktop window. Start-up order: the engine's letter-form tables are compiled
// in and exist from the start; the translations for the system's locale are installed; the
// window is created (its FormCreate warms the character tables up); it is shown and the event
// loop runs until it is closed.
//
// The command line is read first, without the window system, so that --help and --version
// work where no display is.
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
#include <optional>

#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"
#include "velorin/gui/translation.h"
#include "velorin/unicode_data/unicode_version.h"

namespace {

struct CommandLine {
  QStringList files;
  std::optional<QString> screenshot;
};

// Reads the command line with a bare QCoreApplication, before the window system is opened, so
// that --help, --version and usage errors answer (and exit, as QCommandLineParser does) on a
// machine without a display.
CommandLine ReadCommandLine(int& argc, char* argv[]) {
  const QCoreApplication reader(argc, argv);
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
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(reader);
  CommandLine line{parser.positionalArguments(), std::nullopt};
  if (parser.isSet(screenshot)) line.screenshot = parser.value(screenshot);
  return line;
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
  const CommandLine line = ReadCommandLine(argc, argv);

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Velorin"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.Velorin")));

  const velorin::Translation translation(QLocale::system());

  velorin::QtPrompter prompter;
  velorin::TForm1 form(prompter);
  if (!line.files.isEmpty()) {
    form.OpenSubtitle(QFileInfo(line.files.front()).absoluteFilePath());
  }
  form.show();

  if (line.screenshot) {
    const QString file = *line.screenshot;
    // Give the window a moment to be mapped and polished before it is drawn.
    QTimer::singleShot(300, &form,
                       [&form, file] { QApplication::exit(form.grab().save(file) ? 0 : 1); });
  }
  return QApplication::exec();
}
