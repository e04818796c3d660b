// SPDX-License-Identifier: MIT
// The engine under every batch: the files of a list done on several threads with the outcome
// and the calls of a one-by-one run. Each file's new contents are written in parallel, but a
// file takes its target's name only when every file before it has finished; a file that fails
// for a reason of the system beside others, and the files after it, are done again one by one;
// the signals that end a program are taken by a watcher and let through between files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "velorin/files/batch.h"

namespace velorin {

// Does `files` (each in place, its default target) with `work` and `fileOptions` on `threads`
// threads, one: on the calling thread, one after the other. `sink` and `events` are called on
// the calling thread, in the order of the list.
BatchSummary RunParallelBatch(const std::vector<std::string>& files, const BatchWork& work,
                              const FileOptions& fileOptions, std::size_t threads,
                              const MessageSink& sink, const BatchEvents& events);

}  // namespace velorin
