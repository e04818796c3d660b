// SPDX-License-Identifier: MIT
#include "velorin/gui/tform1.h"

#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QUrl>

#include "velorin/bidi/nbidi.h"
#include "velorin/files/backup.h"
#include "velorin/files/batch.h"
#include "velorin/files/language_gate.h"
#include "velorin/files/library_walk.h"
#include "velorin/files/paths.h"
#include "velorin/files/restore_version.h"
#include "velorin/files/unconvert_file.h"
#include "velorin/gui/batch_summary_text.h"
#include "velorin/gui/bidi_text.h"
#include "velorin/gui/failure_text.h"
#include "velorin/gui/folder_memory.h"
#include "velorin/gui/option_settings.h"
#include "velorin/gui/options_dialog.h"
#include "velorin/gui/subtitle_name.h"
#include "velorin/gui/target_text.h"

namespace velorin {
namespace {

// Paths and messages cross between Qt and the conversion as UTF-8.
std::string ToStd(const QString& text) {
  return text.toStdString();
}
QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

// The path a path field stands for, and a path put into a field (bidi_text.h).
std::string FieldPath(const QLineEdit* field) {
  return ToStd(PathFromField(field->text()));
}
void ShowPath(QLineEdit* field, const QString& path) {
  field->setText(PathForField(path));
}

template <typename Control>
Control* Place(QWidget* form, const char* name, const QRect& geometry,
               Qt::LayoutDirection direction) {
  auto* control = new Control(form);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  control->setLayoutDirection(direction);
  return control;
}

// What a drag brings: the first local file whose name ends in .srt, .ass, .ssa or .vtt (any
// case), if any, and the first local file of any other kind.
struct Dropped {
  std::optional<QString> subtitle;
  std::optional<QString> other;
};

Dropped DroppedFiles(const QMimeData* mime) {
  Dropped dropped;
  if (mime == nullptr || !mime->hasUrls()) return dropped;
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (IsSubtitleName(path) && QFileInfo(path).isFile()) {
      if (!dropped.subtitle) dropped.subtitle = path;
    } else if (!dropped.other) {
      dropped.other = path;
    }
  }
  return dropped;
}

// The local files of a drag or drop that the window takes, taken as a copy so that the source
// application never deletes the dragged file; nothing when there is no local file or the
// source offers no copy. A drop without a subtitle is taken to say why it is refused.
Dropped TakeAsCopy(QDropEvent& event) {
  if (!(event.possibleActions() & Qt::CopyAction)) return {};
  Dropped dropped = DroppedFiles(event.mimeData());
  if (dropped.subtitle || dropped.other) event.setDropAction(Qt::CopyAction);
  return dropped;
}

// The notices the conversion sends to the window, marked here for translation.
[[maybe_unused]] constexpr const char* kNoticeTexts[] = {
    QT_TRANSLATE_NOOP("velorin::TForm1", "subtitle is not exist"),
};

}  // namespace

QString TForm1::Title() {
  // Every yeh is U+064A and the keheh U+06A9, as the program has always spelt its name.
  const QString name = QStringLiteral("تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)");
  const QString translated = tr("تبديل زيرنويس فارسي در بعضي از دستگاه ها(يونيکد)");
  if (translated == name) {
    return QStringLiteral("   ") + name + QStringLiteral("velorin.example.org --- v1.2   ");
  }
  // A translation names the program in a few words that fit the narrow window's title bar,
  // with its version.
  return translated + QLatin1Char(' ') + Isolated(QStringLiteral("v1.2"));
}

QString TForm1::SubtitleFilter() {
  return tr("Subtitles(*.srt *.ass *.ssa *.vtt)");
}

TForm1::TForm1(Prompter& prompter, QWidget* parent) : QWidget(parent), prompter_(prompter) {
  setObjectName(QStringLiteral("Form1"));
  // A fixed frame: system menu, minimise and close, nothing to resize or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(522, 205);
  setWindowTitle(Title());
  setLayoutDirection(Qt::RightToLeft);
  setAcceptDrops(true);

  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  // Tahoma where installed; otherwise a sans-serif with Arabic-script glyphs takes its place.
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  setFont(font);

  constexpr Qt::LayoutDirection kLtr = Qt::LeftToRight;
  constexpr Qt::LayoutDirection kRtl = Qt::RightToLeft;
  ButOpen = Place<QPushButton>(this, "ButOpen", {442, 5, 75, 27}, kLtr);
  ButOpen->setText(tr("1-Open"));
  EdtSrt = Place<QLineEdit>(this, "EdtSrt", {8, 8, 425, 22}, kLtr);
  EdtSave = Place<QLineEdit>(this, "EdtSave", {8, 41, 425, 22}, kLtr);
  ButConvert = Place<QPushButton>(this, "ButConvert", {8, 69, 75, 25}, kLtr);
  ButConvert->setText(tr("2-Convert"));
  ButSave = Place<QPushButton>(this, "ButSave", {442, 38, 75, 27}, kRtl);
  ButSave->setText(tr("Save"));
  chkReverse = Place<QCheckBox>(this, "chkReverse", {336, 73, 97, 17}, kRtl);
  chkReverse->setText(tr("برعکس کامل"));
  chkReverse->setChecked(true);
  // Ticked: the original is not kept. Unticked (the default): a file being replaced is first
  // kept as <file>.bak beside it.
  chkDelSub = Place<QCheckBox>(this, "chkDelSub", {296, 127, 137, 17}, kRtl);
  chkDelSub->setText(tr("حذف زیرنویس اصلی"));
  // As rich text, so that the tooltip wraps instead of running across the screen.
  chkDelSub->setToolTip(
      QStringLiteral("<p>") +
      tr("Ticked: the original subtitle is not kept. Unticked: the file being replaced is kept "
         "beside it with .bak added to its name (%1).")
          .arg(Isolated(QStringLiteral("film.srt.bak")))
          .toHtmlEscaped() +
      QStringLiteral("</p>"));
  butConveretAll = Place<QPushButton>(this, "butConveretAll", {89, 70, 105, 25}, kRtl);
  butConveretAll->setText(tr("Convert All Path"));
  chkJustReverse = Place<QCheckBox>(this, "chkJustReverse", {320, 96, 113, 17}, kRtl);
  chkJustReverse->setText(tr("فقط برعکس شود"));

  // The device options, in the free space left of the check boxes.
  butOptions =
      Place<QPushButton>(this, "butOptions", {200, 70, 75, 25}, QGuiApplication::layoutDirection());
  butOptions->setText(tr("Options…"));
  // The summary is a sentence of the window's language and reads in its direction.
  lblOptions =
      Place<QLabel>(this, "lblOptions", {8, 100, 282, 44}, QGuiApplication::layoutDirection());
  lblOptions->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  lblOptions->setWordWrap(true);
  {
    QSettings settings = OptionSettings();
    deviceOptions_ = LoadDeviceOptions(settings, deviceOptions_);
    folder_ = LoadFolderChoice(settings);
  }
  SetUpTargetChoice();
  ShowOptionsSummary();

  // Drops anywhere on the window, the fields included, open the file rather than paste its URL.
  EdtSrt->setAcceptDrops(false);
  EdtSave->setAcceptDrops(false);

  QWidget* const tabOrder[] = {ButOpen,        EdtSrt,     EdtSave,   ButConvert,
                               ButSave,        chkReverse, chkDelSub, butConveretAll,
                               chkJustReverse, butOptions, cmbTarget};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }

  connect(ButOpen, &QPushButton::clicked, this, &TForm1::ButOpenClick);
  connect(ButSave, &QPushButton::clicked, this, &TForm1::ButSaveClick);
  connect(ButConvert, &QPushButton::clicked, this, &TForm1::ButConvertClick);
  connect(butConveretAll, &QPushButton::clicked, this, &TForm1::butConveretAllClick);
  connect(butOptions, &QPushButton::clicked, this, &TForm1::butOptionsClick);
  connect(chkReverse, &QCheckBox::toggled, this, &TForm1::ShowOptionsSummary);
  connect(chkJustReverse, &QCheckBox::toggled, this, &TForm1::ShowOptionsSummary);

  // Undo: the window's context menu and a shortcut put the source's backup back.
  auto* restore = new QAction(tr("Restore the original (from .bak)"), this);
  restore->setObjectName(QStringLiteral("RestoreOriginal"));
  restore->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  restore->setShortcutContext(Qt::WindowShortcut);
  connect(restore, &QAction::triggered, this, &TForm1::RestoreOriginal);
  addAction(restore);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  SetUpKeyboardAndAccessibility();
  FormCreate();
}

void TForm1::FormCreate() {
  // "حرکات": the first shaping call builds the character tables, so no conversion pays for it.
  RunCommand([] { NBidi::PerformArabicShaping(u"\u062D\u0631\u06A9\u0627\u062A"); });
}

void TForm1::ButOpenClick() {
  RunCommand([this] {
    if (const auto path = prompter_.OpenFile(this, SubtitleFilter())) OpenSubtitle(*path);
  });
}

void TForm1::ButSaveClick() {
  RunCommand([this] {
    if (const auto path = prompter_.SaveFile(this, SubtitleFilter())) {
      ShowPath(EdtSave, *path);
      RememberFolderOf(*path);
    }
  });
}

void TForm1::ButConvertClick() {
  RunCommand([this] {
    if (!HasSource()) return;
    const std::string source = FieldPath(EdtSrt);
    const std::string target = FieldPath(EdtSave);
    FileOptions files = Files();
    files.targetChosen = target != DefaultTargetPath(source);
    ConvertResult result;
    try {
      result = ConvertSubtitle(source, target, Options(), Sink(), files);
    } catch (const ConversionFailure& failure) {
      // A file already right for the chosen screen is left alone: a word, not an error.
      if (failure.failure().kind == FailureKind::kAlreadyRight) {
        prompter_.Message(this, MessageKind::kNotice, FailureText(failure.failure()));
        return;
      }
      if (failure.failure().kind != FailureKind::kAlreadyConverted) throw;
      const QString question =
          tr("\"%1\" is already converted. Converting it again would garble it.\n\n"
             "Turn it back into ordinary text, or convert it again anyway?")
              .arg(IsolatedPath(source));
      const std::optional<int> choice =
          prompter_.Choose(this, question, {TurnBackChoice(), tr("Convert it again anyway")});
      if (!choice) return;
      if (*choice == 0) return TurnBack(source, target, files);
      files.force = true;
      result = ConvertSubtitle(source, target, Options(), Sink(), files);
    }
    // A source that is not there was named by the notice; nothing was converted.
    if (!result.converted) return;
    ShowKindOf(source);
    WarnAboutReport(source, result.report);
    TellAboutReplaced(target, result);
    prompter_.Message(this, MessageKind::kCompletion,
                      tr("Covert Is Finish") + LettersTakenNote(Options(), result.report));
  });
}

// What "Convert All Path" does to each file: the subtitles in the languages chosen (by default
// those this program writes for) are converted, in place or beside them; the others (an
// English subtitle beside the Persian one) are left alone and named in the summary.
BatchWork TForm1::BatchWorkOfWindow() const {
  return FolderWork(Options(), folder_);
}

void TForm1::butConveretAllClick() {
  RunCommand([this] {
    if (!HasSource()) return;
    BatchSummary summary;
    {
      std::unique_ptr<BatchProgress> progress;
      int total = 0;
      BatchEvents events;
      events.starting = [&](const std::string& source, const std::string& target, std::size_t index,
                            std::size_t count) {
        ShowPath(EdtSrt, FromStd(source));
        static_cast<void>(target);
        ShowPath(EdtSave, FromStd(FolderResultPath(source, Options(), folder_)));
        total = static_cast<int>(count);
        if (total <= kProgressThreshold) return;
        if (!progress) progress = prompter_.StartProgress(this, total);
        progress->SetDone(static_cast<int>(index));
      };
      // While the files convert on other threads the window keeps painting; the progress
      // dialog is modal, so nothing of the window can be changed meanwhile.
      events.waiting = [&progress] {
        if (progress) QCoreApplication::processEvents();
      };
      const std::string folder = FolderPart(FieldPath(EdtSrt));
      if (folder_.includeSubfolders && !folder.empty()) {
        WalkOptions walk;
        walk.recursive = true;
        const LibraryFiles library = WalkLibrary(folder, walk);
        FileOptions files = Files();
        files.linksFollowedUpTo = library.root.size();
        summary = RunBatch(library.files, BatchWorkOfWindow(), {}, events, files);
        // The folders left out are named in the summary beside the files.
        for (const Failure& left : library.folders) {
          (left.leftAlone ? summary.leftAlone : summary.failed).push_back({left.file, {}, left});
        }
      } else {
        // A file gone since the listing is named in the summary rather than in a box of its own.
        summary = RunBatch(ListSubtitles(folder), BatchWorkOfWindow(), {}, events, Files());
      }
      if (progress) progress->SetDone(total);
    }  // the progress display closes before the summary appears
    ResultPathOf resultOf;
    if (folder_.beside) {
      resultOf = [this](const std::string& source) {
        return FolderResultPath(source, Options(), folder_);
      };
    }
    prompter_.Message(this,
                      NeedsAttention(summary) ? MessageKind::kWarning : MessageKind::kCompletion,
                      BatchSummaryText(summary, resultOf));
  });
}

void TForm1::butOptionsClick() {
  RunCommand([this] {
    ConvertOptions options = deviceOptions_;
    FolderChoice folder = folder_;
    if (!prompter_.EditWindowOptions(this, options, folder)) return;
    deviceOptions_ = options;
    folder_ = folder;
    ShowOptionsSummary();
    QSettings settings = OptionSettings();
    SaveDeviceOptions(settings, deviceOptions_);
    SaveFolderChoice(settings, folder_);
  });
}

void TForm1::RestoreOriginal() {
  RunCommand([this] {
    if (!HasSource()) return;
    const std::string path = FieldPath(EdtSrt);
    // After a conversion turned back, the newest backup holds the converted text and an older
    // one the ordinary text the user started from: that original is offered first.
    const std::vector<BackupVersion> versions = BackupVersions(path);
    std::optional<unsigned> number;
    if (const std::optional<BackupVersion> original = OlderOrdinaryVersion(versions)) {
      const QString question =
          tr("The newest backup of \"%1\", \"%2\", holds converted text; \"%3\" holds its "
             "ordinary text.\n\nWhich one should be put back?")
              .arg(IsolatedPath(path), IsolatedPath(versions.front().backup.shown),
                   IsolatedPath(original->backup.shown));
      const std::optional<int> choice =
          prompter_.Choose(this, question, {tr("The ordinary text"), tr("The converted text")});
      if (!choice) return;
      number = *choice == 0 ? original->backup.number : versions.front().backup.number;
    }
    const KeptBackup put = RestoreBackup(path, std::string::npos, number);
    prompter_.Message(
        this, MessageKind::kCompletion,
        (HoldsConvertedText(path)
             ? tr("\"%1\" is back as it was before the last change, from \"%2\": converted "
                  "text, for devices without right-to-left support.")
             : tr("\"%1\" is back as it was before the conversion, from \"%2\": ordinary "
                  "text."))
            .arg(IsolatedPath(path), IsolatedPath(put.shown)));
  });
}

void TForm1::WarnAboutReport(const std::string& source, const ConversionReport& report) {
  QStringList warnings;
  if (report.invalidBytes > 0) {
    warnings << tr("%1 byte(s) of \"%2\" could not be read as text and became the replacement "
                   "character %3 (the first at byte %4); check the text there.")
                    .arg(IsolatedNumber(report.invalidBytes), IsolatedPath(source),
                         Isolated(QStringLiteral("U+FFFD")),
                         IsolatedNumber(report.firstInvalidByte));
  }
  if (report.skippedTextLines > 0) {
    warnings << tr("%1 line(s) of text in \"%2\" belong to no cue and were left out (text before "
                   "the first timing line, or after a blank line inside a cue).")
                    .arg(IsolatedNumber(report.skippedTextLines), IsolatedPath(source));
  }
  if (report.unmarkedLines > 0) {
    warnings << tr("%1 line(s) of \"%2\" cannot be arranged to show right without direction "
                   "marks (a number at the start of a right-to-left line, for one) and may show "
                   "out of order; choose the screen \"%3\" to write them right.")
                    .arg(IsolatedNumber(report.unmarkedLines), IsolatedPath(source),
                         TargetName(Target::kPlayer));
  }
  if (report.skippedTimingLines > 0) {
    warnings << tr("%1 line(s) of \"%2\" looked like timing lines but were not recognised "
                   "(expected \"%3\"); their cues were left out.")
                    .arg(IsolatedNumber(report.skippedTimingLines), IsolatedPath(source),
                         Isolated(QStringLiteral("00:00:01,000 --> 00:00:04,000")));
  }
  if (warnings.isEmpty()) return;
  prompter_.Message(this, MessageKind::kWarning, warnings.join(QStringLiteral("\n\n")));
}

bool TForm1::HasSource() {
  if (!EdtSrt->text().trimmed().isEmpty()) return true;
  prompter_.Message(this, MessageKind::kNotice, tr("Choose a subtitle first"));
  return false;
}

void TForm1::TellAboutReplaced(const std::string& target, const ConvertResult& result) {
  if (result.backupNumbered) {
    prompter_.Message(this, MessageKind::kNotice,
                      tr("The original of \"%1\" was kept as \"%2\", beside earlier backups; "
                         "restoring puts the newest one back.")
                          .arg(FromStd(target), FromStd(result.backup)));
  }
  if (result.otherNames > 0) {
    prompter_.Message(this, MessageKind::kWarning,
                      tr("\"%1\" has %n other name(s) (hard links), which still show the "
                         "original, not the conversion.",
                         nullptr, static_cast<int>(result.otherNames))
                          .arg(FromStd(target)));
  }
}

void TForm1::OpenSubtitle(const QString& path) {
  ShowPath(EdtSrt, path);
  ShowPath(EdtSave, FromStd(DefaultTargetPath(ToStd(path))));
  RememberFolderOf(path);
  ShowKindOf(ToStd(path));
  RunCommand([this, source = ToStd(path)] { OfferOrdinaryText(source); });
}

QString TForm1::TurnBackChoice() {
  return tr("Turn it back into ordinary text");
}

void TForm1::OfferOrdinaryText(const std::string& source) {
  if (!LooksConverted(source)) return;
  const QString question =
      tr("\"%1\" is converted for devices without right-to-left support; modern players and "
         "editors show it reversed and broken.\n\n"
         "Turn it back into ordinary text? The file is replaced by its ordinary text.")
          .arg(IsolatedPath(source));
  if (!prompter_.Choose(this, question, {TurnBackChoice()})) return;
  FileOptions files = Files();
  files.targetChosen = false;  // in place: only the source itself is replaced
  TurnBack(source, source, files);
}

bool TForm1::LooksConverted(const std::string& source) {
  // Only a look on opening: a file that cannot be read is refused, with the reason, by the
  // command that reads it.
  return HoldsConvertedText(source);
}

void TForm1::TurnBack(const std::string& source, const std::string& target,
                      const FileOptions& files) {
  const UnconvertResult result = UnconvertSubtitle(source, target, {}, Sink(), files);
  // A source that is not there was named by the notice; nothing was written.
  if (!result.unconverted) return;
  ShowKindOf(source);
  // The box below names the backup, numbered or not; only other names of the file need a word.
  ConvertResult replaced;
  replaced.otherNames = result.otherNames;
  TellAboutReplaced(target, replaced);
  QStringList lines;
  lines << (target == source ? tr("\"%1\" is ordinary text again.").arg(IsolatedPath(target))
                             : tr("The ordinary text of \"%1\" is in \"%2\".")
                                   .arg(IsolatedPath(source), IsolatedPath(target)));
  if (!result.backup.empty()) {
    lines << (target == source ? tr("The converted file was kept as \"%1\".")
                               : tr("The file it replaced was kept as \"%1\"."))
                 .arg(IsolatedPath(result.backup));
  }
  const std::size_t kept = result.report.keptLines;
  if (kept > 0) {
    lines << tr("Lines that could not be turned back with certainty were kept as they were: %1.")
                 .arg(IsolatedNumber(kept));
  }
  prompter_.Message(this, kept > 0 ? MessageKind::kWarning : MessageKind::kCompletion,
                    lines.join(QStringLiteral("\n\n")));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_ || event->spontaneous()) return;
  centred_ = true;
  if (const QScreen* display = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  const Dropped dropped = TakeAsCopy(*event);
  if (dropped.subtitle || dropped.other) event->accept();
}

void TForm1::dropEvent(QDropEvent* event) {
  const Dropped dropped = TakeAsCopy(*event);
  if (!dropped.subtitle && !dropped.other) return;
  event->accept();
  RunCommand([this, &dropped] {
    if (dropped.subtitle) return OpenSubtitle(*dropped.subtitle);
    prompter_.Message(
        this, MessageKind::kWarning,
        tr("\"%1\" is not a subtitle file; only %2 files can be opened.")
            .arg(IsolatedPath(*dropped.other), Isolated(QStringLiteral(".srt, .ass, .ssa, .vtt"))));
  });
}

void TForm1::RunCommand(const std::function<void()>& command) {
  // Nothing may escape into Qt's event loop; the window stays usable after any failure.
  try {
    command();
  } catch (const ConversionFailure& failure) {
    prompter_.Error(this, FailureText(failure.failure()));
  } catch (const std::exception& failure) {
    prompter_.Error(this, FromStd(failure.what()));
  } catch (...) {
    prompter_.Error(this, tr("The command failed for an unknown reason."));
  }
}

ConvertOptions TForm1::Options() const {
  ConvertOptions options = deviceOptions_;
  options.chkReverse = chkReverse->isChecked();
  options.chkJustReverse = chkJustReverse->isChecked();
  options.target = ChosenTarget();
  // The output encoding chosen in the options is the TV's; a file for players or editors is
  // UTF-8 with a mark, as on the command line, or without one when that is what was chosen.
  if (options.target != Target::kTv && options.encoding != UnicodeEncoding::kUtf8) {
    options.encoding = UnicodeEncoding::kUtf8Bom;
  }
  return options;
}

void TForm1::ShowOptionsSummary() {
  lblOptions->setText(OptionsSummary(Options()));
}

FileOptions TForm1::Files() const {
  FileOptions files;
  files.backup = !chkDelSub->isChecked();
  return files;
}

MessageSink TForm1::Sink() {
  return [this](const std::string& message, const std::string& /*path*/) {
    // The conversion's notices are English source texts; see kNoticeTexts for their translation.
    prompter_.Message(this, MessageKind::kNotice, tr(message.c_str()));
  };
}

}  // namespace velorin
