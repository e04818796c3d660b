// SPDX-License-Identifier: MIT
// Choosing and checking the file a conversion writes, before anything is converted.
#pragma once

#include <string>

#include "velorin/files/atomic_file.h"
#include "velorin/files/source_file.h"

namespace velorin {

// `path` as the target of converting `source` (null when there is no source to compare with).
//   - The source itself (the same path, or the same file through a link): replaced in place, and
//     only if it is still the very file that was read.
//   - A missing name: created; its folder must exist.
//   - An existing regular file: replaced, if the user may write it (a file without any write
//     permission bit is refused also for root) and, unless `chosen`, only when it is the source
//     itself: a default target that is another existing file is never overwritten (FileSkipped).
//   - A symbolic link: followed to the file it names when `chosen` and every link of the chain
//     is the user's own (see SourceLinks::FollowOwn), one link at a time (at most
//     40 links); the links stay and the file behind them is replaced. A
//     link that stands for an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is
//     refused: it would replace the file the descriptor writes to, not write to it.
//   - Anything else (a folder, named pipe, device, socket): refused, nothing is written.
// Throws std::runtime_error (FileSkipped for a default target that exists) naming the file.
TargetFile ResolveTarget(const std::string& path, const SourceFile* source, bool chosen);

}  // namespace velorin
