// Conversion of every *.srt file directly in a folder, each onto its default target path.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/app/convert_subtitle.h"

namespace velorin {

// Every non-folder entry of `folder` whose name matches *.srt case-insensitively (no
// subfolders), in the order the file system lists them, as folder + name.
// Throws std::runtime_error naming the folder when it cannot be listed.
std::vector<std::string> ListSubtitles(const std::string& folder);

// Called before each file of a batch: the source, its target, the file's index and the total.
using BatchObserver = std::function<void(const std::string& source, const std::string& target,
                                         std::size_t index, std::size_t total)>;

// Lists the folder part of `sourceField` and converts each file onto its default target
// path; stops at the first failure, which propagates.
void ConvertAll(std::string_view sourceField, const ConvertOptions& options,
                const MessageSink& sink, const BatchObserver& observer = {});

}  // namespace velorin
