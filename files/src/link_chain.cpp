// SPDX-License-Identifier: MIT
#include "link_chain.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "raise.h"
#include "velorin/files/paths.h"

#if __has_include(<linux/magic.h>)  // not in WebAssembly's C library, which has no /proc
#include <linux/magic.h>
#endif

namespace velorin {
namespace {

// The pieces of a link's text, last first, so that the next one is at the back.
void PushPieces(std::string_view text, std::vector<std::string>& pending) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t slash = text.find('/');
    const std::string_view piece = text.substr(0, slash);
    // Doubled, leading and trailing slashes give empty pieces, and these are dropped with the "."
    // ones: "/a//./b/" leaves a and b.
    if (!piece.empty() && piece != ".") pieces.emplace_back(piece);
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  // The new pieces go behind those already waiting, so they are walked first: with "z" pending,
  // the text "x/y" makes the list z, y, x, and the walk takes x, y, then z.
  pending.insert(pending.end(), pieces.rbegin(), pieces.rend());
}

// Checks the link `name` in `folder` and reads its text; kNone when it may be followed.
LinkStop ReadLink(int folder, const std::string& name, const struct stat& st, std::string& text,
                  int& error) {
  struct stat owner {};
  if (::fstat(folder, &owner) != 0) {
    error = errno;
    return LinkStop::kSystem;
  }
  // Tested before ownership, so that a link to an open descriptor is reported as one whoever owns
  // it.
  if (NamesAnOpenDescriptor(folder, name)) return LinkStop::kOpenDescriptor;
  // A link is followed only when it belongs to the effective user or to the owner of the folder it
  // lies in.
  if (st.st_uid != ::geteuid() && st.st_uid != owner.st_uid) return LinkStop::kForeign;
  text.assign(PATH_MAX, '\0');
  const ssize_t size = ::readlinkat(folder, name.c_str(), text.data(), text.size());
  // readlinkat cuts a long text without an error, so a completely filled buffer counts as too
  // long.
  if (size < 0 || static_cast<std::size_t>(size) >= text.size()) {
    error = size < 0 ? errno : ENAMETOOLONG;
    return LinkStop::kSystem;
  }
  text.resize(static_cast<std::size_t>(size));
  if (text.empty()) {
    error = ENOENT;
    return LinkStop::kMissing;
  }
  return LinkStop::kNone;
}

}  // namespace

// Goes by the file system the folder is on, where its magic number is known, and otherwise by the
// link's own text. A name that cannot be read as a link answers false. Texts over 63 bytes are
// cut, which changes nothing, as the prefixes and names compared are shorter.
bool NamesAnOpenDescriptor(int folder, const std::string& name) {
#ifdef PROC_SUPER_MAGIC
  struct statfs fs {};
  if (::fstatfs(folder, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC) return true;
#endif
  char text[64] = {};
  const ssize_t size = ::readlinkat(folder, name.c_str(), text, sizeof text - 1);
  if (size <= 0) return false;
  const std::string_view link(text, static_cast<std::size_t>(size));
  return link.starts_with("/proc/") || link.starts_with("/dev/fd/") || link == "/dev/stdin" ||
         link == "/dev/stdout" || link == "/dev/stderr";
}

// Walks the link piece by piece on open folder descriptors, so that each further link on the way
// passes the checks of ReadLink before it is followed. `linkStat` must describe `link` itself, not
// what it leads to. On success the entry holds its folder open, and its name may still be free.
LinkEnd FollowLinkChain(const FolderEntry& link, const struct stat& linkStat) {
  LinkEnd end;
  end.entry.shown = link.shown;
  UniqueFd folder(::fcntl(link.folder.get(), F_DUPFD_CLOEXEC, 0));
  if (!folder) {
    end.stop = LinkStop::kSystem;
    end.error = errno;
    return end;
  }
  std::string where = FolderPart(link.shown);  // the folder's path, for messages
  std::string name = link.name;
  struct stat st = linkStat;
  std::vector<std::string> pending;  // the pieces still to walk, the next one at the back
  // Counts links met in the middle of a path as well as at its end, so a loop such as a -> b -> a
  // ends with ELOOP.
  int hops = 0;
  const auto stop = [&end](LinkStop why, int error) -> LinkEnd {
    end.stop = why;
    end.error = error;
    return std::move(end);
  };
  for (;;) {
    // `name` in `folder` is a link (`st`): look at it, then walk its text.
    if (++hops > kMaxLinkHops) return stop(LinkStop::kSystem, ELOOP);
    std::string text;
    int error = 0;
    if (const LinkStop why = ReadLink(folder.get(), name, st, text, error);
        why != LinkStop::kNone) {
      return stop(why, error);
    }
    // A relative text goes on from the folder that holds the link, which `folder` still is here;
    // an absolute one starts again at the root.
    if (text.starts_with('/')) {
      folder = UniqueFd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (!folder) return stop(LinkStop::kSystem, errno);
      where.assign(1, '/');
    }
    PushPieces(text, pending);
    if (pending.empty()) return stop(LinkStop::kSystem, EISDIR);  // a link to "/" or "."
    bool exists = true;
    for (;;) {  // to the next link, or to the end
      name = std::move(pending.back());
      pending.pop_back();
      const bool last = pending.empty();
      if (name == "..") {
        if (last) return stop(LinkStop::kSystem, EISDIR);
        // Opened through the descriptor, this is the real parent of the folder reached, even when
        // a link led there.
        folder = UniqueFd(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder) return stop(LinkStop::kSystem, errno);
        where += "../";
        continue;
      }
      if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int why = errno;
        if (why != ENOENT) return stop(LinkStop::kSystem, why);
        if (!last) return stop(LinkStop::kMissing, why);
        exists = false;  // a free name at the end
        break;
      }
      if (S_ISLNK(st.st_mode) || last) break;
      if (!S_ISDIR(st.st_mode)) return stop(LinkStop::kSystem, ENOTDIR);
      // O_NOFOLLOW makes the open fail if a link has taken the folder's place since fstatat looked
      // at it.
      folder = UniqueFd(
          ::openat(folder.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!folder) return stop(LinkStop::kSystem, errno);
      where += name + "/";
    }
    // For a free name `st` may still be that of the link before, hence the test of `exists` first.
    if (exists && S_ISLNK(st.st_mode)) continue;  // looked at before it is followed
    // The walk's O_PATH descriptors cannot be used to read a folder, so the last one is opened
    // again for reading.
    end.entry.folder = UniqueFd(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!end.entry.folder) return stop(LinkStop::kSystem, errno);
    end.entry.name = name;
    end.entry.located = where + name;
    end.exists = exists;
    end.st = st;
    return end;
  }
}

// Turns each stop into a raised failure that names `path`; the cases without a break rely on the
// raising calls not returning. A free name at the end is no failure here, so the caller has to
// look at `exists`.
LinkEnd FollowTargetLinkChain(const FolderEntry& link, const struct stat& linkStat,
                              const std::string& path, FileOperation operation) {
  LinkEnd end = FollowLinkChain(link, linkStat);
  switch (end.stop) {
    case LinkStop::kNone:
      break;
    case LinkStop::kForeign:
      Raise(Fact(FailureKind::kTargetLinkForeign, path));
    case LinkStop::kOpenDescriptor:
      Raise(Fact(FailureKind::kTargetOpenDescriptor, path));
    case LinkStop::kMissing:
      Raise(Fact(FailureKind::kTargetLinkDangling, path));
    case LinkStop::kSystem:
      RaiseSystem(operation, path, end.error);
  }
  return end;
}

}  // namespace velorin
