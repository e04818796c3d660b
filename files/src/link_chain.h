// SPDX-License-Identifier: MIT
// Following a symbolic link the way a careful user would: one link at a time, each read with
// readlinkat and looked at before it is followed, so that no link in a chain (nor in the folders
// a link names) carries a conversion to a file the user did not mean.
#pragma once

#include <sys/stat.h>

#include <string>

#include "velorin/files/folder_entry.h"
#include "velorin/subtitle/failure.h"

namespace velorin {

// Why a chain was not followed to its end.
enum class LinkStop {
  kNone,            // followed: `entry` is where the chain ends
  kForeign,         // a link owned neither by the user nor by its folder's owner
  kOpenDescriptor,  // a link that stands for an open descriptor (/dev/stdout, /proc/self/fd/N)
  kMissing,         // a folder on the way does not exist, or the last name is free
  kSystem,          // the system refused a step (`error`), ELOOP for too long a chain
};

struct LinkEnd {
  LinkStop stop = LinkStop::kNone;
  int error = 0;
  // Where the chain ends (also for kMissing of the last name: the folder and the free name).
  // `shown` stays the user's path; `located` is the path of the name reached.
  FolderEntry entry;
  bool exists = false;
  struct stat st {};  // the node at the end, not followed; valid when `exists`
};

// At most this many links are followed in one chain, as the system's own limit.
constexpr int kMaxLinkHops = 40;

// Whether the link `name` in `folder` stands for an open descriptor rather than a file.
bool NamesAnOpenDescriptor(int folder, const std::string& name);

// Follows the symbolic link `link` (with `linkStat`, its own lstat) to the node its chain ends
// at. Every link on the way, the first one included, must be owned by the user running the
// conversion or by the owner of the folder it stands in, and must not stand for an open
// descriptor; folders named by a link are entered one by one without following anything behind
// the check.
LinkEnd FollowLinkChain(const FolderEntry& link, const struct stat& linkStat);

// FollowLinkChain for a file about to be written (a target, a file restored), named `path` by
// the user: a chain that stops raises the target's failure (a link another user owns, an open
// descriptor, a missing folder on the way) or the system's reason for `operation`. Returns the
// end otherwise, which may be a free name.
LinkEnd FollowTargetLinkChain(const FolderEntry& link, const struct stat& linkStat,
                              const std::string& path, FileOperation operation);

}  // namespace velorin
