// The window, driven as a person would, with a stand-in Prompter answering its dialogs and
// recording its boxes.

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "velorin/app/batch.h"
#include "velorin/app/paths.h"
#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"

namespace {

using velorin::MessageKind;

// Answers dialogs from queues (an empty queue cancels) and logs everything shown, in order.
class FakePrompter final : public velorin::Prompter {
 public:
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  std::deque<bool> askAnswers;  // an empty queue answers No, the default
  QStringList log;

  void Reset() {
    openAnswers.clear();
    saveAnswers.clear();
    askAnswers.clear();
    log.clear();
  }

  std::optional<QString> OpenFile(QWidget*, const QString& filter) override {
    log << "open " + filter;
    return Next(openAnswers);
  }
  std::optional<QString> SaveFile(QWidget*, const QString& filter) override {
    log << "save " + filter;
    return Next(saveAnswers);
  }
  void Message(QWidget*, MessageKind kind, const QString& text) override {
    log << (kind == MessageKind::kNotice    ? "notice "
            : kind == MessageKind::kWarning ? "warning "
                                            : "completion ") +
               text;
  }
  bool Ask(QWidget*, const QString& text) override {
    log << "ask " + text;
    if (askAnswers.empty()) return false;
    const bool answer = askAnswers.front();
    askAnswers.pop_front();
    return answer;
  }
  void Error(QWidget*, const QString& text) override { log << "error " + text; }
  std::unique_ptr<velorin::BatchProgress> StartProgress(QWidget*, int total) override {
    log << QString("progress of %1").arg(total);
    return std::make_unique<Progress>(log);
  }

 private:
  class Progress final : public velorin::BatchProgress {
   public:
    explicit Progress(QStringList& log) : log_(log) {}
    ~Progress() override { log_ << "progress closed"; }
    void SetDone(int done) override { log_ << QString("done %1").arg(done); }

   private:
    QStringList& log_;
  };

  static std::optional<QString> Next(std::deque<QString>& answers) {
    if (answers.empty()) return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// "سلام دنیا": plain Persian, so that every conversion mode changes it.
const QString kPersian = QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627");

QByteArray Subtitle(const QString& text) {
  return "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:02,000\r\n" +
         text.toUtf8() + "\r\n\r\n";
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

bool IsUtf16Output(const QByteArray& bytes) {
  return bytes.startsWith("\xFF\xFE");
}

QString DecodeUtf16(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                            (bytes.size() - 2) / 2);
}

}  // namespace

class TForm1Test : public QObject {
  Q_OBJECT

 private:
  FakePrompter prompter_;
  std::unique_ptr<velorin::TForm1> form_;
  std::unique_ptr<QTemporaryDir> dir_;

  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  QLineEdit* Src() { return Control<QLineEdit>("EdtSrt"); }
  QLineEdit* Save() { return Control<QLineEdit>("EdtSave"); }
  void Click(const char* button) { Control<QPushButton>(button)->click(); }
  QString Path(const QString& name) const { return dir_->filePath(name); }

 private slots:
  void init() {
    prompter_.Reset();
    form_ = std::make_unique<velorin::TForm1>(prompter_);
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  void cleanup() {
    form_.reset();
    dir_.reset();
  }

  void window() {
    // Title, checked code point by code point: yeh U+064A throughout, keheh U+06A9.
    const QString persian = QString::fromUtf16(
        u"\u062A\u0628\u062F\u064A\u0644 \u0632\u064A\u0631\u0646\u0648\u064A\u0633 "
        u"\u0641\u0627\u0631\u0633\u064A \u062F\u0631 \u0628\u0639\u0636\u064A \u0627\u0632 "
        u"\u062F\u0633\u062A\u06AF\u0627\u0647 \u0647\u0627(\u064A\u0648\u0646\u064A\u06A9\u062F)");
    QCOMPARE(form_->windowTitle(), "   " + persian + "velorin.example.org --- v1.2   ");
    QVERIFY(prompter_.log.isEmpty());  // the warm-up at creation succeeded quietly

    QCOMPARE(form_->minimumSize(), QSize(522, 150));
    QCOMPARE(form_->maximumSize(), QSize(522, 150));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(form_->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(form_->font().family(), QString("Tahoma"));
    QCOMPARE(form_->font().pixelSize(), 12);
    QCOMPARE(form_->font().weight(), QFont::Normal);

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const QPoint centre = form_->screen()->availableGeometry().center();
    QVERIFY2((form_->frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QString("window centre %1,%2")
                            .arg(form_->frameGeometry().center().x())
                            .arg(form_->frameGeometry().center().y())));
  }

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
    QCOMPARE(QString(control->metaObject()->className()), className);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->layoutDirection(), direction);
    QVERIFY(control->isEnabled());
    if (auto* edit = qobject_cast<QLineEdit*>(control)) QCOMPARE(edit->text(), caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text(), caption);
      if (checked >= 0) QCOMPARE(button->isChecked(), checked == 1);
    }
  }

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
    QTest::newRow("extension also earlier") << "/subs/a.srt.b.srt"
                                            << "/subs/a.b.srt.srt";
  }

  void openFillsBothFields() {
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    prompter_.openAnswers = {chosen};
    Click("ButOpen");
    QCOMPARE(prompter_.log, QStringList{"open Subtitles(*.srt)"});
    QCOMPARE(Src()->text(), chosen);
    QCOMPARE(Save()->text(), target);
  }

  void saveTakesPathAsTyped() {
    Src()->setText("/subs/film.srt");
    prompter_.saveAnswers = {"/elsewhere/converted"};
    Click("ButSave");
    QCOMPARE(prompter_.log, QStringList{"save Subtitles(*.srt)"});
    QCOMPARE(Src()->text(), QString("/subs/film.srt"));
    QCOMPARE(Save()->text(), QString("/elsewhere/converted"));
  }

  void cancellingEitherDialogChangesNothing() {
    Src()->setText("/subs/source.srt");
    Save()->setText("/subs/target.srt");
    Click("ButOpen");
    Click("ButSave");
    QCOMPARE(prompter_.log, (QStringList{"open Subtitles(*.srt)", "save Subtitles(*.srt)"}));
    QCOMPARE(Src()->text(), QString("/subs/source.srt"));
    QCOMPARE(Save()->text(), QString("/subs/target.srt"));
  }

  void convertInPlace() {
    const QString film = Path("film.srt");
    WriteFile(film, Subtitle(kPersian));
    prompter_.openAnswers = {film};
    Click("ButOpen");
    Click("ButConvert");
    QCOMPARE(prompter_.log, (QStringList{"open Subtitles(*.srt)", "completion Covert Is Finish"}));
    const QByteArray out = ReadFile(film);
    QVERIFY(IsUtf16Output(out));
    const QString text = DecodeUtf16(out);
    QVERIFY2(text.startsWith("1\r\n00:00:01,000 --> 00:00:02,000\r\n"), qPrintable(text));
    QVERIFY2(!text.contains(kPersian), qPrintable(text));  // shaped and reordered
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
    QCOMPARE(prompter_.log, QStringList{"completion Covert Is Finish"});
    const QByteArray out = ReadFile(Path("out.srt"));
    QCOMPARE(IsUtf16Output(out), utf16);
    const QString text = utf16 ? DecodeUtf16(out) : QString::fromLatin1(out);
    QVERIFY2(text.contains("\r\n" + line + "\r\n"), qPrintable(text));
  }

  void missingSourceShowsNoticeThenCompletion_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("no such file") << "absent.srt";
    QTest::newRow("empty field") << "";
    QTest::newRow("a folder") << "folder.srt";
  }

  void missingSourceShowsNoticeThenCompletion() {
    QFETCH(QString, source);
    QVERIFY(QDir(dir_->path()).mkdir("folder.srt"));
    Src()->setText(source.isEmpty() ? source : Path(source));
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log,
             (QStringList{"notice subtitle is not exist", "completion Covert Is Finish"}));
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
    QVERIFY2(prompter_.log[0].size() > 6, "the error box needs the failure's message");
    if (!target.isEmpty())
      QVERIFY2(prompter_.log[0].contains("out.srt"), qPrintable(prompter_.log[0]));
    QCOMPARE(ReadFile(film), Subtitle(kPersian));

    prompter_.log.clear();
    Save()->setText(Path("out.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log, QStringList{"completion Covert Is Finish"});
    QVERIFY(IsUtf16Output(ReadFile(Path("out.srt"))));
  }

  void delSubChangesNothing() {
    const QString film = Path("film.srt");
    WriteFile(film, Subtitle(kPersian));
    Src()->setText(film);
    Save()->setText(Path("plain.srt"));
    Click("ButConvert");
    Control<QCheckBox>("chkDelSub")->setChecked(true);
    Save()->setText(Path("ticked.srt"));
    Click("ButConvert");
    QCOMPARE(prompter_.log,
             (QStringList{"completion Covert Is Finish", "completion Covert Is Finish"}));
    QCOMPARE(ReadFile(film), Subtitle(kPersian));
    QCOMPARE(ReadFile(Path("ticked.srt")), ReadFile(Path("plain.srt")));
  }

  void convertAllConvertsTheFolderOnly() {
    QDir dir(dir_->path());
    QVERIFY(dir.mkdir("sub"));
    QVERIFY(dir.mkdir("x.srt"));
    for (const char* name : {"a.srt", "B.SRT", "notes.txt", "sub/c.srt"}) {
      WriteFile(Path(name), Subtitle(kPersian));
    }
    Src()->setText(Path("a.srt"));
    Save()->setText(Path("elsewhere.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log, QStringList{"completion Covert All Is Finish"});
    QVERIFY(IsUtf16Output(ReadFile(Path("a.srt"))));
    QVERIFY(IsUtf16Output(ReadFile(Path("B.SRT"))));
    QCOMPARE(ReadFile(Path("notes.txt")), Subtitle(kPersian));
    QCOMPARE(ReadFile(Path("sub/c.srt")), Subtitle(kPersian));
    QVERIFY(QFileInfo(Path("x.srt")).isDir());
    QVERIFY(!QFile::exists(Path("elsewhere.srt")));

    // The fields end on the last file in the file system's own order.
    const std::string folder = velorin::FolderPart(Path("a.srt").toStdString());
    const std::string last = velorin::ListSubtitles(folder).back();
    QCOMPARE(Src()->text(), QString::fromStdString(last));
    QCOMPARE(Save()->text(), QString::fromStdString(velorin::DefaultTargetPath(last)));
  }

  void convertAllOfAnEmptyFolderFinishesAtOnce() {
    Src()->setText(Path("gone.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log, QStringList{"completion Covert All Is Finish"});
    QCOMPARE(Src()->text(), Path("gone.srt"));
  }

  void longBatchShowsProgress() {
    for (int i = 0; i < 7; ++i) WriteFile(Path(QString("f%1.srt").arg(i)), Subtitle(kPersian));
    Src()->setText(Path("f0.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log, (QStringList{"progress of 7", "done 0", "done 1", "done 2", "done 3",
                                         "done 4", "done 5", "done 6", "done 7", "progress closed",
                                         "completion Covert All Is Finish"}));
  }

  void shortBatchShowsNoProgress() {
    for (int i = 0; i < velorin::TForm1::kProgressThreshold; ++i) {
      WriteFile(Path(QString("f%1.srt").arg(i)), Subtitle(kPersian));
    }
    Src()->setText(Path("f0.srt"));
    Click("butConveretAll");
    QCOMPARE(prompter_.log, QStringList{"completion Covert All Is Finish"});
  }

  void convertAllWithoutFolderShowsError_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("folder missing") << "/nonexistent-velorin-folder/a.srt";
    QTest::newRow("no folder part") << "a.srt";
    QTest::newRow("empty field") << "";
  }

  void convertAllWithoutFolderShowsError() {
    QFETCH(QString, source);
    Src()->setText(source);
    Click("butConveretAll");
    QCOMPARE(prompter_.log.size(), 1);
    QVERIFY2(prompter_.log[0].startsWith("error "), qPrintable(prompter_.log[0]));
    QVERIFY2(prompter_.log[0].size() > 6, "the error box needs the failure's message");
    QCOMPARE(Src()->text(), source);
  }

  void droppingASubtitleOpensIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("srt") << "a.srt.b.srt" << true;
    QTest::newRow("upper case") << "FILM.SRT" << true;
    QTest::newRow("other file") << "notes.txt" << false;
    QTest::newRow("folder named .srt") << "x.srt" << false;
  }

  void droppingASubtitleOpensIt() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    if (name == "x.srt") {
      QVERIFY(QDir(dir_->path()).mkdir(name));
    } else {
      WriteFile(Path(name), Subtitle(kPersian));
    }
    Src()->setText("before");
    Save()->setText("before");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Path(name))});

    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form_.get(), &drop);

    const QString path = Path(name);
    QCOMPARE(Src()->text(), accepted ? path : QString("before"));
    QCOMPARE(Save()->text(),
             accepted ? QString::fromStdString(velorin::DefaultTargetPath(path.toStdString()))
                      : QString("before"));
    QVERIFY(prompter_.log.isEmpty());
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
    dialog->reject();
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    progress.reset();
    QVERIFY(form_->findChild<QDialog*>("BatchProgress") == nullptr);
  }
};

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
