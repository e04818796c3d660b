// SPDX-License-Identifier: MIT
#include "velorin/gui/qt_prompter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include "velorin/gui/folder_memory.h"
#include "velorin/gui/options_dialog.h"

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

std::optional<QString> QtPrompter::OpenFile(QWidget* parent, const QString& filter) {
  return Chosen(QFileDialog::getOpenFileName(parent, QString(), RememberedFolder(), filter, nullptr,
                                             DialogOptions()));
}

std::optional<QString> QtPrompter::SaveFile(QWidget* parent, const QString& filter) {
  return Chosen(QFileDialog::getSaveFileName(parent, QString(), RememberedFolder(), filter, nullptr,
                                             QFileDialog::DontConfirmOverwrite | DialogOptions()));
}

std::unique_ptr<QMessageBox> QtPrompter::MessageBox(QWidget* parent, MessageKind kind,
                                                    const QString& text) {
  // A completion box has a blank title: a single space, because X11 and Wayland put the
  // program's name into an empty one.
  const QString title =
      kind == MessageKind::kCompletion ? QStringLiteral(" ") : QCoreApplication::applicationName();
  return std::make_unique<QMessageBox>(
      kind == MessageKind::kWarning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
      QMessageBox::Ok, parent);
}

void QtPrompter::Message(QWidget* parent, MessageKind kind, const QString& text) {
  MessageBox(parent, kind, text)->exec();
}

std::unique_ptr<QMessageBox> QtPrompter::ChoiceBox(QWidget* parent, const QString& text,
                                                   const QStringList& choices) {
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::Question, QCoreApplication::applicationName(),
                                    text, QMessageBox::NoButton, parent);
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
  QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

std::unique_ptr<BatchProgress> QtPrompter::StartProgress(QWidget* parent, int total) {
  return std::make_unique<DialogProgress>(parent, total);
}

bool QtPrompter::EditOptions(QWidget* parent, ConvertOptions& options) {
  OptionsDialog dialog(options, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Chosen(options);
  return true;
}

bool QtPrompter::EditWindowOptions(QWidget* parent, ConvertOptions& options,
                                   bool& includeSubfolders) {
  OptionsDialog dialog(options, parent, includeSubfolders);
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Chosen(options);
  includeSubfolders = dialog.IncludeSubfolders();
  return true;
}

}  // namespace velorin
