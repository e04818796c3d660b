// SPDX-License-Identifier: MIT
// The window's words for a failure of the conversion or of the file layer.
#pragma once

#include <QString>

#include "velorin/subtitle/failure.h"

namespace velorin {

QString FailureText(const Failure& failure);

}  // namespace velorin
