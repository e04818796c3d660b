// velorin-gui: the desktop window. Start-up order: the engine's letter-form tables are compiled
// in and exist from the start; the window is created (its FormCreate warms the character tables
// up); it is shown and the event loop runs until it is closed.
//
// A hidden option, --screenshot FILE, saves a picture of the shown window and exits; the
// documentation's screenshot is made with it under a virtual display.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velorin"));
  QApplication::setApplicationVersion(QStringLiteral("1.2"));

  QCommandLineParser parser;
  QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                QStringLiteral("Save a picture of the window and exit."),
                                QStringLiteral("file"));
  screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(screenshot);
  parser.addHelpOption();
  parser.process(app);

  velorin::QtPrompter prompter;
  velorin::TForm1 form(prompter);
  form.show();

  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    // Give the window a moment to be mapped and polished before it is drawn.
    QTimer::singleShot(300, &form,
                       [&form, file] { QApplication::exit(form.grab().save(file) ? 0 : 1); });
  }
  return QApplication::exec();
}
