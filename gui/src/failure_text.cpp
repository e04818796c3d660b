// SPDX-License-Identifier: MIT
#include "velorin/gui/failure_text.h"

namespace velorin {

QString FailureText(const Failure& failure) {
  return QString::fromStdString(EnglishText(failure));
}

}  // namespace velorin
