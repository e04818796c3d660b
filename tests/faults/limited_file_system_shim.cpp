// SPDX-License-Identifier: MIT
// Preloaded into the command line to make it see a file system like FAT or a FUSE mount: no
// unnamed temporary files (O_TMPFILE), no hard links, no rename that refuses to replace, and no
// permission bits (fchmod fails with ENOSYS).
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

using OpenAt = int (*)(int, const char*, int, ...);

int PassOpenAt(const char* symbol, int folder, const char* path, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  const auto next = reinterpret_cast<OpenAt>(::dlsym(RTLD_NEXT, symbol));
  return next(folder, path, flags, mode);
}

mode_t ModeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

extern "C" {

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return PassOpenAt("openat", folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return PassOpenAt("openat64", folder, path, flags, mode);
}

int linkat(int, const char*, int, const char*, int) {
  errno = EPERM;
  return -1;
}

int renameat2(int, const char*, int, const char*, unsigned int) {
  errno = EINVAL;
  return -1;
}

int fchmod(int, mode_t) {
  errno = ENOSYS;
  return -1;
}

}  // extern "C"
