// SPDX-License-Identifier: MIT
#include "velorin/gui/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "velorin/gui/bidi_text.h"
#include "velorin/subtitle/output_encoding.h"

namespace velorin {
namespace {

// Builds the dialog that edits the conversion options and the folder choice, and puts chosen
// options into words. The constructor creates the controls and Show writes a ConvertOptions into
// them; after the dialog is accepted, Chosen and Folder read them back. A combo box stores each
// item's position in its list as the item's data, and Select and Selected cast between that number
// and an enum, so the texts must stay in the order of the enum's values. LettersTakenNote and
// OptionsSummary need no open dialog: they turn options, and a conversion's report, into
// translated text.
QComboBox* Choices(QWidget* parent, const char* name, const QStringList& texts) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  for (int i = 0; i < texts.size(); ++i) box->addItem(texts[i], i);
  return box;
}

// The item for `choice`: the combo boxes list the choices in the enums' order.
template <typename Choice>
void Select(QComboBox* box, Choice choice) {
  // findData gives -1 for a value with no item, which leaves the box with nothing selected.
  box->setCurrentIndex(box->findData(static_cast<int>(choice)));
}

template <typename Choice>
Choice Selected(const QComboBox* box) {
  // With nothing selected the data is an invalid QVariant, whose toInt is 0, so the result is the
  // choice with value 0.
  return static_cast<Choice>(box->currentData().toInt());
}

// Takes the encoding that is really written, which can be Windows-1256, a choice the encoding box
// does not list.
QString EncodingName(OutputEncoding encoding) {
  switch (encoding) {
    case OutputEncoding::kUtf16Le:
      return OptionsDialog::tr("UTF-16 LE");
    case OutputEncoding::kUtf8Bom:
      return OptionsDialog::tr("UTF-8 with BOM");
    case OutputEncoding::kUtf8:
      return OptionsDialog::tr("UTF-8");
    case OutputEncoding::kWindows1256:
      return OptionsDialog::tr("Windows-1256");
  }
  // Reached only by a value outside the cases above; the summary would then name no encoding.
  return {};
}

}  // namespace

// Both arguments are copied into the controls and nothing is written back to them, so the caller's
// options stay unchanged until it reads Chosen or Folder.
OptionsDialog::OptionsDialog(const ConvertOptions& current, QWidget* parent,
                             const FolderChoice& folder)
    : QDialog(parent) {
  setObjectName(QStringLiteral("OptionsDialog"));
  setWindowTitle(tr("Options"));

  // The positions are the stored values: the third text gets 2, which Chosen casts to
  // UnicodeEncoding. Moving or inserting a text without the same change in the enum would select a
  // different encoding without any error.
  encoding_ =
      Choices(this, "cmbEncoding",
              {tr("For most TVs (UTF-16)"), tr("For players and computers (UTF-8 with mark)"),
               tr("For devices that show a stray sign at the start (UTF-8 without mark)")});
  reverseOnly1256_ =
      new QCheckBox(tr("Reverse only writes for old devices without Unicode (Windows-1256)"), this);
  reverseOnly1256_->setObjectName(QStringLiteral("chkReverseOnly1256"));
  reverseOnly1256_->setToolTip(tr("Otherwise reverse only writes the output encoding above."));
  letters_ = Choices(this, "cmbLetters",
                     {tr("As the file shows (Persian or Arabic)"), tr("Persian (ی ک)"),
                      tr("Arabic, as typed (ي ك ة)")});
  // 4, 5 and 6 are the digits drawn differently in the two sets.
  digits_ = Choices(this, "cmbDigits",
                    {tr("Arabic-Indic (٤٥٦)"), tr("Persian (۴۵۶)"), tr("As typed (456)")});
  lamAlef_ = Choices(this, "cmbLamAlef", {tr("Two letters (ل ا)"), tr("One ligature (ﻻ)")});

  auto* form = new QFormLayout;
  form->addRow(tr("Output encoding:"), encoding_);
  // The empty label puts the check box in the field column, directly under the encoding it relates
  // to.
  form->addRow(QString(), reverseOnly1256_);
  form->addRow(tr("Letters:"), letters_);
  form->addRow(tr("Digits:"), digits_);
  form->addRow(tr("Lam-alef:"), lamAlef_);
  auto* note = new QLabel(
      tr("Letters apply to every conversion except reverse only; digits and lam-alef only to "
         "files for TVs. Files for players and editors are written in UTF-8 (with a byte-order "
         "mark unless UTF-8 without one is chosen)."),
      this);
  note->setWordWrap(true);

  subfolders_ = new QCheckBox(tr("Convert All Path: include subfolders"), this);
  subfolders_->setObjectName(QStringLiteral("chkSubfolders"));
  subfolders_->setToolTip(
      tr("Also converts the subtitles in every folder below, at any depth. Linked folders and "
         "other drives mounted below are left alone."));
  subfolders_->setChecked(folder.includeSubfolders);
  languages_ = Choices(
      this, "cmbLanguages",
      {tr("Only Persian, Arabic and Hebrew subtitles"), tr("Every subtitle, in any language")});
  // This box stands for a bool, not an enum: index 1 means all languages, and Folder tests for the
  // same index.
  languages_->setCurrentIndex(folder.allLanguages ? 1 : 0);
  languages_->setToolTip(
      tr("A subtitle's language is read from its name, as media servers read it (%1), or else "
         "from its text. Subtitles in other languages are left alone.")
          .arg(Isolated(QStringLiteral("Movie.fa.srt"))));
  beside_ =
      new QCheckBox(tr("Convert All Path: keep the original and write the result beside it"), this);
  beside_->setObjectName(QStringLiteral("chkBeside"));
  beside_->setToolTip(
      tr("The original stays as it was. The result is named after the screen it is made for, "
         "such as %1 beside %2, so media servers show both in the same language.")
          .arg(Isolated(QStringLiteral("Movie.tv.fa.srt")),
               Isolated(QStringLiteral("Movie.fa.srt"))));
  beside_->setChecked(folder.beside);
  auto* folderForm = new QFormLayout;
  folderForm->addRow(tr("Languages for Convert All Path:"), languages_);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Restore Defaults emits neither accepted nor rejected, so the dialog stays open and the
  // defaults count only if the user then presses OK.
  connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this, [this] {
    Show(ConvertOptions{});
    // Show covers only ConvertOptions, so the folder controls are reset one by one here; a new
    // folder control needs its own line.
    subfolders_->setChecked(false);
    languages_->setCurrentIndex(0);
    beside_->setChecked(false);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(subfolders_);
  layout->addLayout(folderForm);
  layout->addWidget(beside_);
  layout->addWidget(buttons);
  // Show uses the five conversion controls, so it can run only once they have all been created.
  Show(current);
}

// Sets only the fields that have a control here; the target and the two reverse check boxes of the
// main window are not shown in this dialog.
void OptionsDialog::Show(const ConvertOptions& options) {
  Select(encoding_, options.encoding);
  reverseOnly1256_->setChecked(options.reverseOnlyWindows1256);
  Select(letters_, options.letters);
  Select(digits_, options.digits);
  Select(lamAlef_, options.lamAlef);
}

// Works on a copy of base and overwrites just the five fields edited here. Callers pass the
// options the dialog was opened with, so the others, such as target and chkReverse, come through
// unchanged.
ConvertOptions OptionsDialog::Chosen(ConvertOptions base) const {
  base.encoding = Selected<UnicodeEncoding>(encoding_);
  base.reverseOnlyWindows1256 = reverseOnly1256_->isChecked();
  base.letters = Selected<LetterStyle>(letters_);
  base.digits = Selected<DigitStyle>(digits_);
  base.lamAlef = Selected<LamAlefStyle>(lamAlef_);
  return base;
}

bool OptionsDialog::IncludeSubfolders() const {
  return subfolders_->isChecked();
}

FolderChoice OptionsDialog::Folder() const {
  // The values are matched to the fields by position: subfolders, all languages, beside. All three
  // are bools, so swapping two would still compile.
  return FolderChoice{subfolders_->isChecked(), languages_->currentIndex() == 1,
                      beside_->isChecked()};
}

// Tells which letters the automatic choice led to, and is empty when the style was fixed or the
// text was only reversed. The note starts with a blank line of its own, so a caller can append it
// to a message without checking whether it is empty.
QString LettersTakenNote(const ConvertOptions& options, const ConversionReport& report) {
  if (options.letters != LetterStyle::kAuto || options.chkJustReverse) return {};
  return QStringLiteral("\n\n") + (report.letters == LetterStyle::kPersian
                                       ? OptionsDialog::tr("The file is Persian: Persian letters "
                                                           "were written.")
                                       : OptionsDialog::tr("The file is not Persian: its letters "
                                                           "were written as typed."));
}

// Goes from the narrowest case to the widest: reverse only names just the encoding, a target other
// than the TV adds the letters, and the TV adds digits and lam-alef. For a TV file in UTF-16 LE
// with full reversal, automatic letters, Arabic-Indic digits and separate lam-alef, the text is
// "Writes UTF-16 LE", then "file's letters, Arabic-Indic digits, lam-alef apart" on a second line.
QString OptionsSummary(const ConvertOptions& options) {
  const QString encoding = EncodingName(OutputEncodingOf(options));
  // Tested before the target, so that reverse only never lists letters or digits, whatever the
  // target is.
  if (options.chkJustReverse)
    return OptionsDialog::tr("Writes %1, text reversed only").arg(encoding);
  const QString letters =
      options.letters == LetterStyle::kAuto      ? OptionsDialog::tr("file's letters")
      : options.letters == LetterStyle::kPersian ? OptionsDialog::tr("Persian letters")
                                                 : OptionsDialog::tr("Arabic letters");
  // Ordinary text for players and editors: only the letters apply.
  if (options.target != Target::kTv)
    return OptionsDialog::tr("Writes %1\n%2").arg(encoding, letters);
  QString digits;
  switch (options.digits) {
    case DigitStyle::kArabicIndic:
      digits = OptionsDialog::tr("Arabic-Indic digits");
      break;
    case DigitStyle::kPersian:
      digits = OptionsDialog::tr("Persian digits");
      break;
    case DigitStyle::kKeep:
      digits = OptionsDialog::tr("digits as typed");
      break;
  }
  const QString lamAlef = options.lamAlef == LamAlefStyle::kSeparate
                              ? OptionsDialog::tr("lam-alef apart")
                              : OptionsDialog::tr("lam-alef joined");
  // Shaping only keeps the text's order: the line says so, or it would read as full reversal.
  if (!options.chkReverse) {
    // One arg call with four strings fills all the places in a single pass, so a percent sign
    // inside an inserted text is not taken for a place marker.
    return OptionsDialog::tr("Writes %1, shaping only\n%2, %3, %4")
        .arg(encoding, letters, digits, lamAlef);
  }
  return OptionsDialog::tr("Writes %1\n%2, %3, %4").arg(encoding, letters, digits, lamAlef);
}

}  // namespace velorin
