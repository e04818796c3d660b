// SPDX-License-Identifier: MIT
// The "Options…" dialog: the device options of a conversion (output encoding, letters, digits,
// lam-alef), and the one-line summary the window shows of them.
#pragma once

#include <QDialog>
#include <QString>

#include "velorin/gui/folder_choice.h"
#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/convert_subtitle.h"

class QCheckBox;
class QComboBox;

namespace velorin {

class OptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  // Shows the device options of `current` (object names: OptionsDialog, cmbEncoding,
  // chkReverseOnly1256, cmbLetters, cmbDigits, cmbLamAlef) and whether "Convert All Path"
  // includes subfolders (chkSubfolders), which languages it converts (cmbLanguages) and
  // whether it writes results beside the originals (chkBeside). "Restore Defaults" sets the
  // program's defaults.
  explicit OptionsDialog(const ConvertOptions& current, QWidget* parent = nullptr,
                         const FolderChoice& folder = {});

  // `base` with its device options replaced by the dialog's choices; the mode stays.
  ConvertOptions Chosen(ConvertOptions base) const;
  // Whether "Convert All Path" takes the folders below too.
  bool IncludeSubfolders() const;
  // How "Convert All Path" treats a folder, as chosen.
  FolderChoice Folder() const;

 private:
  void Show(const ConvertOptions& options);

  QComboBox* encoding_;
  QCheckBox* reverseOnly1256_;
  QComboBox* letters_;
  QComboBox* digits_;
  QComboBox* lamAlef_;
  QCheckBox* subfolders_;
  QComboBox* languages_;
  QCheckBox* beside_;
};

// What a conversion with `options` writes, in two short lines for the window ("Writes UTF-16 LE",
// "Persian letters, Arabic-Indic digits, lam-alef apart"); reverse only names just its
// encoding, the targets other than the TV their encoding and letters.
QString OptionsSummary(const ConvertOptions& options);

// For a conversion whose letters follow the file: a paragraph (after a blank line) saying which
// letter style the file showed; empty when the options chose the style, or reverse only.
QString LettersTakenNote(const ConvertOptions& options, const ConversionReport& report);

}  // namespace velorin
