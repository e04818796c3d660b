/*
 * Decides which file a conversion will write, and refuses unsuitable targets before anything is
 * written. ResolveTarget turns a path into an open folder, a name in it and the identity of the
 * file expected there, or no identity when the name is still free. A target that is the source
 * itself goes through InPlace, which carries over the identity taken at reading; a different
 * existing file is accepted only when the user chose it.
 */
#include "velorin/app/target_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "velorin/app/refusal.h"

#if __has_include(<linux/magic.h>)  // not in WebAssembly's C library, which has no /proc
#include <linux/magic.h>
#endif

namespace velorin {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
  throw std::runtime_error(FileError(what, path, error));
}

// An existing target must be one the user may write. Root may write anything, so a file without
// any write permission bit counts as read-only for root too: that is what the user said of it.
void CheckWritable(const FolderEntry& entry, const struct stat& st) {
  if ((st.st_mode & 0222) != 0 &&
      ::faccessat(entry.folder.get(), entry.name.c_str(), W_OK, AT_EACCESS) == 0) {
    return;
  }
  // errno means something only when the mode bits passed and faccessat ran. For mode 0444 the mask
  // gives 0, faccessat is skipped and errno would be left over from an earlier call.
  const bool readOnlySystem = (st.st_mode & 0222) != 0 && errno == EROFS;
  throw std::runtime_error(
      "Cannot write \"" + entry.shown +
      "\": " + (readOnlySystem ? "it is on a read-only file system" : "the file is read-only") +
      "; nothing was written. Make it writable, or choose another target.");
}

// A link that stands for an open descriptor rather than a file: /dev/stdout, /dev/fd/N,
// /proc/self/fd/N. Following it would replace whatever file the descriptor was opened on (a log
// that standard output is appended to), not write to the descriptor.
bool NamesAnOpenDescriptor(const FolderEntry& entry) {
#ifdef PROC_SUPER_MAGIC
  struct statfs fs {};
  // Catches names directly in a /proc folder, also when the path reached it through a linked
  // folder such as /dev/fd.
  if (::fstatfs(entry.folder.get(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC) return true;
#endif
  // readlinkat cuts off a longer link and adds no terminator; that is enough here, since only the
  // beginning of the link is compared.
  char text[64] = {};
  const ssize_t size = ::readlinkat(entry.folder.get(), entry.name.c_str(), text, sizeof text - 1);
  if (size <= 0) return false;
  const std::string_view link(text, static_cast<std::size_t>(size));
  return link.starts_with("/proc/") || link.starts_with("/dev/fd/");
}

TargetFile InPlace(const SourceFile& source, FolderEntry entry) {
  struct stat st {};
  if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    Fail("Cannot write file", entry.shown, errno);
  }
  CheckWritable(entry, st);
  // The file that was read, as it was read: any change since then stops the write.
  return TargetFile{std::move(entry), source.identity, std::nullopt};
}

}  // namespace

TargetFile ResolveTarget(const std::string& path, const SourceFile* source, bool chosen) {
  if (path.empty()) Fail("Cannot create file", path, ENOENT);
  if (path.ends_with('/')) Fail("Cannot create file", path, EISDIR);
  // This compares spelling only. Another spelling of the source, such as ./a.srt for a.srt, is
  // recognised further down by its node.
  if (source && path == source->entry.shown) {
    // The source keeps its own descriptor, so the target needs a duplicate that it can close
    // independently. The name comes from the source entry too, so a link followed while reading is
    // not resolved a second time.
    UniqueFd folder(::fcntl(source->entry.folder.get(), F_DUPFD_CLOEXEC, 0));
    if (!folder) Fail("Cannot write file", path, errno);
    return InPlace(*source, FolderEntry{std::move(folder), source->entry.name, path});
  }
  std::string current = path;
  // At most two rounds: the first may follow a link, the second works on the path realpath
  // returned.
  for (int hop = 0;; ++hop) {
    FolderEntry entry;
    if (const int error = TryOpenFolderOf(current, entry); error != 0) {
      Fail("Cannot create file", path, error);
    }
    // After a link was followed this held the resolved path; messages should show the one the user
    // gave.
    entry.shown = path;
    struct stat st {};
    if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // A free name is a valid target; the missing identity records that no file was there.
      if (errno == ENOENT) return TargetFile{std::move(entry), std::nullopt, std::nullopt};
      Fail("Cannot create file", path, errno);
    }
    if (S_ISLNK(st.st_mode)) {
      // realpath leaves no links in its result, so a link met in the second round appeared in the
      // meantime and is refused even for a chosen target.
      if (!chosen || hop > 0) {
        throw FileSkipped("Cannot write \"" + path +
                          "\": it is a symbolic link, which is not followed here; nothing was "
                          "written");
      }
      if (NamesAnOpenDescriptor(entry)) {
        throw std::runtime_error("Cannot write \"" + path +
                                 "\": it stands for an open file descriptor, not a file; nothing "
                                 "was written. Choose a regular file as the target (on the "
                                 "command line, - writes to standard output).");
      }
      struct stat folder {};
      if (::fstat(entry.folder.get(), &folder) != 0) Fail("Cannot create file", path, errno);
      // A link is followed when it belongs to the current user or to the owner of its folder. In a
      // shared folder owned by root, a link made by a third user matches neither and is refused.
      if (st.st_uid != ::geteuid() && st.st_uid != folder.st_uid) {
        throw std::runtime_error("Cannot write \"" + path +
                                 "\": it is a symbolic link that another user owns, and it is "
                                 "not followed; nothing was written. Name the file it points "
                                 "to instead.");
      }
      const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                             &std::free);
      if (!real) {
        if (errno == ENOENT) {
          throw std::runtime_error("Cannot write \"" + path +
                                   "\": it is a symbolic link to a file that does not exist; "
                                   "nothing was written. Name the target itself.");
        }
        Fail("Cannot create file", path, errno);
      }
      current = real.get();
      continue;
    }
    if (S_ISDIR(st.st_mode)) Fail("Cannot create file", path, EISDIR);
    if (!S_ISREG(st.st_mode)) {
      throw std::runtime_error("Cannot write \"" + path + "\": it is " + KindOfNode(st.st_mode) +
                               ", not a regular file; nothing was written. Choose a regular "
                               "file as the target.");
    }
    // Tested before chosen, so that a default target which is really the source, for instance
    // through a hard link, is written in place instead of being skipped as another file.
    if (source && FileIdentity::Of(st).SameNode(source->identity)) {
      return InPlace(*source, std::move(entry));
    }
    if (!chosen) {
      throw FileSkipped("\"" + (source ? source->entry.shown : path) +
                        "\" was not converted: its default target \"" + path +
                        "\" is another file that already exists, and it was left alone. Choose "
                        "the target explicitly to replace it.");
    }
    CheckWritable(entry, st);
    return TargetFile{std::move(entry), FileIdentity::Of(st), std::nullopt};
  }
}

}  // namespace velorin
