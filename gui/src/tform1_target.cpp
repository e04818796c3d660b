// SPDX-License-Identifier: MIT
// The window's choice of the screen a file is written for, and its line about the file opened.

#include <optional>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>

#include "velorin/files/source_file.h"
#include "velorin/gui/option_settings.h"
#include "velorin/gui/target_text.h"
#include "velorin/gui/tform1.h"
#include "velorin/subtitle/decoding.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/format_walk.h"
#include "velorin/subtitle/text_kind.h"

namespace velorin {

// Builds the list of screens, its label and an empty line for the opened file's kind, then keeps
// the choice, the two reverse check boxes and the stored settings in step. The list's item data
// carries the choice: the stored name selects an item, and ChosenTarget turns the selected item's
// data back into a Target. The check boxes must exist before SetUpTargetChoice runs, since it
// enables or disables them at once.
void TForm1::SetUpTargetChoice() {
  const Qt::LayoutDirection reading = QGuiApplication::layoutDirection();
  lblTarget = new QLabel(tr("Screen:"), this);
  lblTarget->setObjectName(QStringLiteral("lblTarget"));
  lblTarget->setGeometry(437, 152, 80, 24);
  lblTarget->setLayoutDirection(reading);
  lblTarget->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);

  cmbTarget = new QComboBox(this);
  cmbTarget->setObjectName(QStringLiteral("cmbTarget"));
  cmbTarget->setGeometry(8, 152, 425, 24);
  cmbTarget->setLayoutDirection(reading);
  for (const auto& [target, name] : kTargetNames) {
    // The count before adding is the new item's index, 0 for the first, so the tooltip lands on
    // the item just added.
    const int item = cmbTarget->count();
    cmbTarget->addItem(TargetName(target),
                       QString::fromLatin1(name.data(), qsizetype(name.size())));
    cmbTarget->setItemData(item, TargetHelp(target), Qt::ToolTipRole);
  }
  lblTarget->setBuddy(cmbTarget);
  cmbTarget->setAccessibleName(tr("The screen the subtitle is for"));

  lblKind = new QLabel(this);
  lblKind->setObjectName(QStringLiteral("lblKind"));
  lblKind->setGeometry(8, 180, 509, 20);
  lblKind->setLayoutDirection(reading);
  lblKind->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);

  {
    QSettings settings = OptionSettings();
    const Target remembered = LoadTarget(settings);
    cmbTarget->setCurrentIndex(
        cmbTarget->findData(QString::fromLatin1(NameOf(kTargetNames, remembered).data())));
  }
  chkReverse->setEnabled(ChosenTarget() == Target::kTv);
  chkJustReverse->setEnabled(ChosenTarget() == Target::kTv);
  // Connected only after the stored choice is selected, so restoring it does not run TargetChosen
  // and save it again; that is why the check boxes are set by hand above.
  connect(cmbTarget, &QComboBox::currentIndexChanged, this,
          [this] { RunCommand([this] { TargetChosen(); }); });
}

// Item data that matches no name in kTargetNames gives kTv.
Target TForm1::ChosenTarget() const {
  return ChoiceNamed(kTargetNames, cmbTarget->currentData().toString().toStdString())
      .value_or(Target::kTv);
}

void TForm1::TargetChosen() {
  const bool tv = ChosenTarget() == Target::kTv;
  chkReverse->setEnabled(tv);
  chkJustReverse->setEnabled(tv);
  ShowOptionsSummary();
  QSettings settings = OptionSettings();
  SaveTarget(settings, ChosenTarget());
}

void TForm1::ShowKindOf(const std::string& source) {
  // Cleared first, so that a file that gives no input or is refused leaves no text about the one
  // before.
  lblKind->clear();
  // Only a look on opening: a file that cannot be read is refused, with the reason, by the
  // command that reads it.
  try {
    const std::optional<SourceFile> input = ReadSourceFile(source, SourceLinks::FollowOwn);
    if (!input) return;
    lblKind->setText(KindSentence(
        ReadTextKind(TextForReading(DecodeSubtitleText(input->bytes, source), source))));
  } catch (const ConversionFailure&) {
  }
}

}  // namespace velorin
