// SPDX-License-Identifier: MIT
// Preloaded into the command line to play another program that puts a file in place at the worst
// moment: just before the command line's first rename of one of its temporary files (".velorin-*")
// over a name, a file with the bytes of VELORIN_RACE_BYTES is written beside it and renamed over
// that name, as an editor or a second conversion saves a file. Whatever the command line checked
// before, the name now holds a file it never read.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

using RenameAt = int (*)(int, const char*, int, const char*);
using RenameAt2 = int (*)(int, const char*, int, const char*, unsigned int);

bool fired = false;

// Puts the other program's file in place of `name` in `folder`, once.
void PutAnotherFileInPlace(int fromFolder, const char* from, int folder, const char* name) {
  const char* bytes = ::getenv("VELORIN_RACE_BYTES");
  if (fired || bytes == nullptr || ::strncmp(from, ".velorin-", 9) != 0) return;
  (void)fromFolder;
  fired = true;
  const char* kSaved = ".other-program-save";
  const int fd = ::openat(folder, kSaved, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const ssize_t written = ::write(fd, bytes, ::strlen(bytes));
  ::close(fd);
  if (written < 0) return;
  const auto rename = reinterpret_cast<RenameAt>(::dlsym(RTLD_NEXT, "renameat"));
  rename(folder, kSaved, folder, name);
}

}  // namespace

extern "C" {

int renameat(int fromFolder, const char* from, int folder, const char* name) {
  PutAnotherFileInPlace(fromFolder, from, folder, name);
  const auto next = reinterpret_cast<RenameAt>(::dlsym(RTLD_NEXT, "renameat"));
  return next(fromFolder, from, folder, name);
}

int renameat2(int fromFolder, const char* from, int folder, const char* name, unsigned int flags) {
  PutAnotherFileInPlace(fromFolder, from, folder, name);
  const auto next = reinterpret_cast<RenameAt2>(::dlsym(RTLD_NEXT, "renameat2"));
  return next(fromFolder, from, folder, name, flags);
}

}  // extern "C"
