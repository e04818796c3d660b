// SPDX-License-Identifier: MIT
#include "velorin/gui/qt_prompter.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QVariant>

#include "velorin/gui/folder_memory.h"
#include "velorin/gui/options_dialog.h"
#include "velorin/gui/subtitle_name.h"

namespace velorin {
namespace {

// The property naming the index of a choice's button in a question box.
constexpr const char* kChoice = "velorinChoice";

std::optional<QString> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return path;
}

// Words of Qt's file dialog that Qt's own translations into some languages lack (the kind of
// an entry); the program's translations give them.
[[maybe_unused]] constexpr const char* kFileDialogWords[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

// The title of every box: the program's name in the window's language.
QString BoxTitle() {
  return QCoreApplication::translate("velorin::QtPrompter", "Velorin");
}

// The kind of each entry of the file dialog in the window's language: Qt names a file by its
// type's description, which it has only in English for most types.
class EntryKinds final : public QAbstractFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
    if (IsSubtitleName(info.fileName())) {
      return QCoreApplication::translate("velorin::QtPrompter", "Subtitle");
    }
    return QCoreApplication::translate("velorin::QtPrompter", "File");
  }
};

// Asks for a file in Qt's own file dialog, in the list with details: the name column takes
// the room left by the size, kind and date, which are never cut.
std::optional<QString> AskForFile(QWidget* parent, const QString& filter,
                                  QFileDialog::AcceptMode mode, QFileDialog::Options options) {
  QFileDialog dialog(parent, QString(), RememberedFolder(), filter);
  EntryKinds kinds;
  dialog.setIconProvider(&kinds);
  dialog.setOptions(options);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setStyleSheet(ButtonRoom());
  if (auto* list = dialog.findChild<QTreeView*>()) {
    QHeaderView* const header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column) {
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
  }
  dialog.resize(720, 420);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? std::nullopt : Chosen(chosen.front());
}

// In a right-to-left language the filter's pattern would be drawn back to front ("(srt.*)"):
// the dialog shows the filter's name alone, which in the translations names the extension.
QFileDialog::Options DialogOptions() {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QFileDialog::HideNameFilterDetails
                                                               : QFileDialog::Options();
}

// A dialog the user cannot dismiss: it closes when the batch is over.
class BatchProgressDialog final : public QDialog {
 public:
  BatchProgressDialog(QWidget* parent, int total) : QDialog(parent), total_(total) {
    setObjectName(QStringLiteral("BatchProgress"));
    setWindowTitle(QCoreApplication::translate("velorin::QtPrompter", "Convert All Path"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    label_ = new QLabel(this);
    label_->setLayoutDirection(Qt::LeftToRight);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, total);
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    setMinimumWidth(280);
  }

  void SetDone(int done) {
    label_->setText(
        QCoreApplication::translate("velorin::QtPrompter", "%1 / %2").arg(done).arg(total_));
    bar_->setValue(done);
    if (!isVisible()) show();
    // Paint the step now; the modality keeps clicks and keys away from the window.
    QCoreApplication::processEvents();
  }

  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }

 private:
  int total_;
  QLabel* label_;
  QProgressBar* bar_;
};

class DialogProgress final : public BatchProgress {
 public:
  DialogProgress(QWidget* parent, int total) : dialog_(new BatchProgressDialog(parent, total)) {
    dialog_->SetDone(0);
  }
  ~DialogProgress() override { delete dialog_.data(); }
  DialogProgress(const DialogProgress&) = delete;
  DialogProgress& operator=(const DialogProgress&) = delete;

  void SetDone(int done) override { dialog_->SetDone(done); }

 private:
  QPointer<BatchProgressDialog> dialog_;  // the parent window may go first
};

}  // namespace

QString ButtonRoom() {
  return QStringLiteral("QPushButton { padding-left: 12px; padding-right: 12px; }");
}

std::optional<QString> QtPrompter::OpenFile(QWidget* parent, const QString& filter) {
  return AskForFile(parent, filter, QFileDialog::AcceptOpen, DialogOptions());
}

std::optional<QString> QtPrompter::SaveFile(QWidget* parent, const QString& filter) {
  return AskForFile(parent, filter, QFileDialog::AcceptSave,
                    QFileDialog::DontConfirmOverwrite | DialogOptions());
}

std::unique_ptr<QMessageBox> QtPrompter::MessageBox(QWidget* parent, MessageKind kind,
                                                    const QString& text) {
  const QMessageBox::Icon icon = kind == MessageKind::kWarning      ? QMessageBox::Warning
                                 : kind == MessageKind::kCompletion ? QMessageBox::Information
                                                                    : QMessageBox::NoIcon;
  auto box = std::make_unique<QMessageBox>(icon, BoxTitle(), text, QMessageBox::Ok, parent);
  box->setStyleSheet(ButtonRoom());
  return box;
}

void QtPrompter::Message(QWidget* parent, MessageKind kind, const QString& text) {
  MessageBox(parent, kind, text)->exec();
}

std::unique_ptr<QMessageBox> QtPrompter::ChoiceBox(QWidget* parent, const QString& text,
                                                   const QStringList& choices) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, BoxTitle(), text,
                                           QMessageBox::NoButton, parent);
  box->setStyleSheet(ButtonRoom());
  for (qsizetype i = 0; i < choices.size(); ++i) {
    box->addButton(choices[i], QMessageBox::AcceptRole)->setProperty(kChoice, i);
  }
  QPushButton* const leave =
      box->addButton(QCoreApplication::translate("velorin::QtPrompter", "Leave it as it is"),
                     QMessageBox::RejectRole);
  box->setDefaultButton(leave);
  box->setEscapeButton(leave);
  return box;
}

std::optional<int> QtPrompter::Choose(QWidget* parent, const QString& text,
                                      const QStringList& choices) {
  const auto box = ChoiceBox(parent, text, choices);
  box->exec();
  const QAbstractButton* const clicked = box->clickedButton();
  const QVariant taken = clicked != nullptr ? clicked->property(kChoice) : QVariant();
  if (!taken.isValid()) return std::nullopt;
  return taken.toInt();
}

void QtPrompter::Error(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, BoxTitle(), text, QMessageBox::Ok, parent);
  box.setStyleSheet(ButtonRoom());
  box.exec();
}

std::unique_ptr<BatchProgress> QtPrompter::StartProgress(QWidget* parent, int total) {
  return std::make_unique<DialogProgress>(parent, total);
}

bool QtPrompter::EditOptions(QWidget* parent, ConvertOptions& options) {
  OptionsDialog dialog(options, parent);
  dialog.setStyleSheet(ButtonRoom());
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Chosen(options);
  return true;
}

bool QtPrompter::EditWindowOptions(QWidget* parent, ConvertOptions& options, FolderChoice& folder) {
  OptionsDialog dialog(options, parent, folder);
  dialog.setStyleSheet(ButtonRoom());
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Chosen(options);
  folder = dialog.Folder();
  return true;
}

}  // namespace velorin
