// SPDX-License-Identifier: MIT
// The window's words for the screens a file is written for and for what an opened file holds:
// the name of each target as the target choice lists it, a short help line for each, and the
// sentence that says what kind of text a file is ("This file is made for TVs without Persian
// support"). Translated in context "velorin::TargetText".
#pragma once

#include <QString>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/text_kind.h"

namespace velorin {

// The name of `target` as the window lists it ("For TVs and set-top boxes", ...).
QString TargetName(Target target);

// One or two sentences saying which screens `target` is for (the tooltip of its item).
QString TargetHelp(Target target);

// What a file read as `reading` holds, in one sentence; a file that mixes kinds says how many of
// its lines are of the main kind.
QString KindSentence(const KindReading& reading);

}  // namespace velorin
