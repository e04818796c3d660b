// SPDX-License-Identifier: MIT
#include "velorin/gui/target_text.h"

#include <QCoreApplication>

#include "velorin/gui/bidi_text.h"

namespace velorin {
namespace {

// A reading this sure or surer names the kind alone; below, the sentence says how many lines
// are of it (a file that mixes kinds is converted line by line).
constexpr double kSure = 0.95;

}  // namespace

// The name is also quoted inside other messages, such as the warning that advises choosing the
// player screen, so a change of wording here shows there too. "velorin::TargetText" is only a
// translation context, and the translations are looked up by that context together with the exact
// English text: changing either one loses them until the translation files follow.
QString TargetName(Target target) {
  switch (target) {
    case Target::kTv:
      return QCoreApplication::translate("velorin::TargetText", "For TVs and set-top boxes");
    case Target::kPlayer:
      return QCoreApplication::translate("velorin::TargetText",
                                         "For players (Plex, Jellyfin, Kodi, phones)");
    case Target::kTraditional:
      return QCoreApplication::translate("velorin::TargetText",
                                         "Traditional (players without direction marks)");
    case Target::kPlain:
      return QCoreApplication::translate("velorin::TargetText", "Plain text for editors");
  }
  // Only a value outside the enumerators listed above gets here, and it yields a null string.
  return {};
}

// The longer explanation that goes with TargetName. A new target needs a case in both functions,
// or its text comes back empty.
QString TargetHelp(Target target) {
  switch (target) {
    case Target::kTv:
      return QCoreApplication::translate(
          "velorin::TargetText",
          "For old TVs, set-top boxes, car screens and USB or DVD players that show Persian "
          "letters apart or backwards. The two check boxes choose the finer form.");
    case Target::kPlayer:
      return QCoreApplication::translate(
          "velorin::TargetText",
          "For Plex, Jellyfin, Emby, Kodi, VLC, mpv, Android TV, Chromecast, Apple TV, "
          "phones and the apps of smart TVs: ordinary text with direction marks, so that "
          "full stops and dashes land on the right side.");
    case Target::kTraditional:
      return QCoreApplication::translate(
          "velorin::TargetText",
          "For a player that shows direction marks as boxes or drops them: ordinary text "
          "with the full stop at the start of the line and the dialogue dash at its end, "
          "as many subtitles are written by hand.");
    case Target::kPlain:
      return QCoreApplication::translate(
          "velorin::TargetText",
          "For editing and translating, and for players that write right to left: "
          "ordinary text with no marks.");
  }
  return {};
}

// Names the kind the reading settled on and, when the reading is less than sure, adds how many
// lines support it.
QString KindSentence(const KindReading& reading) {
  // Checked first, because without right-to-left lines there is nothing to name a kind from, and
  // the ending below would count lines out of 0.
  if (reading.rtlLines == 0)
    return QCoreApplication::translate("velorin::TargetText",
                                       "This file holds no Persian or Arabic text.");
  QString sentence;
  switch (reading.kind) {
    // The three TV forms share one sentence: the user learns what the file is for, not how it was
    // shaped or reversed.
    case TextKind::kTvFull:
    case TextKind::kTvShape:
    case TextKind::kTvReverse:
      sentence = QCoreApplication::translate("velorin::TargetText",
                                             "This file is made for TVs without Persian support.");
      break;
    case TextKind::kMarked:
      sentence = QCoreApplication::translate(
          "velorin::TargetText", "This file is made for players: its lines carry direction marks.");
      break;
    case TextKind::kTraditional:
      sentence = QCoreApplication::translate(
          "velorin::TargetText",
          "This file is written the traditional way, for players without direction "
          "marks.");
      break;
    case TextKind::kPlain:
      sentence = QCoreApplication::translate("velorin::TargetText",
                                             "This file holds plain text, as editors write it.");
      break;
  }
  // The limit itself counts as sure: a certainty of 0.95 returns the sentence alone. At 0.9, with
  // 180 lines of the kind among 200, the text goes on with "(180 of its 200 lines; the others are
  // read one by one.)".
  if (reading.certainty >= kSure) return sentence;
  // The total is rtlLines, so lines without right-to-left text are not part of either number.
  return sentence + QLatin1Char(' ') +
         QCoreApplication::translate("velorin::TargetText",
                                     "(%1 of its %2 lines; the others are read one by one.)")
             .arg(IsolatedNumber(reading.Lines(reading.kind)), IsolatedNumber(reading.rtlLines));
}

}  // namespace velorin
