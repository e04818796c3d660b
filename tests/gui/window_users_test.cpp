// SPDX-License-Identifier: MIT
// The window as its users meet it: its language (Persian and Arabic translations, source texts
// elsewhere, dialogs following the locale; failures worded in each; paths, numbers and examples
// reading in order inside right-to-left sentences), the keyboard, the names assistive technology
// reads, drops, the titles of its boxes and the remembered folder of its file dialogs.
//
// The settings live in a scratch folder for the whole run; the real user's are never touched.

#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

#include "velorin/gui/bidi_text.h"
#include "velorin/gui/failure_text.h"
#include "velorin/gui/folder_memory.h"
#include "velorin/gui/option_settings.h"
#include "velorin/gui/qt_prompter.h"
#include "velorin/gui/tform1.h"
#include "velorin/gui/translation.h"

namespace {

using velorin::MessageKind;

// Answers dialogs from queues (an empty queue cancels) and logs every request, in order.
class FakePrompter final : public velorin::Prompter {
 public:
  std::deque<QString> answers;
  QStringList log;
  QString filter;  // of the last file dialog

  std::optional<QString> OpenFile(QWidget*, const QString& dialogFilter) override {
    filter = dialogFilter;
    return Answer("open");
  }
  std::optional<QString> SaveFile(QWidget*, const QString& dialogFilter) override {
    filter = dialogFilter;
    return Answer("save");
  }
  std::optional<int> Choose(QWidget*, const QString& text, const QStringList& choices) override {
    log << "choose " + text + " [" + choices.join(" | ") + "]";
    return std::nullopt;
  }
  bool EditOptions(QWidget*, velorin::ConvertOptions&) override {
    log << "options";
    return false;
  }
  void Message(QWidget*, MessageKind kind, const QString& text) override {
    log << (kind == MessageKind::kNotice ? "notice " : "completion ") + text;
  }
  void Error(QWidget*, const QString& text) override { log << "error " + text; }
  std::unique_ptr<velorin::BatchProgress> StartProgress(QWidget*, int total) override {
    log << QString("progress of %1").arg(total);
    return nullptr;
  }

 private:
  std::optional<QString> Answer(const QString& dialog) {
    log << dialog;
    if (answers.empty()) return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Translates every text of the program into «text», so that a text missing tr() shows.
class MarkingTranslator final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!QByteArray(context).startsWith("velorin::")) return {};
    return QString::fromUtf8("\u00AB") + QString::fromUtf8(source) + QString::fromUtf8("\u00BB");
  }
};

bool Marked(const QString& text) {
  return text.startsWith(QChar(0x00AB)) && text.endsWith(QChar(0x00BB));
}

// Arabic script or Hebrew: text of a right-to-left translation.
bool HasRightToLeftScript(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x0590 && c.unicode() <= 0x06FF) return true;
  }
  return false;
}

// Runs `inspect` on the next modal dialog of type T once it is shown, then closes the dialog
// (reject); gives up after five seconds, leaving `seen` false.
template <typename T>
void OnNextModal(bool& seen, std::function<void(T*)> inspect) {
  seen = false;
  auto* timer = new QTimer(qApp);
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, &seen, inspect] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->deleteLater();
      timer->stop();
      seen = true;
      inspect(dialog);
      dialog->reject();
    } else if (++*waited > 250) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(20);
}

// The sources of the fixed texts, as they show in every locale without a translation.
const QString kReverse =
    QString::fromUtf16(u"\u0628\u0631\u0639\u06A9\u0633 \u06A9\u0627\u0645\u0644");
const QString kDelSub = QString::fromUtf16(
    u"\u062D\u0630\u0641 \u0632\u06CC\u0631\u0646\u0648\u06CC\u0633 \u0627\u0635\u0644\u06CC");
const QString kJustReverse =
    QString::fromUtf16(u"\u0641\u0642\u0637 \u0628\u0631\u0639\u06A9\u0633 \u0634\u0648\u062F");

// Every failure the window can meet: each kind, and each operation of a system failure, with
// a path, a second path, a position, a node and a reason.
std::vector<velorin::Failure> EveryFailure() {
  std::vector<velorin::Failure> failures;
  for (int k = 0;; ++k) {
    const auto kind = static_cast<velorin::FailureKind>(k);
    if (velorin::FailureKindName(kind) == "failure") break;
    for (int op = 0; op <= int(velorin::FileOperation::kListFolder); ++op) {
      if (kind != velorin::FailureKind::kSystem && op > 0) break;
      failures.push_back(velorin::Fact(kind, "/tmp/subs/film.srt")
                             .About("/tmp/subs/film.srt.bak")
                             .Doing(static_cast<velorin::FileOperation>(op))
                             .Finding(velorin::NodeKind::kFolder)
                             .At(37)
                             .Because(EACCES));
    }
  }
  return failures;
}

// Latin letters or ASCII digits of `text` that stand outside a left-to-right isolate.
QString LatinOutsideIsolates(const QString& text) {
  QString outside;
  int depth = 0;
  for (const QChar c : text) {
    if (c == QChar(0x2066)) ++depth;
    if (c == QChar(0x2069)) --depth;
    const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (latin && depth == 0) outside += c;
  }
  return outside;
}

// Where Qt's own text layout draws each character of text[from, from + length) when `text` is
// one line laid out in `direction`: the x of the character's first glyph.
std::vector<qreal> DrawnPositions(const QString& text, Qt::LayoutDirection direction, int from,
                                  int length) {
  QTextLayout layout(text, QApplication::font());
  QTextOption option;
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(100000);
  layout.endLayout();
  std::vector<qreal> positions;
  for (int i = from; i < from + length; ++i) {
    const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
    positions.push_back(runs.isEmpty() || runs.front().positions().isEmpty()
                            ? -1
                            : runs.front().positions().front().x());
  }
  return positions;
}

}  // namespace

Q_DECLARE_METATYPE(velorin::Failure)

class WindowUsersTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsDir_;
  std::unique_ptr<QTemporaryDir> dir_;
  FakePrompter prompter_;

  static QWidget* Control(QWidget* form, const char* name) {
    QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  static QString Text(QWidget* form, const char* name) {
    return qobject_cast<QAbstractButton*>(Control(form, name))->text();
  }
  static QLineEdit* Edit(QWidget* form, const char* name) {
    return qobject_cast<QLineEdit*>(Control(form, name));
  }
  QString Path(const QString& name) const { return dir_->filePath(name); }
  QString MakeFile(const QString& name) {
    QDir().mkpath(QFileInfo(Path(name)).absolutePath());
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(Path(name)));
    file.write("1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n\r\n");
    return Path(name);
  }

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    QCoreApplication::setOrganizationName(QStringLiteral("velorin-test"));
    QCoreApplication::setApplicationName(QStringLiteral("Velorin"));
    QVERIFY2(QSettings().fileName().startsWith(settingsDir_.path()),
             qPrintable(QSettings().fileName()));
  }

  void init() {
    prompter_.answers.clear();
    prompter_.log.clear();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QSettings().clear();
    velorin::OptionSettings().clear();
  }

  void cleanup() { dir_.reset(); }

  // Every text of the window, its boxes and its progress dialog goes through tr().
  void everyTextIsTranslatable() {
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    {
      velorin::TForm1 form(prompter_);
      QVERIFY2(form.windowTitle().contains(QChar(0x00AB)), qPrintable(form.windowTitle()));
      for (const auto* control : form.findChildren<QAbstractButton*>()) {
        QVERIFY2(Marked(control->text()), qPrintable(control->text()));
      }
      for (const auto* edit : form.findChildren<QLineEdit*>()) {
        QVERIFY2(Marked(edit->accessibleName()), qPrintable(edit->objectName()));
      }
      // The screens to choose from, what each fits, and what an opened file holds.
      QTemporaryDir elsewhere;  // not the folder "Convert All Path" is tried on below
      auto* screens = form.findChild<QComboBox*>("cmbTarget");
      QVERIFY(screens != nullptr);
      QVERIFY(Marked(screens->accessibleName()));
      QVERIFY(Marked(form.findChild<QLabel*>("lblTarget")->text()));
      for (int i = 0; i < screens->count(); ++i) {
        QVERIFY2(Marked(screens->itemText(i)), qPrintable(screens->itemText(i)));
        const QString help = screens->itemData(i, Qt::ToolTipRole).toString();
        QVERIFY2(Marked(help), qPrintable(help));
      }
      {
        QFile plain(elsewhere.filePath("plain.srt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("1\r\n00:00:01,000 --> 00:00:02,000\r\n\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\r\n");
      }
      form.OpenSubtitle(elsewhere.filePath("plain.srt"));
      const QString kind = form.findChild<QLabel*>("lblKind")->text();
      QVERIFY2(Marked(kind), qPrintable(kind));
      qobject_cast<QPushButton*>(Control(&form, "ButOpen"))->click();
      QVERIFY2(Marked(prompter_.filter), qPrintable(prompter_.filter));
      prompter_.log.clear();
      Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
      qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
      Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
      qobject_cast<QPushButton*>(Control(&form, "butConveretAll"))->click();
      Edit(&form, "EdtSrt")->clear();
      qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
      QCOMPARE(prompter_.log, (QStringList{QString::fromUtf8("notice «subtitle is not exist»"),
                                           QString::fromUtf8("completion «Covert All Is Finish»\n"
                                                             "«Converted: 0 of 0 files»"),
                                           QString::fromUtf8("notice «Choose a subtitle first»")}));
      for (const velorin::Failure& failure : EveryFailure()) {
        QVERIFY2(Marked(velorin::FailureText(failure)), qPrintable(velorin::FailureText(failure)));
      }

      velorin::QtPrompter real;
      auto progress = real.StartProgress(&form, 7);
      progress->SetDone(3);
      auto* dialog = form.findChild<QDialog*>("BatchProgress");
      QVERIFY(Marked(dialog->windowTitle()));
      QCOMPARE(dialog->findChild<QLabel*>()->text(), QString::fromUtf8("«3 / 7»"));
    }
    QCoreApplication::removeTranslator(&marking);
  }

  void persianWindow() {
    const velorin::Translation persian(QLocale(QLocale::Persian, QLocale::Iran));
    QVERIFY(persian.program());
    QVERIFY2(persian.qt(), "Qt's Persian translation (qt6-translations-l10n) is missing");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    velorin::TForm1 form(prompter_);
    QCOMPARE(form.windowTitle(), velorin::TForm1::Title());
    // A short title that fits the narrow window, its version in an isolate.
    QCOMPARE(form.windowTitle(),
             QString::fromUtf8("ولورین: تبدیل زیرنویس فارسی برای دستگاه\u200Cها \u2066v1.2\u2069"));
    const std::pair<const char*, QString> captions[] = {
        {"ButOpen", QString::fromUtf8("\u200F۱- باز کردن")},
        {"ButConvert", QString::fromUtf8("\u200F۲- تبدیل")},
        {"ButSave", QString::fromUtf8("ذخیره")},
        {"butConveretAll", QString::fromUtf8("تبدیل همهٔ پوشه")},
        {"chkReverse", kReverse},
        {"chkDelSub", kDelSub},
        {"chkJustReverse", kJustReverse},
    };
    for (const auto& [name, caption] : captions) QCOMPARE(Text(&form, name), caption);
    QCOMPARE(Edit(&form, "EdtSrt")->accessibleName(), QString::fromUtf8("فایل زیرنویس مبدأ"));
    QCOMPARE(Edit(&form, "EdtSave")->accessibleName(), QString::fromUtf8("فایل مقصد"));
    // The window keeps its own fixed directions; in the left-to-right "1-Open" the caption's
    // number still comes first for a right-to-left reader: it is drawn rightmost.
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Control(&form, "ButOpen")->layoutDirection(), Qt::LeftToRight);
    const QString open = Text(&form, "ButOpen");
    const std::vector<qreal> x = DrawnPositions(open, Qt::LeftToRight, 0, int(open.size()));
    QVERIFY2(x[open.indexOf(QChar(0x06F1))] > x[open.indexOf(QChar(0x0628))], qPrintable(open));

    Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
    qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
    Edit(&form, "EdtSrt")->clear();
    qobject_cast<QPushButton*>(Control(&form, "butConveretAll"))->click();
    QCOMPARE(prompter_.log,
             (QStringList{QString::fromUtf8("notice زیرنویس وجود ندارد"),
                          QString::fromUtf8("notice اول یک فایل زیرنویس انتخاب کنید.")}));

    velorin::QtPrompter real;
    auto progress = real.StartProgress(&form, 7);
    progress->SetDone(3);
    QCOMPARE(form.findChild<QDialog*>("BatchProgress")->findChild<QLabel*>()->text(),
             QString::fromUtf8("۳ از ۷"));
  }

  void otherLocalesKeepTheSourceTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Urdu (right to left, no translation)")
        << QLocale(QLocale::Urdu, QLocale::Pakistan);
    QTest::newRow("C") << QLocale::c();
  }

  void otherLocalesKeepTheSourceTexts() {
    QFETCH(QLocale, locale);
    const velorin::Translation translation(locale);
    QVERIFY(!translation.program());
    QCOMPARE(QGuiApplication::layoutDirection(), locale.textDirection());

    velorin::TForm1 form(prompter_);
    const std::pair<const char*, QString> captions[] = {
        {"ButOpen", "1-Open"},
        {"ButConvert", "2-Convert"},
        {"ButSave", "Save"},
        {"chkReverse", kReverse},
        {"chkDelSub", kDelSub},
        {"butConveretAll", "Convert All Path"},
        {"chkJustReverse", kJustReverse},
    };
    for (const auto& [name, caption] : captions) QCOMPARE(Text(&form, name), caption);
    QCOMPARE(Edit(&form, "EdtSrt")->accessibleName(), QString("Source subtitle file"));
    QCOMPARE(Edit(&form, "EdtSave")->accessibleName(), QString("Target file"));
    Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
    qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
    Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
    qobject_cast<QPushButton*>(Control(&form, "butConveretAll"))->click();
    // In a right-to-left language the numbers stand in isolates.
    prompter_.log.replaceInStrings(QString(QChar(0x2066)), QString());
    prompter_.log.replaceInStrings(QString(QChar(0x2069)), QString());
    QCOMPARE(prompter_.log,
             (QStringList{"notice subtitle is not exist",
                          "completion Covert All Is Finish\nConverted: 0 of 0 files"}));
  }

  void arabicWindow() {
    const velorin::Translation arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    QVERIFY(arabic.program());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    velorin::TForm1 form(prompter_);
    QCOMPARE(
        form.windowTitle(),
        QString::fromUtf8("ولورين: تحويل الترجمات العربية والفارسية للأجهزة \u2066v1.2\u2069"));
    const std::pair<const char*, QString> captions[] = {
        {"ButOpen", QString::fromUtf8("\u200F١- فتح")},
        {"ButConvert", QString::fromUtf8("\u200F٢- تحويل")},
        {"ButSave", QString::fromUtf8("حفظ")},
        {"butConveretAll", QString::fromUtf8("تحويل كل المجلد")},
        {"chkReverse", QString::fromUtf8("عكس كامل")},
        {"chkDelSub", QString::fromUtf8("حذف الملف الأصلي")},
        {"chkJustReverse", QString::fromUtf8("عكس الترتيب فقط")},
        {"butOptions", QString::fromUtf8("الخيارات…")},
    };
    for (const auto& [name, caption] : captions) QCOMPARE(Text(&form, name), caption);
    // "Options…" reads in the language's direction, its ellipsis after the word.
    QCOMPARE(Control(&form, "butOptions")->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Edit(&form, "EdtSrt")->accessibleName(), QString::fromUtf8("ملف الترجمة المصدر"));
    Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
    qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
    QCOMPARE(prompter_.log, QStringList{QString::fromUtf8("notice ملف الترجمة غير موجود")});
    QVERIFY(HasRightToLeftScript(velorin::TForm1::SubtitleFilter()));
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
             QString::fromUtf8("مجلد"));
  }

  // The Hebrew window, chosen for Hebrew under either of its locale names.
  void hebrewWindow_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("he") << QLocale(QLocale::Hebrew, QLocale::Israel);
    QTest::newRow("iw") << QLocale(QStringLiteral("iw_IL"));
  }

  void hebrewWindow() {
    QFETCH(QLocale, locale);
    const velorin::Translation hebrew(locale);
    QVERIFY(hebrew.program());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    velorin::TForm1 form(prompter_);
    const std::pair<const char*, QString> captions[] = {
        {"ButConvert", QString::fromUtf8("\u200F2- המרה")},
        {"butConveretAll", QString::fromUtf8("המרת כל התיקייה")},
        {"chkJustReverse", QString::fromUtf8("היפוך בלבד")},
        {"butOptions", QString::fromUtf8("הגדרות…")},
    };
    for (const auto& [name, caption] : captions) QCOMPARE(Text(&form, name), caption);
    Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
    qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
    QCOMPARE(prompter_.log, QStringList{QString::fromUtf8("notice קובץ הכתוביות אינו קיים")});
  }

  // Each failure of the conversion and of the file layer has its own words in Persian, Arabic
  // and Hebrew, built from its facts: no English left, every path, number and name isolated.
  void everyFailureIsWordedInPersianAndArabic_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran);
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Hebrew") << QLocale(QLocale::Hebrew, QLocale::Israel);
  }

  void everyFailureIsWordedInPersianAndArabic() {
    QFETCH(QLocale, locale);
    const velorin::Translation translation(locale);
    const std::vector<velorin::Failure> failures = EveryFailure();
    QVERIFY(failures.size() > 30);
    QSet<QString> texts;
    for (const velorin::Failure& failure : failures) {
      const QString text = velorin::FailureText(failure);
      const QString name = QString::fromLatin1(velorin::FailureKindName(failure.kind));
      QVERIFY2(HasRightToLeftScript(text), qPrintable(name + ": " + text));
      QVERIFY2(LatinOutsideIsolates(text).isEmpty(), qPrintable(name + ": " + text));
      QVERIFY2(text.contains(QString::fromUtf8("\u2066/tmp/subs/film.srt")) ||
                   failure.kind == velorin::FailureKind::kCodePageUnavailable,
               qPrintable(name + ": " + text));
      texts.insert(text);
    }
    QCOMPARE(texts.size(), int(failures.size()));  // no two failures read alike
    // The reasons the system gives have words of their own.
    QVERIFY(HasRightToLeftScript(velorin::SystemReason(ENOSPC)));
  }

  // A Persian message holding a path and a timing example, laid out right to left by Qt's own
  // text layout: each reads in its logical order, left to right.
  void isolatedTextsReadInOrder_data() {
    QTest::addColumn<velorin::Failure>("failure");
    QTest::addColumn<QString>("inOrder");
    QTest::newRow("restore without a backup")
        << velorin::Fact(velorin::FailureKind::kNoBackup, "/tmp/subs/x.srt")
               .About("/tmp/subs/x.srt.bak")
        << "/tmp/subs/x.srt.bak";
    QTest::newRow("read-only target")
        << velorin::Fact(velorin::FailureKind::kReadOnly, "/tmp/subs/film 2.srt")
        << "/tmp/subs/film 2.srt";
    QTest::newRow("no cue") << velorin::Fact(velorin::FailureKind::kNoCue, "/tmp/a.srt")
                            << "00:00:01,000 --> 00:00:04,000";
  }

  void isolatedTextsReadInOrder() {
    QFETCH(velorin::Failure, failure);
    QFETCH(QString, inOrder);
    const velorin::Translation persian(QLocale(QLocale::Persian, QLocale::Iran));
    const QString text = velorin::FailureText(failure);
    // Inside an isolate a space is a no-break space.
    const int at = QString(text).replace(QChar(0x00A0), QLatin1Char(' ')).indexOf(inOrder);
    QVERIFY2(at > 0, qPrintable(text));
    const std::vector<qreal> x = DrawnPositions(text, Qt::RightToLeft, at, int(inOrder.size()));
    // A ligature ("fi") draws two characters as one glyph, at one place.
    QVERIFY(x.front() < x.back());
    for (std::size_t i = 1; i < x.size(); ++i) {
      QVERIFY2(x[i] >= x[i - 1], qPrintable(QString("%1 drawn before %2 in %3")
                                                .arg(inOrder[int(i)])
                                                .arg(inOrder[int(i) - 1])
                                                .arg(text)));
    }
  }

  // A box narrower than its sentence keeps an isolate (the timing example) on one line, and a
  // long path is shown with the middle of its folders left out, its file name whole.
  void isolatesStayOnOneLine() {
    const velorin::Translation persian(QLocale(QLocale::Persian, QLocale::Iran));
    const QString isolate = velorin::Isolated(QStringLiteral("00:00:01,000 --> 00:00:04,000"));
    const QString words = QString::fromUtf8(
        "خط زمان‌بندی درست در زیرنویس چنین است: ");
    const QString text = words + words + isolate + QString::fromUtf8(" و جز این نیست");
    const QFontMetricsF metrics(QApplication::font());
    // The line ends in the middle of the example, and the example alone fits in a line.
    const qreal width =
        metrics.horizontalAdvance(words + words) + metrics.horizontalAdvance(isolate) / 2;
    QVERIFY(width > metrics.horizontalAdvance(isolate));
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
    }
    layout.endLayout();
    const int from = int(text.indexOf(isolate));
    QCOMPARE(layout.lineForTextPosition(from + 1).lineNumber(),
             layout.lineForTextPosition(from + int(isolate.size()) - 2).lineNumber());

    const QString folders = QStringLiteral(
        "/home/someone/Videos/Series/A Very Long Show Name/"
        "Season 01/Extras and more");
    const QString shown = velorin::IsolatedPath(folders + "/film.fa.srt");
    QVERIFY2(shown.size() <= 82, qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(QChar(0x2066) + QStringLiteral("/home/someone/")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("/film.fa.srt") + QChar(0x2069)), qPrintable(shown));
  }

  // Persian folder names in a path field and inside a message keep their order along the path;
  // the field still stands for the very path it was given.
  void persianFolderNamesKeepTheirOrder() {
    const velorin::Translation persian(QLocale(QLocale::Persian, QLocale::Iran));
    const QString first = QString::fromUtf8("فیلم\u200Cها");
    const QString second = QString::fromUtf8("سریال");
    const QString path = MakeFile(first + "/" + second + "/x.srt");
    velorin::TForm1 form(prompter_);
    form.OpenSubtitle(path);
    const QString shown = Edit(&form, "EdtSrt")->text();
    QCOMPARE(velorin::PathFromField(shown), path);
    const QString message = velorin::IsolatedPath(path);
    for (const auto& drawn :
         {std::pair{shown, Qt::LeftToRight}, std::pair{message, Qt::RightToLeft}}) {
      // A named reference: lambdas capture no structured bindings before C++20 compilers
      // caught up (Clang 14).
      const QString& text = drawn.first;
      const Qt::LayoutDirection direction = drawn.second;
      const std::vector<qreal> x = DrawnPositions(text, direction, 0, int(text.size()));
      const auto leftmost = [&](const QString& name) {
        const int at = text.indexOf(name);
        return *std::min_element(x.begin() + at, x.begin() + at + name.size());
      };
      QVERIFY2(leftmost(first) < leftmost(second), qPrintable(text));
      QVERIFY2(leftmost(second) < leftmost("x.srt"), qPrintable(text));
    }
    // The window converts the file the field shows.
    qobject_cast<QPushButton*>(Control(&form, "ButConvert"))->click();
    QCOMPARE(prompter_.log,
             QStringList{QString::fromUtf8("completion تبدیل تمام شد\n\nفایل فارسی نیست: حروفش "
                                           "همان‌طور که "
                                           "نوشته شده بود ماند.")});
  }

  // The real file dialogs open in the remembered folder, in the locale's language and direction.
  void fileDialogsFollowLocaleAndRememberedFolder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("save");
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Persian open") << persian << false;
    QTest::newRow("Persian save") << persian << true;
    QTest::newRow("English open") << english << false;
    QTest::newRow("English save") << english << true;
  }

  void fileDialogsFollowLocaleAndRememberedFolder() {
    QFETCH(QLocale, locale);
    QFETCH(bool, save);
    velorin::RememberFolderOf(MakeFile("subs/film.srt"));
    const velorin::Translation translation(locale);
    velorin::QtPrompter real;
    velorin::TForm1 form(real);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool seen = false;
    QString folder, cancel, kind, assKind, vttKind;
    QList<int> cut;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    QLocale dialogLocale;
    OnNextModal<QFileDialog>(seen, [&](QFileDialog* dialog) {
      // The kind of a subtitle in the list, and the columns beside the name not cut.
      if (const QAbstractFileIconProvider* kinds = dialog->iconProvider()) {
        kind = kinds->type(QFileInfo(Path("subs/film.srt")));
        assKind = kinds->type(QFileInfo(Path("subs/FILM.ASS")));
        vttKind = kinds->type(QFileInfo(Path("subs/film.vtt")));
      }
      if (const auto* list = dialog->findChild<QTreeView*>()) {
        const QHeaderView* header = list->header();
        for (int column = 1; column < header->count(); ++column) {
          if (header->sectionSize(column) < header->sectionSizeHint(column)) cut << column;
        }
      }
      folder = dialog->directory().absolutePath();
      direction = dialog->layoutDirection();
      dialogLocale = dialog->locale();
      if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
        if (auto* button = box->button(QDialogButtonBox::Cancel)) cancel = button->text();
      }
    });
    const auto chosen = save ? real.SaveFile(&form, velorin::TForm1::SubtitleFilter())
                             : real.OpenFile(&form, velorin::TForm1::SubtitleFilter());
    QVERIFY(seen);
    QVERIFY(!chosen);
    QCOMPARE(folder, QDir(Path("subs")).absolutePath());
    QCOMPARE(direction, locale.textDirection());
    QCOMPARE(dialogLocale.language(), locale.language());
    QVERIFY2(HasRightToLeftScript(cancel) == (locale.language() == QLocale::Persian),
             qPrintable(cancel));
    QVERIFY2(HasRightToLeftScript(kind) == (locale.language() == QLocale::Persian),
             qPrintable(kind));
    // Every format the window opens is a subtitle in the list, not a mere file.
    QCOMPARE(assKind, kind);
    QCOMPARE(vttKind, kind);
    QCOMPARE(cut, QList<int>{});
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("first");  // what the button's command asks or shows first
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
      const QString suffix = key == Qt::Key_Return ? " Return" : " Enter";
      QTest::newRow(qPrintable("ButOpen" + suffix)) << "ButOpen" << key << "open";
      QTest::newRow(qPrintable("ButSave" + suffix)) << "ButSave" << key << "save";
      QTest::newRow(qPrintable("ButConvert" + suffix))
          << "ButConvert" << key << "notice subtitle is not exist";
      QTest::newRow(qPrintable("butConveretAll" + suffix))
          << "butConveretAll" << key << "completion Covert All Is Finish\nConverted: 0 of 0 files";
      // In a field Enter presses nothing.
      QTest::newRow(qPrintable("EdtSrt" + suffix)) << "EdtSrt" << key << "";
    }
  }

  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, first);
    velorin::TForm1 form(prompter_);
    Edit(&form, "EdtSrt")->setText(Path("absent.srt"));
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* target = Control(&form, qPrintable(button));
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(prompter_.log.value(0), first);
  }

  void accessibleNames() {
    velorin::TForm1 form(prompter_);
    const std::pair<const char*, QString> names[] = {
        {"EdtSrt", "Source subtitle file"},     {"EdtSave", "Target file"}, {"ButOpen", "1-Open"},
        {"butConveretAll", "Convert All Path"}, {"chkReverse", kReverse},
    };
    for (const auto& [name, expected] : names) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Control(&form, name));
      QVERIFY2(face != nullptr, name);
      QCOMPARE(face->text(QAccessible::Name), expected);
    }
  }

  // A drop is taken as a copy whatever the source proposes, and refused when it cannot be one.
  void dropIsACopy_data() {
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("copy or move, move proposed (Shift)")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::ShiftModifier) << true;
    QTest::newRow("copy or move, nothing held")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::NoModifier) << true;
    QTest::newRow("copy or link, link proposed (Alt)")
        << int(Qt::CopyAction | Qt::LinkAction) << int(Qt::AltModifier) << true;
    QTest::newRow("move only") << int(Qt::MoveAction) << int(Qt::NoModifier) << false;
  }

  void dropIsACopy() {
    QFETCH(int, possible);
    QFETCH(int, modifiers);
    QFETCH(bool, accepted);
    velorin::TForm1 form(prompter_);
    const QString film = MakeFile("film.srt");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(film)});
    const auto actions = Qt::DropActions(possible);
    const auto keys = Qt::KeyboardModifiers(modifiers);

    QDragEnterEvent enter(QPoint(100, 100), actions, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&form, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(100, 100), actions, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&form, &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted) {
      QCOMPARE(enter.dropAction(), Qt::CopyAction);
      QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
    QCOMPARE(Edit(&form, "EdtSrt")->text(), accepted ? film : QString());
    QVERIFY(QFile::exists(film));
  }

  // Completion boxes have a blank title (never the program's name, which X11 and Wayland put
  // into an empty one); notices keep the program's name.
  // The question box: Enter and Escape leave things as they are; a choice's button gives its
  // index.
  void questionBoxDefaultsToLeavingAlone_data() {
    QTest::addColumn<int>("key");  // 0: the second choice's button is clicked
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter") << int(Qt::Key_Return) << -1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << -1;
    QTest::newRow("second choice") << 0 << 1;
  }
  void questionBoxDefaultsToLeavingAlone() {
    QFETCH(int, key);
    QFETCH(int, answer);
    velorin::QtPrompter real;
    velorin::TForm1 form(real);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bool seen = false;
    QStringList buttons;
    OnNextModal<QMessageBox>(seen, [&](QMessageBox* box) {
      for (const QAbstractButton* button : box->buttons()) buttons << button->text();
      QCOMPARE(box->defaultButton()->text(), QString("Leave it as it is"));
      QCOMPARE(box->escapeButton(), box->defaultButton());
      if (key != 0) return QTest::keyClick(box, Qt::Key(key));
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "Convert") button->click();
      }
    });
    const std::optional<int> chosen = real.Choose(&form, "Turn back?", {"Turn back", "Convert"});
    QVERIFY(seen);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Convert", "Leave it as it is", "Turn back"}));
    QCOMPARE(chosen.value_or(-1), answer);
  }

  // Opening a converted file in Persian: the offer in Persian, the path in its isolate.
  void persianOffer() {
    const velorin::Translation persian(QLocale(QLocale::Persian, QLocale::Iran));
    // "سلام دنیا" converted with letter shapes only, in UTF-8.
    const QString film = MakeFile(QString::fromUtf8("زیرنویس/فیلم.srt"));
    {
      QFile file(film);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(
          "1\r\n00:00:01,000 --> 00:00:02,000\r\n" +
          QString::fromUtf16(u"\uFEB3\uFEE0\uFE8E\uFEE1 \uFEA9\uFEE7\uFBFF\uFE8E\r\n").toUtf8());
    }
    velorin::TForm1 form(prompter_);
    form.OpenSubtitle(film);
    QCOMPARE(prompter_.log.size(), 1);
    const QString& offer = prompter_.log[0];
    QVERIFY2(offer.startsWith(QString::fromUtf8("choose فایل «") + velorin::IsolatedPath(film) +
                              QString::fromUtf8("» برای دستگاه")),
             qPrintable(offer));
    QVERIFY(velorin::IsolatedPath(film).startsWith(QChar(0x2066)));
    QVERIFY2(offer.endsWith(QString::fromUtf8("به متن عادی برگردانده شود؟ متن عادی جای این فایل را "
                                              "می‌گیرد. "
                                              "[برگرداندن به متن عادی]")),
             qPrintable(offer));
  }

  // Every box is titled with the program's name in the window's language, never blank nor in
  // Latin letters in Persian or Arabic; a completion shows the information icon; a button keeps
  // room on both sides of its text.
  void boxTitles_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Velorin";
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran)
                             << QString::fromUtf8("ولورین");
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt)
                            << QString::fromUtf8("ولورين");
  }
  void boxTitles() {
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    const velorin::Translation translation(locale);
    velorin::QtPrompter real;
    velorin::TForm1 form(real);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const MessageKind kind :
         {MessageKind::kCompletion, MessageKind::kNotice, MessageKind::kWarning}) {
      const auto box = velorin::QtPrompter::MessageBox(&form, kind, QStringLiteral("x"));
      QCOMPARE(box->windowTitle(), title);
      if (kind == MessageKind::kCompletion) QCOMPARE(box->icon(), QMessageBox::Information);
    }
    bool seen = false;
    QString platformTitle;
    OnNextModal<QMessageBox>(
        seen, [&](QMessageBox* box) { platformTitle = box->windowHandle()->title(); });
    real.Message(&form, MessageKind::kCompletion, QStringLiteral("Covert Is Finish"));
    QVERIFY(seen);
    QCOMPARE(platformTitle, title);

    const auto question = velorin::QtPrompter::ChoiceBox(&form, QStringLiteral("x"),
                                                         {velorin::TForm1::TurnBackChoice()});
    QCOMPARE(question->windowTitle(), title);
    question->show();
    for (QPushButton* button : question->findChildren<QPushButton*>()) {
      const int text = button->fontMetrics().horizontalAdvance(button->text());
      QVERIFY2(button->width() >= text + 24, qPrintable(QString("%1: %2 px for %3 px of text")
                                                            .arg(button->text())
                                                            .arg(button->width())
                                                            .arg(text)));
    }
  }

  void lastFolderIsRemembered() {
    QCOMPARE(velorin::RememberedFolder(), QString());
    auto form = std::make_unique<velorin::TForm1>(prompter_);
    auto click = [&form](const char* name) {
      qobject_cast<QPushButton*>(Control(form.get(), name))->click();
    };

    prompter_.answers = {MakeFile("opened/a.srt")};
    click("ButOpen");
    QCOMPARE(velorin::RememberedFolder(), Path("opened"));

    click("ButOpen");  // cancelled: nothing changes
    click("ButSave");
    QCOMPARE(velorin::RememberedFolder(), Path("opened"));

    QDir().mkpath(Path("saved"));
    prompter_.answers = {Path("saved/new name")};  // a file that does not exist yet
    click("ButSave");
    QCOMPARE(velorin::RememberedFolder(), Path("saved"));

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(MakeFile("dropped/b.srt"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    QCOMPARE(velorin::RememberedFolder(), Path("dropped"));

    // Kept in the settings, so a new window (or a new run) finds it.
    form = std::make_unique<velorin::TForm1>(prompter_);
    QCOMPARE(velorin::RememberedFolder(), Path("dropped"));
    QVERIFY(QFile::exists(velorin::OptionSettings().fileName()));

    // A folder that has gone is forgotten; relative paths are not remembered.
    velorin::RememberFolderOf(QStringLiteral("relative/c.srt"));
    QCOMPARE(velorin::RememberedFolder(), Path("dropped"));
    QVERIFY(QDir(Path("dropped")).removeRecursively());
    QCOMPARE(velorin::RememberedFolder(), QString());
  }

  // The window keeps one settings file; what an earlier version kept in Velorin.conf moves into
  // it once.
  void settingsLiveInOneFile() {
    QDir().mkpath(Path("old"));
    QString oldFile;
    {
      QSettings old(QSettings::NativeFormat, QSettings::UserScope, "velorin", "Velorin");
      old.setValue("FileDialogs/lastFolder", Path("old"));
      old.sync();
      oldFile = old.fileName();
    }
    QVERIFY(QFile::exists(oldFile));
    QCOMPARE(velorin::RememberedFolder(), Path("old"));
    QVERIFY(!QFile::exists(oldFile));
    QCOMPARE(QFileInfo(velorin::OptionSettings().fileName()).fileName(), QString("velorin.ini"));
    velorin::RememberFolderOf(MakeFile("new/a.srt"));
    QCOMPARE(velorin::OptionSettings().value("FileDialogs/lastFolder").toString(), Path("new"));
  }
};

QTEST_MAIN(WindowUsersTest)
#include "window_users_test.moc"
