// Replacing a file's contents in one step: a temporary file in the same folder, flushed, then
// renamed over the target, so that a failure leaves the old file as it was.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace velorin {

// Writes like POSIX write(2): returns the number of bytes written, or -1 with errno set.
// Tests pass one that fails midway; empty means ::write.
using WriteFunction = std::function<ssize_t(int fd, const char* data, std::size_t size)>;

// Writes the concatenation of `chunks` as the new contents of `path`. When `path` is a
// symbolic link, the file it points to is replaced and the link stays. A replaced file keeps
// its permission bits (and, where allowed, its owner). On any failure no temporary file
// remains, the old file is untouched, and std::runtime_error says
// "Cannot create file "<path>". <reason>" or "Cannot write file "<path>". <reason>".
void WriteFileAtomically(const std::string& path, std::span<const std::string_view> chunks,
                         const WriteFunction& write = {});

}  // namespace velorin
