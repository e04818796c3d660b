// SPDX-License-Identifier: MIT
// Whether a file's name says it is a subtitle the window opens: .srt, .ass, .ssa or .vtt, in any
// case. Drops and the file dialog's kinds go by it; the content decides the format later.
#pragma once

#include <QFileInfo>
#include <QString>

#include "velorin/subtitle/subtitle_format.h"

namespace velorin {

inline bool IsSubtitleName(const QString& path) {
  return SubtitleFormatOfFileName(QFileInfo(path).fileName().toStdString()).has_value();
}

}  // namespace velorin
