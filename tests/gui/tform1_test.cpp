// SPDX-License-Identifier: MIT
// The window, driven as a person would, with a stand-in Prompter answering its dialogs and
// recording its boxes.

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "velorin/files/batch.h"
#include "velorin/files/paths.h"
#include "velorin/gui/option_settings.h"
#include "velorin/gui/options_dialog.h"
#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"

namespace {

using velorin::MessageKind;

// Answers dialogs from queues (an empty queue cancels) and logs everything shown, in order.
class FakePrompter final : public velorin::Prompter {
 public:
  // Each dialog call takes one answer from the front of its queue, so a test queues answers in the
  // order the window will ask. An answer that is not asked for stays queued and would go to the
  // next dialog of its kind, until Reset() drops it.
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  std::deque<velorin::ConvertOptions> optionAnswers;
  std::deque<int> choiceAnswers;  // an empty queue leaves things as they are, the default
  std::deque<velorin::FolderChoice>
      folderAnswers;  // with a confirmed options answer; empty: unchanged
  // One entry per call, a word for the kind of box followed by its text. Tests mostly compare the
  // whole list, so an extra box, a missing one or a changed order fails as surely as a wrong text.
  QStringList log;

  // The prompter is a member of the test object and outlives each test, so init() calls this to
  // keep unused answers and old entries out of the next one. Some tests also call it halfway,
  // between two conversions.
  void Reset() {
    folderAnswers.clear();
    openAnswers.clear();
    saveAnswers.clear();
    optionAnswers.clear();
    choiceAnswers.clear();
    log.clear();
  }

  // The filter is logged before the queue is looked at, so a dialog that ends in a cancel is
  // recorded too. SaveFile() works the same way with its own queue.
  std::optional<QString> OpenFile(QWidget*, const QString& filter) override {
    log << "open " + filter;
    return Next(openAnswers);
  }
  std::optional<QString> SaveFile(QWidget*, const QString& filter) override {
    log << "save " + filter;
    return Next(saveAnswers);
  }
  // A kind that is neither a notice nor a warning is logged as a completion.
  void Message(QWidget*, MessageKind kind, const QString& text) override {
    log << (kind == MessageKind::kNotice    ? "notice "
            : kind == MessageKind::kWarning ? "warning "
                                            : "completion ") +
               text;
  }
  // The answer is an index into `choices` and is returned without a range check. The log shows the
  // choices in brackets, as in "choose text [first | second]", so that a test pins their order as
  // well, on which the meaning of answers 0 and 1 depends.
  std::optional<int> Choose(QWidget*, const QString& text, const QStringList& choices) override {
    log << "choose " + text + " [" + choices.join(" | ") + "]";
    if (choiceAnswers.empty()) return std::nullopt;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
  }
  void Error(QWidget*, const QString& text) override { log << "error " + text; }
  // The returned object writes into this prompter's own log by reference, so its entries fall in
  // sequence with those of the other boxes. It must be destroyed before the prompter is.
  std::unique_ptr<velorin::BatchProgress> StartProgress(QWidget*, int total) override {
    log << QString("progress of %1").arg(total);
    return std::make_unique<Progress>(log);
  }
  // Logs the options as the window passed them in, before an answer replaces them. An answer
  // overwrites the whole struct, the chkReverse and chkJustReverse fields included; on a cancel
  // `options` is left untouched.
  bool EditOptions(QWidget*, velorin::ConvertOptions& options) override {
    log << "options " + velorin::OptionsSummary(options);
    if (optionAnswers.empty()) return false;
    options = optionAnswers.front();
    optionAnswers.pop_front();
    return true;
  }
  // Goes through EditOptions(), so it logs a single "options" entry. A folder answer is taken only
  // after the options were confirmed: on a cancel it stays in the queue, and with an empty queue a
  // confirmed dialog leaves `folder` as it was.
  bool EditWindowOptions(QWidget* parent, velorin::ConvertOptions& options,
                         velorin::FolderChoice& folder) override {
    if (!EditOptions(parent, options)) return false;
    if (!folderAnswers.empty()) {
      folder = folderAnswers.front();
      folderAnswers.pop_front();
    }
    return true;
  }

 private:
  // Logs its own destruction, which lets longBatchShowsProgress() check that the progress display
  // is gone before the completion box appears.
  class Progress final : public velorin::BatchProgress {
   public:
    explicit Progress(QStringList& log) : log_(log) {}
    ~Progress() override { log_ << "progress closed"; }
    void SetDone(int done) override { log_ << QString("done %1").arg(done); }

   private:
    QStringList& log_;
  };

  // Copies the front answer before removing it, since a reference to it would dangle after
  // pop_front(). Nothing queued gives nullopt, which the window takes as a cancelled dialog.
  static std::optional<QString> Next(std::deque<QString>& answers) {
    if (answers.empty()) return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// "سلام دنیا": plain Persian, so that every conversion mode changes it.
const QString kPersian = QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627");
// A dialogue, as most subtitles hold it: leading dashes, a question mark, a full stop, a Latin
// word; each target writes it differently.
const QString kDialogue = QString::fromUtf16(
    u"- \u06A9\u062C\u0627 \u0628\u0648\u062F\u06CC\u061F\r\n"
    u"- \u062E\u0627\u0646\u0647 \u0628\u0648\u062F\u0645\u060C DVD "
    u"\u0645\u06CC\u200C\u062F\u06CC\u062F\u0645.");
// The completion of one conversion says which letters the file showed.
const QString kFinishedPersian =
    "completion Covert Is Finish\n\nThe file is Persian: Persian letters were written.";
// The completion for text without a sign that it is Persian. That covers digits alone, and also
// words such as "سلام", whose letters Arabic shares.
const QString kFinishedOther =
    "completion Covert Is Finish\n\nThe file is not Persian: its letters were written as typed.";

// Builds a file with one cue: the UTF-8 mark, the number, the timing line, the text and a closing
// blank line. The literal is split after the mark because a hexadecimal escape takes in all the
// hex digits that follow, so "\xBF1" would be read as one escape that is too large for a char.
QByteArray Subtitle(const QString& text) {
  return "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:02,000\r\n" +
         text.toUtf8() + "\r\n\r\n";
}

// Replaces what the file held. The QFile closes as it goes out of scope, so the bytes are on disk
// before the window reads them. A failed QVERIFY2 here leaves only this helper: the failure is
// recorded, but the calling test runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(bytes);
}

// A file that cannot be opened gives "<missing>" and not an empty array, so it cannot pass for an
// empty file. Tests also compare with that text to show that no backup exists.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// Looks only for the little-endian mark FF FE at the start, which the UTF-8 and Windows-1256
// results lack. Tests use it as the quick sign that a file was converted with the default
// encoding.
bool IsUtf16Output(const QByteArray& bytes) {
  return bytes.startsWith("\xFF\xFE");
}

// Skips the two bytes of the mark and reads the rest as 16-bit units in the machine's own byte
// order: 10 bytes give (10 - 2) / 2 = 4 units. There must be at least two bytes, so callers check
// IsUtf16Output() first or already know the encoding.
QString DecodeUtf16(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                            (bytes.size() - 2) / 2);
}

}  // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test and each row of its
// data. A slot whose name ends in _data supplies the rows for the slot of the same name without
// it, and QFETCH reads a column by the name given there.
class TForm1Test : public QObject {
  Q_OBJECT

 private:
  // Declared before form_ because the window keeps using the prompter it was built with: members
  // are destroyed in reverse order, so the window would go first even if cleanup() had not run.
  FakePrompter prompter_;
  std::unique_ptr<velorin::TForm1> form_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QTemporaryDir> settingsDir_;

  // Finds a control by object name and type; asking for QWidget accepts a control of whatever
  // class. A missing control ends the whole run through qFatal(), so callers use the result
  // without a null check.
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  QLineEdit* Src() { return Control<QLineEdit>("EdtSrt"); }
  QLineEdit* Save() { return Control<QLineEdit>("EdtSave"); }
  // click() runs the window's handler before it returns, so a test can look at the log, the fields
  // and the files on the next line without waiting for events.
  void Click(const char* button) { Control<QPushButton>(button)->click(); }
  // Drops the local file `path` on the window, offered as a copy.
  void Drop(const QString& path) {
    // Both events hold only a pointer to this object, so it has to outlive them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // The enter event goes first, as in a real drag, where a widget gets a drop only after it has
    // taken the enter. sendEvent() delivers at once, so events on the stack are enough.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_.get(), &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_.get(), &drop);
  }
  QString Path(const QString& name) const { return dir_->filePath(name); }

 private slots:
  // The window remembers its options in the user's settings: every test uses a scratch store.
  void initTestCase() {
    // The redirection affects only QSettings objects made after it, so it has to happen before the
    // first window is built. The member keeps the folder in place for the whole run, while dir_ is
    // new for each test.
    settingsDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(settingsDir_->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_->path());
  }

  void init() {
    {
      // The file name is checked before the clearing: had the redirection not worked, the test
      // stops here and the user's own settings are not wiped. The block ends the object before the
      // window is built, so the window loads its options from an empty store.
      QSettings settings = velorin::OptionSettings();
      QVERIFY2(settings.fileName().startsWith(settingsDir_->path()),
               qPrintable(settings.fileName()));
      settings.clear();
    }
    // Emptied before the window is created and not after, so that a box shown during creation
    // stays in the log, where window() looks for it.
    prompter_.Reset();
    form_ = std::make_unique<velorin::TForm1>(prompter_);
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  void cleanup() {
    // The window goes before the scratch folder is deleted, so it does not live on with paths into
    // a folder that is gone.
    form_.reset();
    dir_.reset();
  }

  void window() {
    // Title, checked code point by code point: yeh U+064A throughout, keheh U+06A9.
    const QString persian = QString::fromUtf16(
        u"\u062A\u0628\u062F\u064A\u0644 \u0632\u064A\u0631\u0646\u0648\u064A\u0633 "
        u"\u0641\u0627\u0631\u0633\u064A \u062F\u0631 \u0628\u0639\u0636\u064A \u0627\u0632 "
        u"\u062F\u0633\u062A\u06AF\u0627\u0647 \u0647\u0627(\u064A\u0648\u0646\u064A\u06A9\u062F)");
    // Compared as a whole, so the three spaces at each end and the missing space after the closing
    // bracket are part of what is checked.
    QCOMPARE(form_->windowTitle(), "   " + persian + "velorin.example.org --- v1.2   ");
    QVERIFY(prompter_.log.isEmpty());  // the warm-up at creation succeeded quietly

    // The same minimum and maximum make the window a fixed size, which the absolute positions in
    // controls_data() rely on.
    QCOMPARE(form_->minimumSize(), QSize(522, 205));
    QCOMPARE(form_->maximumSize(), QSize(522, 205));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(form_->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(form_->font().family(), QString("Tahoma"));
    QCOMPARE(form_->font().pixelSize(), 12);
    QCOMPARE(form_->font().weight(), QFont::Normal);

    // The frame's place is settled only once the window system has shown the window, hence the
    // wait before the geometry is read.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const QPoint centre = form_->screen()->availableGeometry().center();
    // The tolerance is the sum of both distances, so one pixel off in each direction, 1 + 1 = 2,
    // still passes. That leaves room for rounding when odd and even sizes are centred.
    QVERIFY2((form_->frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QString("window centre %1,%2")
                            .arg(form_->frameGeometry().center().x())
                            .arg(form_->frameGeometry().center().y())));
  }

  // The name of a row is also the object name of the control: controls() has no column for it and
  // looks the control up by the current tag. A renamed control must therefore be renamed here too.
  void controls_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("checked");  // -1: not a check box
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    QTest::newRow("ButOpen") << "QPushButton" << QRect(442, 5, 75, 27) << "1-Open" << ltr << -1;
    QTest::newRow("EdtSrt") << "QLineEdit" << QRect(8, 8, 425, 22) << "" << ltr << -1;
    QTest::newRow("EdtSave") << "QLineEdit" << QRect(8, 41, 425, 22) << "" << ltr << -1;
    QTest::newRow("ButConvert") << "QPushButton" << QRect(8, 69, 75, 25) << "2-Convert" << ltr
                                << -1;
    QTest::newRow("ButSave") << "QPushButton" << QRect(442, 38, 75, 27) << "Save" << rtl << -1;
    QTest::newRow("chkReverse") << "QCheckBox" << QRect(336, 73, 97, 17)
                                << QString::fromUtf16(
                                       u"\u0628\u0631\u0639\u06A9\u0633 "
                                       u"\u06A9\u0627\u0645\u0644")
                                << rtl << 1;
    QTest::newRow("chkDelSub") << "QCheckBox" << QRect(296, 127, 137, 17)
                               << QString::fromUtf16(
                                      u"\u062D\u0630\u0641 \u0632\u06CC\u0631"
                                      u"\u0646\u0648\u06CC\u0633 \u0627\u0635"
                                      u"\u0644\u06CC")
                               << rtl << 0;
    QTest::newRow("butConveretAll")
        << "QPushButton" << QRect(89, 70, 105, 25) << "Convert All Path" << rtl << -1;
    QTest::newRow("chkJustReverse") << "QCheckBox" << QRect(320, 96, 113, 17)
                                    << QString::fromUtf16(
                                           u"\u0641\u0642\u0637 \u0628\u0631"
                                           u"\u0639\u06A9\u0633 \u0634\u0648"
                                           u"\u062F")
                                    << rtl << 0;
  }

  void controls() {
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, checked);
    QWidget* control = Control<QWidget>(QTest::currentDataTag());
    // The name of the dynamic class is compared, so a control replaced by a subclass of its own
    // with Q_OBJECT would fail, though Control<QWidget>() finds it.
    QCOMPARE(QString(control->metaObject()->className()), className);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->layoutDirection(), direction);
    QVERIFY(control->isEnabled());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), caption);
    // QAbstractButton is the common base of push buttons and check boxes, so one branch checks
    // both captions. The value -1 skips the check mark for push buttons; for the line edits above,
    // the caption is the text they start with.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text(), caption);
      if (checked >= 0) QCOMPARE(button->isChecked(), checked == 1);
    }
  }

  // Walks once round the focus chain, which is a ring, from ButOpen until it comes back there.
  // Widgets that are not in the list are passed over, so later controls such as the options button
  // may stand anywhere between these nine without breaking the test.
  void tabOrder() {
    const QStringList expected = {"ButOpen",    "EdtSrt",         "EdtSave",
                                  "ButConvert", "ButSave",        "chkReverse",
                                  "chkDelSub",  "butConveretAll", "chkJustReverse"};
    QStringList chain;
    QWidget* first = Control<QWidget>("ButOpen");
    QWidget* widget = first;
    do {
      if (expected.contains(widget->objectName())) chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, expected);
  }

  void openFillsBothFields_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("target");
    QTest::newRow("ordinary name") << "/subs/film.srt"
                                   << "/subs/film.srt";
    // The first ".srt" is cut from "a.srt.b.srt", leaving "a.b.srt", and the extension is then put
    // on again: "a.b.srt.srt".
    QTest::newRow("extension also earlier") << "/subs/a.srt.b.srt"
                                            << "/subs/a.b.srt.srt";
  }

  void openFillsBothFields() {
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    // The paths in the rows name no real files. The fields are filled all the same, and the log
    // with its single entry shows that opening does not complain about a missing file; that is
    // left to the conversion.
    prompter_.openAnswers = {chosen};
    Click("ButOpen");
    QCOMPARE(prompter_.log, QStringList{"open Subtitles(*.srt *.ass *.ssa *.vtt)"});
    QCOMPARE(Src()->text(), chosen);
    QCOMPARE(Save()->text(), target);
  }

  // The answer has no extension and none is added. The source field keeps its text, since this
  // dialog sets only the target.
  void saveTakesPathAsTyped() {
    Src()->setText("/subs/film.srt");
    prompter_.saveAnswers = {"/elsewhere/converted"};
    Click("ButSave");
    QCOMPARE(prompter_.log, QStringList{"save Subtitles(*.srt *.ass *.ssa *.vtt)"});
    QCOMPARE(Src()->text(), QString("/subs/film.srt"));
    QCOMPARE(Save()->text(), QString("/elsewhere/converted"));
  }

  // With nothing queued, both dialogs come back cancelled.
  void cancellingEitherDialogChangesNothing() {
    Src()->setText("/subs/source.srt");
    Save()->setText("/subs/target.srt");
    Click("ButOpen");
    Click("ButSave");
    QCOMPARE(prompter_.log, (QStringList{"open Subtitles(*.srt *.ass *.ssa *.vtt)",
                                         "save Subtitles(*.srt *.ass *.ssa *.vtt)"}));
    QCOMPARE(Src()->text(), QString("/subs/source.srt"));
    QCOMPARE(Save()->text(), QString("/subs/target.srt"));
  }

  // Opening puts the file's own path into both fields, so the conversion that follows replaces its
  // source.
  void convertInPlace() {
    const QString film = Path("film.srt");
    WriteFile(film, Subtitle(kPersian));
    prompter_.openAnswers = {film};
    Click("ButOpen");
    Click("ButConvert");
    QCOMPARE(prompter_.log,
             (QStringList{"open Subtitles(*.srt *.ass *.ssa *.vtt)", kFinishedPersian}));
    const QByteArray out = ReadFile(film);
    QVERIFY(IsUtf16Output(out));
    const QString text = DecodeUtf16(out);
    QVERIFY2(text.startsWith("1\r\n00:00:01,000 --> 00:00:02,000\r\n"), qPrintable(text));
    QVERIFY2(!text.contains(kPersian), qPrintable(text));  // shaped and reordered
    // These are the Arabic presentation forms, the letters already shaped for their place in a
    // word. The range also takes in U+FEFF, the byte order mark, which would make the check pass
    // by itself had DecodeUtf16() not skipped it.
    const bool presentationForms = std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFF;
    });
    QVERIFY2(presentationForms, qPrintable(text));
  }

  // The check boxes reach the conversion: a digits-only line tells the three modes apart.
  void checkBoxesChooseTheMode_data() {
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("justReverse");
    QTest::addColumn<bool>("utf16");
    QTest::addColumn<QString>("line");
    // The line "123" stays "123" in full reversal, becomes Arabic-Indic digits when only shaped,
    // and turns into "321" with a space after it when only reversed. The third row ticks both
    // boxes and expects the same as the fourth: chkJustReverse overrides chkReverse.
    QTest::newRow("full reversal") << true << false << true << "123";
    QTest::newRow("shaping only") << false << false << true
                                  << QString::fromUtf16(u"\u0661\u0662\u0663");
    QTest::newRow("reverse only wins") << true << true << false << "321 ";
    QTest::newRow("reverse only") << false << true << false << "321 ";
  }

  void checkBoxesChooseTheMode() {
    QFETCH(bool, reverse);
    QFETCH(bool, justReverse);
    QFETCH(bool, utf16);
    QFETCH(QString, line);
    WriteFile(Path("digits.srt"), Subtitle("123"));
    Src()->setText(Path("digits.srt"));
    Save()->setText(Path("out.srt"));
    Control<QCheckBox>("chkReverse")->setChecked(reverse);
    Control<QCheckBox>("chkJustReverse")->setChecked(justReverse);
    Click("ButConvert");
    // Reverse only writes the letters as they are: nothing to say about them.
    QCOMPARE(prompter_.log,
             QStringList{justReverse ? QString("completion Covert Is Finish") : kFinishedOther});
    const QByteArray out = ReadFile(Path("out.srt"));
    QCOMPARE(IsUtf16Output(out), utf16);
    // Reverse only writes Windows-1256 here. The digits and the line ends looked for are ASCII,
    // which has the same bytes in Latin-1, so this decoding is enough.
    const QString text = utf16 ? DecodeUtf16(out) : QString::fromLatin1(out);
    // The line ends on both sides make this a match of the whole line; without them "321" would be
    // accepted with or without its space.
    QVERIFY2(text.contains("\r\n" + line + "\r\n"), qPrintable(text));
  }

  // No conversion happened: the notice says why, and no completion box follows.
  void missingSourceShowsOnlyTheNotice_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no such file") << "absent.srt"
                                  << "notice subtitle is not exist";
    QTest::newRow("empty field") << ""
                                 << "notice Choose a subtitle first";
    QTest::newRow("blank field") << "  "
                                 << "notice Choose a subtitle first";
    QTest::newRow("a folder") << "folder.srt"
                              << "notice subtitle is not exist";
  }

  void missingSourceShowsOnlyTheNotice() {
    QFETCH(QString, source);
    QFETCH(QString, notice);
    QVERIFY(QDir(dir_->path()).mkdir("folder.srt"));
    // A blank source goes in as it is. Put through Path() it would name something inside the
    // scratch folder, or the folder itself, and the field would no longer be blank.
    Src()->setText(source.trimmed().isEmpty() ? source : Path(source));
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log, QStringList{notice});
    QVERIFY(!QFile::exists(Path("out.srt")));
  }

  void unwritableTargetShowsErrorAndWindowStaysUsable_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("folder missing") << "no/such/folder/out.srt";
    QTest::newRow("empty field") << "";
  }

  void unwritableTargetShowsErrorAndWindowStaysUsable() {
    QFETCH(QString, target);
    const QString film = Path("film.srt");
    WriteFile(film, Subtitle(kPersian));
    Src()->setText(film);
    Save()->setText(target.isEmpty() ? target : Path(target));
    Click("ButConvert");
    QCOMPARE(prompter_.log.size(), 1);
    QVERIFY2(prompter_.log[0].startsWith("error "), qPrintable(prompter_.log[0]));
    // "error " is six characters long, so a longer entry means that the box had a text.
    QVERIFY2(prompter_.log[0].size() > 6, "the error box needs the failure's message");
    if (!target.isEmpty())
      QVERIFY2(prompter_.log[0].contains("out.srt"), qPrintable(prompter_.log[0]));
    QCOMPARE(ReadFile(film), Subtitle(kPersian));

    // The same window then converts to a good target: the failure must leave no state behind that
    // stops the next conversion.
    prompter_.log.clear();
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log, QStringList{kFinishedPersian});
    QVERIFY(IsUtf16Output(ReadFile(Path("out.srt"))));
  }

  // Both conversions write to a new file, so no file is replaced and the box has nothing to act
  // on. In spite of its caption the source stays, and both results have the same bytes. What the
  // box does for a replaced file is tested in delSubTickedKeepsNoBackup().
  void delSubChangesNothing() {
    const QString film = Path("film.srt");
    WriteFile(film, Subtitle(kPersian));
    Src()->setText(film);
    Save()->setText(Path("plain.srt"));
    Click("ButConvert");
    Control<QCheckBox>("chkDelSub")->setChecked(true);
    Save()->setText(Path("ticked.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log, (QStringList{kFinishedPersian, kFinishedPersian}));
    QCOMPARE(ReadFile(film), Subtitle(kPersian));
    QCOMPARE(ReadFile(Path("ticked.srt")), ReadFile(Path("plain.srt")));
  }

  // A converted source: 2-Convert asks first. Leaving it (the default) leaves the source, the
  // target and the backup as they were and shows no completion; "Convert it again anyway"
  // converts it again.
  void convertingAgainAsksFirst() {
    const QString film = Path("film.srt");
    const QByteArray original = Subtitle(kPersian + " " + kPersian);
    WriteFile(film, original);
    Src()->setText(film);
    Save()->setText(film);
    Click("ButConvert");
    QCOMPARE(prompter_.log, QStringList{kFinishedPersian});
    const QByteArray converted = ReadFile(film);
    QCOMPARE(ReadFile(film + ".bak"), original);

    WriteFile(Path("out.srt"), "old target");
    // The question depends on the source alone: it comes both when the file would be replaced and
    // when the result would go to another target. The folder listing also shows that no temporary
    // file or second backup is left behind.
    for (const QString& target : {film, Path("out.srt")}) {
      prompter_.log.clear();
      Save()->setText(target);
      Click("ButConvert");  // no answer queued: left as it is
      QCOMPARE(prompter_.log.size(), 1);
      QVERIFY2(prompter_.log[0].startsWith("choose \"" + film + "\" is already converted"),
               qPrintable(prompter_.log[0]));
      QCOMPARE(ReadFile(film), converted);
      QCOMPARE(ReadFile(film + ".bak"), original);
      QCOMPARE(ReadFile(Path("out.srt")), QByteArray("old target"));
      QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
               (QStringList{"film.srt", "film.srt.bak", "out.srt"}));
    }

    prompter_.log.clear();
    // Index 1 is the second choice, "Convert it again anyway"; 0 would turn the file back.
    prompter_.choiceAnswers = {1};
    Save()->setText(film);
    Click("ButConvert");
    QCOMPARE(prompter_.log.size(), 2);
    // The first conversion called this file Persian. The text recovered from the converted file
    // spells its yeh the Arabic way, so that sign is gone and the second completion says
    // otherwise, although the bytes written are the same.
    QCOMPARE(prompter_.log[1], kFinishedOther);
    // Written again from its ordinary text: never converted twice over.
    QCOMPARE(ReadFile(film), converted);
    QCOMPARE(ReadFile(film + ".bak"), original);  // the first original is the one kept
  }

  // "Convert All Path" skips converted files and links, and its one box lists what it left
  // alone.
  void convertAllSkipsConvertedFilesAndListsThem() {
    const QByteArray original = Subtitle(kPersian + " " + kPersian);
    WriteFile(Path("a.srt"), original);
    WriteFile(Path("b.srt"), original);
    Src()->setText(Path("b.srt"));
    Save()->setText(Path("b.srt"));
    Click("ButConvert");
    const QByteArray converted = ReadFile(Path("b.srt"));
    // The link counts as a third file in the folder. Of the three, a.srt is converted, while
    // b.srt, converted just before, and the link are left alone: hence "1 of 3" and "Left alone:
    // 2" below.
    QVERIFY(QFile::link(Path("a.srt"), Path("link.srt")));
    prompter_.log.clear();
    Src()->setText(Path("a.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log.size(), 1);
    const QString& warning = prompter_.log[0];
    QVERIFY2(warning.startsWith("warning Covert All Is Finish\nConverted: 1 of 3 files\n"
                                "Left alone: 2\n"),
             qPrintable(warning));
    QVERIFY2(warning.contains("\n  • \"" + Path("b.srt") + "\" is already converted"),
             qPrintable(warning));
    QVERIFY2(warning.contains("\n  • \"" + Path("link.srt") + "\" is a symbolic link"),
             qPrintable(warning));
    QCOMPARE(ReadFile(Path("b.srt")), converted);
    QCOMPARE(ReadFile(Path("b.srt.bak")), original);
    QVERIFY(IsUtf16Output(ReadFile(Path("a.srt"))));
    QCOMPARE(ReadFile(Path("a.srt.bak")), original);
    // Writing through the link or over it would have changed a.srt twice or put a plain file in
    // the link's place.
    QVERIFY(QFileInfo(Path("link.srt")).isSymLink());
  }

  // Opening a converted file, with 1-Open or by a drop, offers its ordinary text. Left as it is
  // (the default), nothing changes; taken, the file is turned back in place into its original
  // text, UTF-8 with mark, and the converted file is kept as the backup unless chkDelSub is
  // ticked. An ordinary file opens without a question.
  void openingAConvertedFileOffersItsOrdinaryText_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("backup");
    // Between them the three rows cover each conversion mode, both ways of opening and both
    // settings of the backup.
    QTest::newRow("full, 1-Open") << int(velorin::ConvertMode::FullReversal) << false << true;
    QTest::newRow("shape, dropped") << int(velorin::ConvertMode::ShapingOnly) << true << true;
    QTest::newRow("reverse, no backup") << int(velorin::ConvertMode::ReverseOnly) << false << false;
  }
  void openingAConvertedFileOffersItsOrdinaryText() {
    QFETCH(int, mode);
    QFETCH(bool, dropped);
    QFETCH(bool, backup);
    // Tags, Latin, a time and Persian letters that say the text is Persian: it comes back whole.
    const QByteArray original =
        Subtitle("<i>" + kPersian + QString::fromUtf16(u"</i>\u060C \u067E\u0646\u062C 12:30\r\n") +
                 QString::fromUtf16(u"\u06AF\u0641\u062A: \u00ABHello\u00BB"));
    velorin::ConvertOptions options;
    velorin::SetMode(options, static_cast<velorin::ConvertMode>(mode));
    // Converted by the library and not through the window, so that no backup lies beside the file
    // yet and the one found later can only come from turning it back.
    const QByteArray converted = QByteArray::fromStdString(
        velorin::ConvertSubtitleBytes(original.toStdString(), options, "film.srt"));
    const QString film = Path("film.srt");
    WriteFile(film, converted);
    Control<QCheckBox>("chkDelSub")->setChecked(!backup);
    const QString offer = "choose \"" + film +
                          "\" is converted for devices without right-to-left support; modern "
                          "players and editors show it reversed and broken.\n\nTurn it back into "
                          "ordinary text? The file is replaced by its ordinary text. "
                          "[Turn it back into ordinary text]";
    // Opens the file in the way the row asks for and leaves only what followed in the log: the
    // entry of the file dialog is checked and taken off, because a drop has none. The expectations
    // below then fit both ways.
    const auto open = [&] {
      prompter_.log.clear();
      if (dropped) return Drop(film);
      prompter_.openAnswers = {film};
      Click("ButOpen");
      QCOMPARE(prompter_.log.takeFirst(), "open " + velorin::TForm1::SubtitleFilter());
    };

    open();
    QCOMPARE(prompter_.log, QStringList{offer});
    QCOMPARE(ReadFile(film), converted);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"film.srt"});

    // Index 0 is the only choice offered here; leaving the file as it is means giving no answer,
    // as in the first call.
    prompter_.choiceAnswers = {0};
    open();
    QString done = "completion \"" + film + "\" is ordinary text again.";
    if (backup) done += "\n\nThe converted file was kept as \"" + film + ".bak\".";
    QCOMPARE(prompter_.log, (QStringList{offer, done}));
    QCOMPARE(ReadFile(film), original);
    QCOMPARE(ReadFile(film + ".bak"), backup ? converted : QByteArray("<missing>"));
    QCOMPARE(Src()->text(), film);

    // No answer is queued, yet the log stays empty: the file now holds ordinary text, and the
    // question is not asked.
    open();  // now ordinary text
    QCOMPARE(prompter_.log, QStringList{});
  }

  // The question before converting a converted file again offers its ordinary text too: written
  // onto the target, which for the default target is the file itself, and the file replaced is
  // kept as the backup.
  void convertQuestionOffersOrdinaryText() {
    const QString film = Path("film.srt");
    // Persian letters (peh) say the text is Persian: its yeh comes back as Farsi yeh.
    const QByteArray original =
        Subtitle(kPersian + QString::fromUtf16(u" 12:30 \u067E\u0646\u062C"));
    WriteFile(film, original);
    Src()->setText(film);
    Save()->setText(film);
    Click("ButConvert");
    const QByteArray converted = ReadFile(film);
    QVERIFY(IsUtf16Output(converted));

    const QString question =
        "choose \"" + film +
        "\" is already converted. Converting it again would garble it.\n\nTurn it back into "
        "ordinary text, or convert it again anyway? [Turn it back into ordinary text | Convert "
        "it again anyway]";
    // With a separate target the ordinary text replaces out.srt, whose old content moves to
    // out.srt.bak, while the converted source stays as it is. That is what lets the second half of
    // the test ask the same question about film.srt again.
    WriteFile(Path("out.srt"), "old target");
    prompter_.log.clear();
    prompter_.choiceAnswers = {0};
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(
        prompter_.log,
        (QStringList{question, "completion The ordinary text of \"" + film + "\" is in \"" +
                                   Path("out.srt") + "\".\n\nThe file it replaced was kept as \"" +
                                   Path("out.srt.bak") + "\"."}));
    QCOMPARE(ReadFile(Path("out.srt")), original);
    QCOMPARE(ReadFile(Path("out.srt.bak")), QByteArray("old target"));
    QCOMPARE(ReadFile(film), converted);

    prompter_.log.clear();
    prompter_.choiceAnswers = {0};
    // Now the file itself is replaced. The name film.srt.bak is taken by the original from the
    // first conversion, so the converted text goes to the next free name, film.srt.1.bak.
    Save()->setText(film);
    Click("ButConvert");
    // The first backup holds the first original; the converted file is kept beside it.
    QCOMPARE(prompter_.log,
             (QStringList{question, "completion \"" + film +
                                        "\" is ordinary text again.\n\nThe converted "
                                        "file was kept as \"" +
                                        film + ".1.bak\"."}));
    QCOMPARE(ReadFile(film), original);
    QCOMPARE(ReadFile(film + ".bak"), original);
    QCOMPARE(ReadFile(film + ".1.bak"), converted);
  }

  // The RestoreOriginal action (context menu, Ctrl+Shift+Z) puts the backup back.
  void restorePutsTheBackupBack() {
    const QString film = Path("film.srt");
    WriteFile(film, Subtitle(kPersian));
    Src()->setText(film);
    Save()->setText(film);
    Click("ButConvert");
    QVERIFY(ReadFile(film) != Subtitle(kPersian));
    auto* restore = form_->findChild<QAction*>("RestoreOriginal");
    QVERIFY(restore != nullptr);
    QCOMPARE(restore->shortcut(), QKeySequence("Ctrl+Shift+Z"));
    // An action's shortcut works only while the action belongs to a widget, so finding it as a
    // child of the window is not enough.
    QVERIFY(form_->actions().contains(restore));
    prompter_.log.clear();
    restore->trigger();
    QCOMPARE(prompter_.log, QStringList{"completion \"" + film +
                                        "\" is back as it was before the conversion, from \"" +
                                        film + ".bak\": ordinary text."});
    QCOMPARE(ReadFile(film), Subtitle(kPersian));
    // Restoring uses the backup up. The second trigger therefore finds nothing to put back, shows
    // an error and leaves the file alone.
    QVERIFY(!QFile::exists(film + ".bak"));
    prompter_.log.clear();
    restore->trigger();
    QCOMPARE(prompter_.log, QStringList{"error No backup of \"" + film + "\" to restore: \"" +
                                        film + ".bak\" does not exist"});
    QCOMPARE(ReadFile(film), Subtitle(kPersian));
  }

  // Converted, then turned back in the window: the newest backup is the converted text, an
  // older one the original. Restoring offers the original first and says which text came back;
  // without an answer nothing changes.
  void restoreOffersTheOriginalAfterATurnBack_data() {
    QTest::addColumn<int>("answer");  // -1: no answer
    QTest::addColumn<QString>("backup");
    QTest::addColumn<QString>("said");
    // The names follow from the order of the steps: the conversion keeps the original as
    // film.srt.bak, and turning back then keeps the converted text as film.srt.1.bak. Answer 0 is
    // thus the older backup and answer 1 the newer one.
    QTest::newRow("the ordinary text") << 0 << ".bak"
                                       << "\" is back as it was before the conversion, from \"";
    QTest::newRow("the converted text") << 1 << ".1.bak"
                                        << "\" is back as it was before the last change, from \"";
    QTest::newRow("no answer") << -1 << ""
                               << "";
  }
  void restoreOffersTheOriginalAfterATurnBack() {
    QFETCH(int, answer);
    QFETCH(QString, backup);
    QFETCH(QString, said);
    const QString film = Path("film.srt");
    const QByteArray original = Subtitle(kPersian);
    WriteFile(film, original);
    Src()->setText(film);
    Save()->setText(film);
    Click("ButConvert");
    const QByteArray converted = ReadFile(film);
    // Queued for the offer that OpenSubtitle() makes. It is used up there, so the question about
    // the backups below gets only the answer of the row.
    prompter_.choiceAnswers = {0};
    form_->OpenSubtitle(film);  // the offer to turn it back, taken
    // Turned back, "دنیا" is spelt with an Arabic yeh: only the original has the typed text.
    QVERIFY(ReadFile(film) != original && ReadFile(film) != converted);
    QCOMPARE(ReadFile(film + ".1.bak"), converted);

    prompter_.log.clear();
    if (answer >= 0) prompter_.choiceAnswers = {answer};
    form_->findChild<QAction*>("RestoreOriginal")->trigger();
    QCOMPARE(prompter_.log.value(0),
             "choose The newest backup of \"" + film + "\", \"" + film +
                 ".1.bak\", holds converted text; \"" + film +
                 ".bak\" holds its ordinary text.\n\nWhich one should be put back? [The ordinary "
                 "text | The converted text]");
    // Without an answer the question is all there is in the log, and both backups are still in
    // place.
    if (answer < 0) {
      QCOMPARE(prompter_.log.size(), 1);
      QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
               (QStringList{"film.srt", "film.srt.1.bak", "film.srt.bak"}));
      return;
    }
    // Only the start is compared, up to the name of the backup used; the end of the sentence
    // depends on which text came back.
    QVERIFY2(prompter_.log.value(1).startsWith("completion \"" + film + said + film + backup),
             qPrintable(prompter_.log.value(1)));
    QCOMPARE(ReadFile(film), answer == 0 ? original : converted);
    QVERIFY(!QFile::exists(film + backup));
  }

  // chkDelSub ticked keeps no backup of the replaced file; unticked keeps one.
  void delSubTickedKeepsNoBackup() {
    const QString film = Path("film.srt");
    for (const bool ticked : {false, true}) {
      WriteFile(film, Subtitle(kPersian));
      // The first pass leaves a backup behind. It has to go, or the second pass would find it and
      // seem to have kept one with the box ticked.
      QFile::remove(film + ".bak");
      Src()->setText(film);
      Save()->setText(film);
      Control<QCheckBox>("chkDelSub")->setChecked(ticked);
      Click("ButConvert");
      QVERIFY(IsUtf16Output(ReadFile(film)));
      QCOMPARE(QFile::exists(film + ".bak"), !ticked);
    }
  }

  // Cues behind timing lines that are not recognised are left out, and the window says how many.
  void skippedTimingLinesAreReported() {
    const QString film = Path("film.srt");
    // The second timing line has a full stop before the milliseconds where this format needs a
    // comma, so it is not recognised and "lost" does not reach the target. The warning comes first
    // and the rest is still converted.
    WriteFile(film, Subtitle(kPersian) + "2\r\n00:00:03.000 --> 00:00:04.000\r\nlost\r\n");
    Src()->setText(film);
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log,
             (QStringList{"warning 1 line(s) of \"" + film +
                              "\" looked like timing lines but were not recognised (expected "
                              "\"00:00:01,000 --> 00:00:04,000\"); their cues were left out.",
                          kFinishedPersian}));
  }

  // Invalid bytes and text outside any cue are told in one warning, before the completion.
  void invalidBytesAndTextLeftOutAreReported() {
    const QString film = Path("film.srt");
    QByteArray letters;
    for (int i = 0; i < 100; ++i) letters += "\xD8\xB3";
    WriteFile(film, "Intro\r\n\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\n" + letters +
                        "\xE9\r\n\r\nafter a blank line\r\n");
    Src()->setText(film);
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log,
             (QStringList{"warning 1 byte(s) of \"" + film +
                              "\" could not be read as text and became the replacement character "
                              "U+FFFD (the first at byte 243); check the text there.\n\n"
                              "2 line(s) of text in \"" +
                              film +
                              "\" belong to no cue and were left out (text before the first "
                              "timing line, or after a blank line inside a cue).",
                          kFinishedOther}));
  }

  // Lines of text outside any cue (after a blank line inside a cue) are named in the box that
  // ends "Convert All Path", as a single conversion warns of them.
  void convertAllTellsLinesOfTextLeftOut() {
    // This gives a complete cue with its blank line, then two more lines of text that no timing
    // line introduces. Those two are the "2 line(s)" in the box. The file still counts as
    // converted, so the head says 2 of 2.
    WriteFile(Path("blank.srt"), Subtitle(kPersian).chopped(2) + "\r\n" + kPersian.toUtf8() +
                                     "\r\n" + kPersian.toUtf8() + "\r\n\r\n");
    WriteFile(Path("plain.srt"), Subtitle(kPersian));
    Src()->setText(Path("plain.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log,
             QStringList{"warning Covert All Is Finish\nConverted: 2 of 2 files\n"
                         "Converted with lines of text that belong to no cue left out (text "
                         "before the first timing line, or after a blank line inside a cue): 1\n"
                         "  • \"" +
                         Path("blank.srt") + "\": 2 line(s) of text left out"});
  }

  // A line that starts with a number cannot be arranged for a player without direction marks:
  // converting for one says so and names the player choice, which writes it right without a
  // word; "Convert All Path" names the file in its box.
  void unmarkedLinesNameThePlayerChoice() {
    // The first cue starts with the number 25 and is the one counted. The second, a word with a
    // full stop, can be arranged without marks, which keeps the count at 1.
    const QByteArray bytes = Subtitle(QString::fromUtf16(u"25 \u0633\u0627\u0644")).chopped(2) +
                             "\r\n" + "2\r\n00:00:03,000 --> 00:00:04,000\r\n" +
                             QString::fromUtf16(u"\u0633\u0644\u0627\u0645.").toUtf8() + "\r\n\r\n";
    const QString film = Path("film.srt");
    WriteFile(film, bytes);
    Src()->setText(film);
    Save()->setText(Path("out.srt"));
    auto* choice = Control<QComboBox>("cmbTarget");
    // The entry is found by its stored name and not by its position, so the order of the list may
    // change.
    choice->setCurrentIndex(choice->findData("traditional"));
    Click("ButConvert");
    QCOMPARE(prompter_.log,
             (QStringList{"warning 1 line(s) of \"" + film +
                              "\" cannot be arranged to show right without direction marks (a "
                              "number at the start of a right-to-left line, for one) and may "
                              "show out of order; choose the screen \"For players (Plex, "
                              "Jellyfin, Kodi, phones)\" to write them right.",
                          kFinishedOther}));
    prompter_.Reset();
    choice->setCurrentIndex(choice->findData("player"));
    Click("ButConvert");
    QCOMPARE(prompter_.log, QStringList{kFinishedOther});

    prompter_.Reset();
    choice->setCurrentIndex(choice->findData("traditional"));
    // Left in place, out.srt would be a second subtitle in the folder and the batch would report
    // two files.
    QVERIFY(QFile::remove(Path("out.srt")));
    Click("butConveretAll");
    QCOMPARE(prompter_.log,
             QStringList{"warning Covert All Is Finish\nConverted: 1 of 1 files\n"
                         "Converted with lines that cannot be arranged to show right without "
                         "direction marks (a number at the start of a right-to-left line, for "
                         "one; choose the screen \"For players (Plex, Jellyfin, Kodi, phones)\" "
                         "to write them right): 1\n"
                         "  • \"" +
                         film + "\": 1 line(s) that may show out of order"});
  }

  // A named pipe as the source is refused at once: the window does not wait for a writer.
  void namedPipeSourceIsRefusedAtOnce() {
    const QString fifo = Path("pipe.srt");
    // Nothing opens the pipe for writing, and an ordinary open for reading would block until
    // something did. If the check of the file type were lost, this test would hang and not just
    // fail.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    Src()->setText(fifo);
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log, QStringList{"error \"" + fifo +
                                        "\" is a named pipe (FIFO), not a regular file; it was "
                                        "not read"});
    QVERIFY(!QFile::exists(Path("out.srt")));
  }

  void convertAllConvertsTheFolderOnly() {
    QDir dir(dir_->path());
    QVERIFY(dir.mkdir("sub"));
    // A folder with a subtitle's extension. It must be neither counted nor touched, so only a.srt
    // and B.SRT, whose extension is matched in either case, make up the "2 of 2".
    QVERIFY(dir.mkdir("x.srt"));
    for (const char* name : {"a.srt", "B.SRT", "notes.txt", "sub/c.srt"}) {
      WriteFile(Path(name), Subtitle(kPersian));
    }
    Src()->setText(Path("a.srt"));
    // The batch does not use the target field: each file is written in place, and elsewhere.srt
    // must not appear.
    Save()->setText(Path("elsewhere.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log,
             QStringList{"completion Covert All Is Finish\nConverted: 2 of 2 files"});
    QVERIFY(IsUtf16Output(ReadFile(Path("a.srt"))));
    QVERIFY(IsUtf16Output(ReadFile(Path("B.SRT"))));
    QCOMPARE(ReadFile(Path("notes.txt")), Subtitle(kPersian));
    QCOMPARE(ReadFile(Path("sub/c.srt")), Subtitle(kPersian));
    QVERIFY(QFileInfo(Path("x.srt")).isDir());
    QVERIFY(!QFile::exists(Path("elsewhere.srt")));

    // The fields end on the last file in the file system's own order.
    const std::string folder = velorin::FolderPart(Path("a.srt").toStdString());
    // The order in which a folder lists its files is not fixed, so the expected last file is asked
    // from the same listing the batch uses and not written here as a name.
    const std::string last = velorin::ListSubtitles(folder).back();
    QCOMPARE(Src()->text(), QString::fromStdString(last));
    QCOMPARE(Save()->text(), QString::fromStdString(velorin::DefaultTargetPath(last)));
  }

  void convertAllOfAnEmptyFolderFinishesAtOnce() {
    // The file does not exist, but its folder does, and the folder is all the batch takes from the
    // field. Nothing to convert is a plain completion, not a warning or an error.
    Src()->setText(Path("gone.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log,
             QStringList{"completion Covert All Is Finish\nConverted: 0 of 0 files"});
    QCOMPARE(Src()->text(), Path("gone.srt"));
  }

  void longBatchShowsProgress() {
    // Seven files are above TForm1::kProgressThreshold. The count starts with "done 0" before the
    // first file is finished and goes up by one to 7, and the display closes before the completion
    // box opens.
    for (int i = 0; i < 7; ++i) WriteFile(Path(QString("f%1.srt").arg(i)), Subtitle(kPersian));
    Src()->setText(Path("f0.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log,
             (QStringList{"progress of 7", "done 0", "done 1", "done 2", "done 3", "done 4",
                          "done 5", "done 6", "done 7", "progress closed",
                          "completion Covert All Is Finish\nConverted: 7 of 7 files"}));
  }

  void shortBatchShowsNoProgress() {
    // Exactly the threshold still shows no progress; it takes one file more. The expected text
    // says 5, so it has to change together with the constant.
    for (int i = 0; i < velorin::TForm1::kProgressThreshold; ++i) {
      WriteFile(Path(QString("f%1.srt").arg(i)), Subtitle(kPersian));
    }
    Src()->setText(Path("f0.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log,
             QStringList{"completion Covert All Is Finish\nConverted: 5 of 5 files"});
  }

  void convertAllWithoutFolderShowsError_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("folder missing") << "/nonexistent-velorin-folder/a.srt";
    // A bare file name has no folder part, and the window reports that as an error and does not
    // fall back on the current folder.
    QTest::newRow("no folder part") << "a.srt";
    QTest::newRow("empty field") << "";
  }

  void convertAllWithoutFolderShowsError() {
    QFETCH(QString, source);
    Src()->setText(source);
    Click("butConveretAll");
    QCOMPARE(prompter_.log.size(), 1);
    if (source.isEmpty()) {
      QCOMPARE(prompter_.log[0], QString("notice Choose a subtitle first"));
    } else {
      QVERIFY2(prompter_.log[0].startsWith("error "), qPrintable(prompter_.log[0]));
      QVERIFY2(prompter_.log[0].size() > 6, "the error box needs the failure's message");
    }
    QCOMPARE(Src()->text(), source);
  }

  // A failing file early, a converted file with a cue left out and a converted file: the batch
  // goes on past the failure, converts the rest, and its one box names every one of them.
  void convertAllGoesOnAndSummarisesEveryFile() {
    const QByteArray broken = "\xEF\xBB\xBF\xFF";
    // The file is the three bytes of the mark and then \xFF, which cannot occur in UTF-8, so the
    // message gives byte 3, counted from 0.
    WriteFile(Path("0-broken.srt"), broken);
    // The hour has one digit where two are expected, so this timing line is not recognised and its
    // cue is left out. The first cue is whole, and the file still counts as converted.
    WriteFile(Path("1-cue.srt"), Subtitle(kPersian) + "2\r\n0:00:03,000 --> 0:00:04,000\r\n" +
                                     kPersian.toUtf8() + "\r\n\r\n");
    WriteFile(Path("2-plain.srt"), Subtitle(kPersian));
    WriteFile(Path("3-readonly.srt"), Subtitle(kPersian));
    QVERIFY(QFile::setPermissions(Path("3-readonly.srt"), QFile::ReadOwner));
    Src()->setText(Path("2-plain.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log.size(), 1);
    const QString box = prompter_.log[0];
    // Of the four files, 1-cue.srt and 2-plain.srt are converted; 0-broken.srt cannot be read and
    // 3-readonly.srt cannot be written. The names sort the failures to both ends, though the
    // result must not depend on the order.
    QVERIFY2(box.startsWith("warning Covert All Is Finish\nConverted: 2 of 4 files\n"),
             qPrintable(box));
    QVERIFY2(box.contains("\nConverted with cues left out (expected timing lines such as "
                          "\"00:00:01,000 --> 00:00:04,000\"): 1\n  • \"" +
                          Path("1-cue.srt") +
                          "\": 1 line(s) with \"-->\" not recognised as timing lines"),
             qPrintable(box));
    QVERIFY2(box.contains("\nFailed: 2\n"), qPrintable(box));
    QVERIFY2(box.contains("\n  • Cannot read file \"" + Path("0-broken.srt") +
                          "\". The text is not valid UTF-8 (invalid byte sequence at byte 3)"),
             qPrintable(box));
    // The file layer refuses a read-only target, even to root.
    QVERIFY2(box.contains("\n  • Cannot write \"" + Path("3-readonly.srt") +
                          "\": the file is read-only"),
             qPrintable(box));
    QVERIFY(!box.contains("Left alone"));
    QCOMPARE(ReadFile(Path("0-broken.srt")), broken);
    QVERIFY(IsUtf16Output(ReadFile(Path("1-cue.srt"))));
    QVERIFY(IsUtf16Output(ReadFile(Path("2-plain.srt"))));
  }

  void droppingASubtitleOpensIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("srt") << "a.srt.b.srt" << true;
    QTest::newRow("upper case") << "FILM.SRT" << true;
    QTest::newRow("ass") << "film.ass" << true;
    QTest::newRow("ssa, upper case") << "FILM.SSA" << true;
    QTest::newRow("vtt") << "film.Vtt" << true;
    // The letters are there but not the full stop, so "filmvtt" has no extension at all.
    QTest::newRow("name only ends in vtt") << "filmvtt" << false;
    QTest::newRow("other file") << "notes.txt" << false;
    QTest::newRow("folder named .srt") << "x.srt" << false;
  }

  // A file that is not a subtitle is taken, refused with a word, and opens nothing.

  void droppingASubtitleOpensIt() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    if (name == "x.srt") {
      QVERIFY(QDir(dir_->path()).mkdir(name));
    } else {
      WriteFile(Path(name), Subtitle(kPersian));
    }
    // A text that is no path, so that a refused drop can be told apart from one that cleared the
    // fields or filled them.
    Src()->setText("before");
    Save()->setText("before");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Path(name))});

    // The events are built here and not through Drop() because their acceptance is checked. Both
    // are accepted even for a file that is then refused; the refusal comes as a warning box.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_.get(), &drop);

    const QString path = Path(name);
    QCOMPARE(Src()->text(), accepted ? path : QString("before"));
    QCOMPARE(Save()->text(),
             accepted ? QString::fromStdString(velorin::DefaultTargetPath(path.toStdString()))
                      : QString("before"));
    QCOMPARE(drop.isAccepted(), true);
    if (accepted) {
      QVERIFY(prompter_.log.isEmpty());
    } else {
      QCOMPARE(prompter_.log, QStringList{"warning \"" + path +
                                          "\" is not a subtitle file; only .srt, .ass, .ssa, "
                                          ".vtt files can be opened."});
    }
  }

  // "Options…" and its status line sit in the free space: no described control is covered and
  // everything stays inside the 522 x 150 window.
  void optionsControlsUseTheFreeSpace() {
    auto* button = Control<QPushButton>("butOptions");
    auto* summary = Control<QLabel>("lblOptions");
    QCOMPARE(button->geometry(), QRect(200, 70, 75, 25));
    QCOMPARE(button->text(), QString::fromUtf16(u"Options\u2026"));
    QCOMPARE(summary->geometry(), QRect(8, 100, 282, 44));
    for (const char* name : {"ButOpen", "EdtSrt", "EdtSave", "ButConvert", "ButSave", "chkReverse",
                             "chkDelSub", "butConveretAll", "chkJustReverse"}) {
      // The texts of the controls are not looked at, only their rectangles, so a control that is
      // moved or enlarged over one of these nine fails with its name.
      const QRect described = Control<QWidget>(name)->geometry();
      QVERIFY2(!described.intersects(button->geometry()), name);
      QVERIFY2(!described.intersects(summary->geometry()), name);
    }
    // The label reaches furthest down, to 100 + 44 = 144, and the button ends at 70 + 25 = 95, so
    // both lie above 150.
    const QRect client(0, 0, 522, 150);
    QVERIFY(client.contains(button->geometry()));
    QVERIFY(client.contains(summary->geometry()));
  }

  // The status line says what a conversion writes, following the check boxes.
  void summaryFollowsTheMode() {
    auto* summary = Control<QLabel>("lblOptions");
    const QString full = QString::fromUtf16(
        u"Writes UTF-16 LE\nfile's letters, Arabic-Indic digits, lam-alef apart");
    QCOMPARE(summary->text(), full);
    // The line follows each click at once. Reverse only has no second line, as it writes the
    // letters as they are; with both boxes clear the mode is shaping only.
    Control<QCheckBox>("chkJustReverse")->setChecked(true);
    QCOMPARE(summary->text(), QString("Writes Windows-1256, text reversed only"));
    Control<QCheckBox>("chkJustReverse")->setChecked(false);
    Control<QCheckBox>("chkReverse")->setChecked(false);
    QCOMPARE(summary->text(),
             QString("Writes UTF-16 LE, shaping only\nfile's letters, Arabic-Indic digits, "
                     "lam-alef apart"));
    Control<QCheckBox>("chkReverse")->setChecked(true);
    QCOMPARE(summary->text(), full);
  }

  // Confirmed options reach every conversion, show in the status line and come back in the next
  // run of the window.
  void optionsAreUsedAndRemembered() {
    const velorin::ConvertOptions chosen{.encoding = velorin::UnicodeEncoding::kUtf8,
                                         .reverseOnlyWindows1256 = false,
                                         .letters = velorin::LetterStyle::kArabic,
                                         .digits = velorin::DigitStyle::kPersian,
                                         .lamAlef = velorin::LamAlefStyle::kLigature};
    const QString summary =
        QString::fromUtf16(u"Writes UTF-8\nArabic letters, Persian digits, lam-alef joined");
    prompter_.optionAnswers = {chosen};
    Click("butOptions");
    QCOMPARE(prompter_.log.size(), 1);
    // The entry holds the options from before the answer, here the defaults; the label in the next
    // check already shows the chosen ones.
    QVERIFY(prompter_.log[0].startsWith("options Writes UTF-16 LE\n"));
    QCOMPARE(Control<QLabel>("lblOptions")->text(), summary);

    // "سلام 12": shaped only, lam-alef joined, Persian digits, UTF-8 without a mark.
    const QString expected = QString::fromUtf16(u"\uFEB3\uFEFC\uFEE1 \u06F1\u06F2");
    const auto convert = [&] {
      WriteFile(Path("film.srt"), Subtitle(QString::fromUtf16(u"\u0633\u0644\u0627\u0645 12")));
      Src()->setText(Path("film.srt"));
      Save()->setText(Path("out.srt"));
      // The mode is not stored, so a new window starts with this box ticked again. Clearing it
      // inside the lambda makes both calls convert in the same mode.
      Control<QCheckBox>("chkReverse")->setChecked(false);
      Click("ButConvert");
      return QString::fromUtf8(ReadFile(Path("out.srt")));
    };
    QCOMPARE(convert(), "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + expected + "\r\n\r\n");

    // Reverse only now writes UTF-8 too.
    Control<QCheckBox>("chkJustReverse")->setChecked(true);
    QCOMPARE(Control<QLabel>("lblOptions")->text(), QString("Writes UTF-8, text reversed only"));

    // The new window is built before the assignment destroys the old one, so the options must have
    // been stored when they were confirmed; saving them on closing would come too late for this
    // check.
    form_ = std::make_unique<velorin::TForm1>(prompter_);
    QCOMPARE(Control<QLabel>("lblOptions")->text(), summary);
    QVERIFY(!Control<QCheckBox>("chkJustReverse")->isChecked());  // the mode is not remembered
    QCOMPARE(convert(), "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + expected + "\r\n\r\n");
    QVERIFY(QFile::exists(velorin::OptionSettings().fileName()));
  }

  // "Include subfolders", chosen in the options, makes "Convert All Path" take the folders
  // below at any depth (never a linked one), and is remembered.
  void convertAllIncludesSubfoldersWhenChosen() {
    QVERIFY(QDir().mkpath(Path("sub/deep")));
    const QByteArray original = Subtitle(QString::fromUtf16(u"\u0633\u0644\u0627\u0645"));
    // The last path leads through the link made below to a file in another folder, which the batch
    // must not reach.
    const QStringList files{"a.srt", "sub/b.srt", "sub/deep/c.srt", "sub/linked/d.srt"};
    const QTemporaryDir elsewhere;  // only reached through a link
    QVERIFY(QFile::link(elsewhere.path(), Path("sub/linked")));
    // Puts the same text back into each file and removes its backup, so that each run starts
    // alike, then returns the files whose bytes changed. A file that is missing afterwards would
    // count as changed.
    const auto convertAll = [&] {
      for (const QString& file : files) {
        QFile::remove(Path(file));
        QFile::remove(Path(file + ".bak"));
        WriteFile(Path(file), original);
      }
      Src()->setText(Path("a.srt"));
      prompter_.log.clear();
      Click("butConveretAll");
      QStringList converted;
      for (const QString& file : files) {
        if (ReadFile(Path(file)) != original) converted << file;
      }
      return converted;
    };
    // Without the choice only the file at the top is converted, although the folders below hold
    // subtitles too.
    QCOMPARE(convertAll(), QStringList{"a.srt"});

    prompter_.optionAnswers = {velorin::ConvertOptions{}};
    prompter_.folderAnswers = {velorin::FolderChoice{true}};
    Click("butOptions");
    const QStringList below{"a.srt", "sub/b.srt", "sub/deep/c.srt"};
    QCOMPARE(convertAll(), below);
    QVERIFY2(prompter_.log.join('\n').contains("symbolic link to a folder"),
             qPrintable(prompter_.log.join('\n')));

    form_ = std::make_unique<velorin::TForm1>(prompter_);
    QCOMPARE(convertAll(), below);

    // Built directly, as the prompter in this test answers for the dialog and would not show
    // whether the box in it really carries the choice.
    velorin::OptionsDialog dialog(velorin::ConvertOptions{}, form_.get(),
                                  velorin::FolderChoice{true});
    auto* subfolders = dialog.findChild<QCheckBox*>("chkSubfolders");
    QVERIFY(subfolders && subfolders->isChecked());
    QVERIFY(dialog.IncludeSubfolders());
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults)->click();
    QVERIFY(!dialog.IncludeSubfolders());
  }

  // The Options dialog's languages and "keep the original" choices are what "Convert All Path"
  // does, remembered for the next window; its end box counts the files in another language and
  // names each result written beside its original.
  void convertAllFollowsTheLanguagesAndBesideChoices() {
    const QByteArray persian = Subtitle(QString::fromUtf16(u"\u0633\u0644\u0627\u0645"));
    WriteFile(Path("Movie.fa.srt"), persian);
    // Both files hold the same Persian text, so only the language code in the name can make the
    // difference.
    WriteFile(Path("Movie.en.srt"), persian);  // the name says English
    prompter_.optionAnswers = {velorin::ConvertOptions{}};
    // The three values stand for subfolders, all languages and writing beside the original: here
    // only the last is on.
    prompter_.folderAnswers = {velorin::FolderChoice{false, false, true}};
    Click("butOptions");

    form_ = std::make_unique<velorin::TForm1>(prompter_);
    prompter_.log.clear();
    Src()->setText(Path("Movie.fa.srt"));
    Click("butConveretAll");
    QCOMPARE(ReadFile(Path("Movie.fa.srt")), persian);
    QCOMPARE(ReadFile(Path("Movie.en.srt")), persian);
    // The result's name gets "tv" before the language code, giving Movie.tv.fa.srt. Since the
    // original is not replaced, no backup is made either.
    QVERIFY(IsUtf16Output(ReadFile(Path("Movie.tv.fa.srt"))));
    QVERIFY(!QFile::exists(Path("Movie.tv.en.srt")));
    QVERIFY(!QFile::exists(Path("Movie.fa.srt.bak")));
    const QString box = prompter_.log.join('\n');
    QVERIFY2(box.contains("Converted: 1 of 2 files"), qPrintable(box));
    QVERIFY2(box.contains("Left alone: 1\nOf these, in another language: 1"), qPrintable(box));
    QVERIFY2(
        box.contains("the results were written beside them:\n  \u2022 " + Path("Movie.tv.fa.srt")),
        qPrintable(box));

    prompter_.optionAnswers = {velorin::ConvertOptions{}};
    // All languages are now taken and files are replaced in place, so Movie.en.srt, left alone in
    // the first run, is converted under its own name.
    prompter_.folderAnswers = {velorin::FolderChoice{false, true, false}};
    Click("butOptions");
    {
      QSettings settings = velorin::OptionSettings();
      QVERIFY(velorin::LoadFolderChoice(settings).allLanguages);
    }
    Click("butConveretAll");
    QVERIFY(IsUtf16Output(ReadFile(Path("Movie.en.srt"))));  // every language, in place

    velorin::OptionsDialog dialog(velorin::ConvertOptions{}, form_.get(),
                                  velorin::FolderChoice{false, true, true});
    QCOMPARE(dialog.findChild<QComboBox*>("cmbLanguages")->currentIndex(), 1);
    QVERIFY(dialog.findChild<QCheckBox*>("chkBeside")->isChecked());
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults)->click();
    QVERIFY(!dialog.Folder().allLanguages && !dialog.Folder().beside);
  }

  void cancellingTheOptionsChangesNothing() {
    Click("butOptions");
    QCOMPARE(prompter_.log.size(), 1);
    QVERIFY(prompter_.log[0].startsWith("options "));
    QVERIFY(Control<QLabel>("lblOptions")->text().startsWith("Writes UTF-16 LE\nfile's letters"));
    // An empty store shows that a cancel saves nothing, not even the defaults.
    QVERIFY(velorin::OptionSettings().allKeys().isEmpty());
  }

  // Options that cannot be stored still apply; the error box says why they are not remembered.
  void unwritableSettingsShowAnError() {
    const QString file = velorin::OptionSettings().fileName();
    QFile::remove(file);
    // A folder of that name makes writing the file fail whatever rights the user running the tests
    // has; a read-only file would not stop root.
    QVERIFY(QDir().mkpath(file));  // a folder where the settings file should be
    prompter_.optionAnswers = {{.digits = velorin::DigitStyle::kKeep}};
    Click("butOptions");
    // Removed before the checks, because a failing check leaves the test at once and the folder
    // would then be in the way of the tests after it.
    QVERIFY(QDir(file).removeRecursively());
    QCOMPARE(prompter_.log.size(), 2);
    QCOMPARE(prompter_.log[1], "error Cannot save the options in \"" + file + "\".");
    QVERIFY(Control<QLabel>("lblOptions")->text().contains("digits as typed"));
  }

  // Unknown stored values fall back to the defaults; known ones are taken.
  void storedOptionsAreReadLeniently() {
    {
      QSettings settings = velorin::OptionSettings();
      settings.setValue("options/encoding", "latin1");
      settings.setValue("options/digits", "keep");
      // A number where a name is expected must be ignored in the same way as the unknown name
      // above, and one bad value must not spoil the others: "keep" still takes effect.
      settings.setValue("options/lamAlef", 7);
    }
    // Options are read when a window is built, so the one made in init() would not show the values
    // just stored.
    form_ = std::make_unique<velorin::TForm1>(prompter_);
    QCOMPARE(Control<QLabel>("lblOptions")->text(),
             QString("Writes UTF-16 LE\nfile's letters, digits as typed, lam-alef apart"));
  }

  // The real options dialog shows the given choices, gives back the chosen ones with the mode
  // untouched, and restores the defaults on request.
  void realOptionsDialog() {
    const velorin::ConvertOptions current{.chkReverse = false,
                                          .chkJustReverse = true,
                                          .encoding = velorin::UnicodeEncoding::kUtf8Bom,
                                          .reverseOnlyWindows1256 = false,
                                          .digits = velorin::DigitStyle::kKeep};
    velorin::OptionsDialog dialog(current, form_.get());
    auto* encoding = dialog.findChild<QComboBox*>("cmbEncoding");
    auto* windows1256 = dialog.findChild<QCheckBox*>("chkReverseOnly1256");
    auto* letters = dialog.findChild<QComboBox*>("cmbLetters");
    auto* digits = dialog.findChild<QComboBox*>("cmbDigits");
    auto* lamAlef = dialog.findChild<QComboBox*>("cmbLamAlef");
    QVERIFY(encoding && windows1256 && letters && digits && lamAlef);
    QCOMPARE(encoding->currentIndex(), 1);
    QVERIFY(!windows1256->isChecked());
    QCOMPARE(digits->currentIndex(), 2);
    QCOMPARE(encoding->count(), 3);  // no Windows-1256 for full reversal and shaping only
    QCOMPARE(letters->count(), 3);   // as the file shows, Persian, Arabic
    QCOMPARE(digits->count(), 3);
    QCOMPARE(lamAlef->count(), 2);

    letters->setCurrentIndex(2);
    lamAlef->setCurrentIndex(1);
    // The dialog has no controls for the mode, so Chosen() gets the current options and carries
    // chkReverse and chkJustReverse over from them. Index 2 of the letters is Arabic and index 1
    // of lam-alef the joined form.
    velorin::ConvertOptions chosen = dialog.Chosen(current);
    QVERIFY(!chosen.chkReverse && chosen.chkJustReverse);
    QCOMPARE(chosen.encoding, velorin::UnicodeEncoding::kUtf8Bom);
    QVERIFY(!chosen.reverseOnlyWindows1256);
    QCOMPARE(chosen.letters, velorin::LetterStyle::kArabic);
    QCOMPARE(chosen.digits, velorin::DigitStyle::kKeep);
    QCOMPARE(chosen.lamAlef, velorin::LamAlefStyle::kLigature);

    // Restoring the defaults changes only what the dialog shows: the mode still comes from
    // `current`, so chkJustReverse stays set although it is off by default.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults)->click();
    chosen = dialog.Chosen(current);
    const velorin::ConvertOptions defaults;
    QCOMPARE(chosen.encoding, defaults.encoding);
    QCOMPARE(chosen.reverseOnlyWindows1256, defaults.reverseOnlyWindows1256);
    QCOMPARE(chosen.letters, defaults.letters);
    QCOMPARE(chosen.digits, defaults.digits);
    QCOMPARE(chosen.lamAlef, defaults.lamAlef);
    QVERIFY(chosen.chkJustReverse);
  }

  // The real progress dialog: modal, counting, not dismissable, gone with its owner.
  void realProgressDialog() {
    velorin::QtPrompter real;
    form_->show();
    auto progress = real.StartProgress(form_.get(), 7);
    auto* dialog = form_->findChild<QDialog*>("BatchProgress");
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    progress->SetDone(3);
    QVERIFY(dialog->findChild<QLabel*>()->text().contains("3 / 7"));
    // reject() is what the Escape key leads to, and close() stands for the window's close button.
    // Both must leave the dialog open, so that it goes only when the batch ends.
    dialog->reject();
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    // Destroying the progress object must delete the dialog at once: no events are processed
    // before the next line looks for it.
    progress.reset();
    QVERIFY(form_->findChild<QDialog*>("BatchProgress") == nullptr);
  }

  // Each screen chosen writes what the command line writes for it (--for), the check boxes
  // being the TV's alone; the choice comes back in the next run of the window.
  void targetChoiceWritesTheCommandLinesBytes_data() {
    QTest::addColumn<QString>("target");
    // The rows come from the table of names itself, so a target added there is tested without a
    // change here, provided the window lists it under the same name.
    for (const auto& entry : velorin::kTargetNames) {
      QTest::newRow(entry.name.data())
          << QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
    }
  }
  void targetChoiceWritesTheCommandLinesBytes() {
    QFETCH(QString, target);
    WriteFile(Path("film.srt"), Subtitle(kDialogue));
    prompter_.openAnswers = {Path("film.srt")};
    Click("ButOpen");
    Save()->setText(Path("out.srt"));
    auto* choice = Control<QComboBox>("cmbTarget");
    choice->setCurrentIndex(choice->findData(target));
    Click("ButConvert");
    if (target == "plain") {  // ordinary text already is plain: said, and nothing written
      QCOMPARE(prompter_.log.last(), "notice \"" + Path("film.srt") + "\" already is plain text");
      QVERIFY(!QFile::exists(Path("out.srt")));
    } else {
      QCOMPARE(prompter_.log.last(), kFinishedPersian);
      // Only the target is named, the rest keeping its defaults, as with a command line that gives
      // nothing else. The window's result must match these bytes exactly.
      velorin::OptionNames names;
      names.target = target.toStdString();
      const std::string expected = velorin::ConvertSubtitleBytes(
          Subtitle(kDialogue).toStdString(), velorin::OptionsNamed(names), "film.srt");
      QCOMPARE(ReadFile(Path("out.srt")), QByteArray::fromStdString(expected));
    }
    // For the other targets the two mode boxes are disabled, and the new window below must set
    // that again from the remembered choice.
    const bool tv = target == "tv";
    QCOMPARE(Control<QCheckBox>("chkReverse")->isEnabled(), tv);
    QCOMPARE(Control<QCheckBox>("chkJustReverse")->isEnabled(), tv);
    QCOMPARE(Control<QLabel>("lblOptions")->text().startsWith("Writes UTF-16 LE\n"), tv);

    form_ = std::make_unique<velorin::TForm1>(prompter_);
    QCOMPARE(Control<QComboBox>("cmbTarget")->currentData().toString(), target);
    QCOMPARE(Control<QCheckBox>("chkReverse")->isEnabled(), tv);
  }

  // Opening a file says what it holds, whatever it was made for; each choice says what it fits.
  void openingSaysWhatTheFileHolds_data() {
    QTest::addColumn<QString>("madeFor");  // the target the file was written for; empty: English
    QTest::addColumn<QString>("sentence");
    QTest::newRow("plain") << "plain"
                           << "This file holds plain text, as editors write it.";
    QTest::newRow("tv") << "tv"
                        << "This file is made for TVs without Persian support.";
    QTest::newRow("player") << "player"
                            << "This file is made for players: its lines carry direction marks.";
    QTest::newRow("traditional")
        << "traditional"
        << "This file is written the traditional way, for players without direction marks.";
    QTest::newRow("English") << ""
                             << "This file holds no Persian or Arabic text.";
  }
  void openingSaysWhatTheFileHolds() {
    QFETCH(QString, madeFor);
    QFETCH(QString, sentence);
    QByteArray bytes = Subtitle("- Where were you?\r\n- At home.");
    if (!madeFor.isEmpty()) {
      velorin::OptionNames names;
      names.target = madeFor.toStdString();
      // The same dialogue is written for the target in the row, so the sentences differ only
      // through the form of the file. For the TV row, opening also brings the offer to turn the
      // file back; with no answer queued it stays as it is, and the label still describes it.
      bytes = QByteArray::fromStdString(velorin::ConvertSubtitleBytes(
          Subtitle(kDialogue).toStdString(), velorin::OptionsNamed(names), "film.srt"));
    }
    WriteFile(Path("film.srt"), bytes);
    auto* kind = Control<QLabel>("lblKind");
    // Empty before a file is opened, which shows that the sentence below comes from opening it.
    QVERIFY(kind->text().isEmpty());
    prompter_.openAnswers = {Path("film.srt")};
    Click("ButOpen");
    QCOMPARE(kind->text(), sentence);
    QVERIFY(!Control<QComboBox>("cmbTarget")->itemData(0, Qt::ToolTipRole).toString().isEmpty());
  }
};

// The macro's main() creates the application object before a test runs, as widgets need one. The
// class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included below, after the class.
QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
