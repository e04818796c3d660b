// SPDX-License-Identifier: MIT
// Turning one converted subtitle file on disk back into ordinary text, with the same safety as
// a conversion: read the source safely, detect how it was converted, turn it back, write the
// target atomically with its backup. And the detection alone, for a look before.
#pragma once

#include <optional>
#include <string>

#include "velorin/files/convert_file.h"
#include "velorin/subtitle/unconvert_subtitle.h"

namespace velorin {

struct UnconvertResult {
  bool unconverted = false;  // false: there was no such source, and the sink was told
  UnconversionReport report;
  std::string backup;           // the backup made of the replaced file, or empty
  bool backupNumbered = false;  // as in ConvertResult
  std::size_t otherNames = 0;   // as in ConvertResult
};

// Turns `source` back onto `target` (the same targets as ConvertSubtitle). A source that is not
// converted text fails with kNotConverted (left alone) unless `files.force`; forced, it is
// taken as full reversal unless request.from says otherwise. Throws ConversionFailure as
// ConvertSubtitle does; on every failure all files are left exactly as they were.
UnconvertResult UnconvertSubtitle(const std::string& source, const std::string& target,
                                  const UnconvertRequest& request, const MessageSink& sink,
                                  const FileOptions& files = {}, const WriteSeams& seams = {});

// How `source` was converted, read as safely as a conversion reads it; nullopt (and the sink
// told) when there is no such source. `choice` says the source's encoding, as FileOptions does.
std::optional<DetectedConversion> DetectSubtitleFile(
    const std::string& source, const MessageSink& sink, SourceEncoding* encoding = nullptr,
    SourceEncodingChoice choice = SourceEncodingChoice::kDetect);

}  // namespace velorin
