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
// opened as if chosen with "1-Open". Two hidden options make the documentation's pictures under
// a virtual display: --screenshot PNG saves a picture of the shown window and exits;
// --screenshot-batch PNG runs "Convert All Path" on FILE's folder and saves a picture of the box
// that ends it; --screenshot-offer PNG opens FILE (a converted one) and saves a picture of the
// offer to turn it back into ordinary text; --screenshot-options PNG saves a picture of the
// options with the program's defaults.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <utility>

#include "velorin/files/memory_reuse.h"
#include "velorin/gui/options_dialog.h"
#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"
#include "velorin/gui/translation.h"
#include "velorin/unicode_data/unicode_version.h"

namespace {

// The real prompter, except that a message box is shown long enough to be drawn, saved as a
// picture and closed.
class PicturePrompter final : public velorin::Prompter {
 public:
  explicit PicturePrompter(QString file) : file_(std::move(file)) {}

  std::optional<QString> OpenFile(QWidget* parent, const QString& filter) override {
    return real_.OpenFile(parent, filter);
  }
  std::optional<QString> SaveFile(QWidget* parent, const QString& filter) override {
    return real_.SaveFile(parent, filter);
  }
  void Message(QWidget* parent, velorin::MessageKind kind, const QString& text) override {
    Picture(*velorin::QtPrompter::MessageBox(parent, kind, text));
  }
  // The question is drawn and left as it is.
  std::optional<int> Choose(QWidget* parent, const QString& text,
                            const QStringList& choices) override {
    Picture(*velorin::QtPrompter::ChoiceBox(parent, text, choices));
    return std::nullopt;
  }
  void Error(QWidget* parent, const QString& text) override { Message(parent, {}, text); }
  std::unique_ptr<velorin::BatchProgress> StartProgress(QWidget* parent, int total) override {
    return real_.StartProgress(parent, total);
  }
  bool EditOptions(QWidget*, velorin::ConvertOptions&) override { return false; }

  bool saved() const noexcept { return saved_; }

 private:
  void Picture(QWidget& box) {
    box.show();
    QEventLoop drawn;
    QTimer::singleShot(300, &drawn, &QEventLoop::quit);
    drawn.exec();
    saved_ = box.grab().save(file_);
  }

  velorin::QtPrompter real_;
  QString file_;
  bool saved_ = false;
};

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
  velorin::KeepFreedMemoryForReuse();
  // The settings live in ~/.config/velorin/velorin.ini (option_settings.h).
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
  QCommandLineOption batchScreenshot(QStringLiteral("screenshot-batch"),
                                     QStringLiteral("Convert FILE's folder, save a picture of "
                                                    "the box that ends it and exit."),
                                     QStringLiteral("file"));
  batchScreenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(batchScreenshot);
  QCommandLineOption offerScreenshot(QStringLiteral("screenshot-offer"),
                                     QStringLiteral("Open FILE, save a picture of the offer to "
                                                    "turn it back into ordinary text and exit."),
                                     QStringLiteral("file"));
  offerScreenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(offerScreenshot);
  QCommandLineOption optionsScreenshot(QStringLiteral("screenshot-options"),
                                       QStringLiteral("Save a picture of the options and exit."),
                                       QStringLiteral("file"));
  optionsScreenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(optionsScreenshot);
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

  if (parser.isSet(batchScreenshot)) {
    PicturePrompter pictures(parser.value(batchScreenshot));
    velorin::TForm1 form(pictures);
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
      form.OpenSubtitle(QFileInfo(files.front()).absoluteFilePath());
    }
    form.show();
    form.butConveretAllClick();
    return pictures.saved() ? 0 : 1;
  }

  if (parser.isSet(offerScreenshot)) {
    PicturePrompter pictures(parser.value(offerScreenshot));
    velorin::TForm1 form(pictures);
    form.show();
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
      form.OpenSubtitle(QFileInfo(files.front()).absoluteFilePath());
    }
    return pictures.saved() ? 0 : 1;
  }

  if (parser.isSet(optionsScreenshot)) {
    velorin::OptionsDialog options{velorin::ConvertOptions{}};
    options.setStyleSheet(velorin::ButtonRoom());  // as the window shows it
    options.show();
    const QString file = parser.value(optionsScreenshot);
    QTimer::singleShot(300, &options,
                       [&options, file] { QApplication::exit(options.grab().save(file) ? 0 : 1); });
    return QApplication::exec();
  }

  velorin::QtPrompter prompter;
  velorin::TForm1 form(prompter);
  form.show();
  // Opened once the window is shown: the offer for a converted file stands in front of it.
  if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
    form.OpenSubtitle(QFileInfo(files.front()).absoluteFilePath());
  }

  if (parser.isSet(screenshot)) {
    const QString file = parser.value(screenshot);
    // Give the window a moment to be mapped and polished before it is drawn.
    QTimer::singleShot(300, &form,
                       [&form, file] { QApplication::exit(form.grab().save(file) ? 0 : 1); });
  }
  return QApplication::exec();
}
