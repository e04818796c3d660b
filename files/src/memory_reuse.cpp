// SPDX-License-Identifier: MIT
#include "velorin/files/memory_reuse.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velorin {

void KeepFreedMemoryForReuse() noexcept {
#if defined(__GLIBC__)
  // Fixed values also end the C library's own adjustment of the first, which starts at 128 KiB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace velorin
