// SPDX-License-Identifier: MIT
// The window's words for a failure of the conversion or of the file layer, in the language of
// the installed translation. Each sentence is built from the failure's kind and facts (never by
// translating the English text); its paths, numbers and examples stand in their own isolates
// (bidi_text.h). Without a translation the words are the command line's English ones.
#pragma once

#include <QString>

#include "velorin/subtitle/failure.h"

namespace velorin {

QString FailureText(const Failure& failure);

// Why the system refused (errno), in the window's language; the system's own words for a
// reason the window does not know.
QString SystemReason(int error);

}  // namespace velorin
