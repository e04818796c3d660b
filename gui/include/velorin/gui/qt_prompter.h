// SPDX-License-Identifier: MIT
// The real Prompter: QFileDialog, QMessageBox and a modal progress dialog. The file dialogs open
// in the remembered folder (folder_memory.h), list the files with their size, kind (in the
// window's language) and date uncut, and, like the boxes, follow the application's locale and
// layout direction (translation.h).
#pragma once

#include <memory>

#include "velorin/gui/prompter.h"

class QMessageBox;

namespace velorin {

// The style sheet of every box and dialog the window opens: room on either side of a button's
// text, so that a vowel sign drawn below or above the last letter (the kasra of "ألغِ") stays
// clear of the border.
QString ButtonRoom();

class QtPrompter final : public Prompter {
 public:
  std::optional<QString> OpenFile(QWidget* parent, const QString& filter) override;
  std::optional<QString> SaveFile(QWidget* parent, const QString& filter) override;
  // Every box carries the program's name in the window's language as its title; a completion
  // has the information icon, a warning the warning icon. Buttons keep room around their text.
  void Message(QWidget* parent, MessageKind kind, const QString& text) override;
  // The box Message shows, built but not shown (the documentation's pictures draw it).
  static std::unique_ptr<QMessageBox> MessageBox(QWidget* parent, MessageKind kind,
                                                 const QString& text);
  // A question box with the choices' buttons and "Leave it as it is", the default and the
  // Escape answer.
  std::optional<int> Choose(QWidget* parent, const QString& text,
                            const QStringList& choices) override;
  // The box Choose shows, built but not shown (the documentation's pictures draw it).
  static std::unique_ptr<QMessageBox> ChoiceBox(QWidget* parent, const QString& text,
                                                const QStringList& choices);
  void Error(QWidget* parent, const QString& text) override;
  // A modal dialog (object name "BatchProgress") showing "done / total" on a bar. It has no
  // cancel button and ignores Escape and closing: a batch runs to its end. Events are processed at
  // every step so that it paints; the modality keeps user input away from the window meanwhile.
  std::unique_ptr<BatchProgress> StartProgress(QWidget* parent, int total) override;
  // OptionsDialog, modal.
  bool EditOptions(QWidget* parent, ConvertOptions& options) override;
  bool EditWindowOptions(QWidget* parent, ConvertOptions& options, FolderChoice& folder) override;
};

}  // namespace velorin
