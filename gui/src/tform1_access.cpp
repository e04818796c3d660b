// SPDX-License-Identifier: MIT
// Keyboard and assistive-technology details of the window, kept apart from its layout.

#include <QLineEdit>
#include <QPushButton>

#include "velorin/gui/tform1.h"

namespace velorin {

void TForm1::SetUpKeyboardAndAccessibility() {
  // A push button presses on Enter and Return when it has the focus (outside a dialog Qt's
  // buttons answer only Space otherwise), and shows the default frame while focused.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);

  // The buttons and check boxes are named by their captions; the two fields have none.
  EdtSrt->setAccessibleName(tr("Source subtitle file"));
  EdtSave->setAccessibleName(tr("Target file"));
}

}  // namespace velorin
