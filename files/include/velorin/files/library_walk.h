// SPDX-License-Identifier: MIT
// Finding the subtitles of a library: a folder and, when asked, every folder below it. The walk
// goes from folder descriptor to folder descriptor (openat) and never through a link: a linked
// folder is left alone and said so, as is a folder on another file system (a mount point)
// unless crossing them is asked for, and a folder the user may not enter. However deep the tree,
// only a few descriptors are open at any time: a folder is listed whole and closed before the
// walk goes on, and each folder is reached again from the library's root, one name at a time,
// checked to be the very folder that was listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velorin/subtitle/failure.h"

namespace velorin {

// Which files of which folders.
struct WalkOptions {
  // Name patterns of the files wanted (shell globs: *, ?, [...]); a file matching any is taken.
  // None: "*.srt". A pattern ending in a plain extension ("*.fa.srt") takes that extension in
  // any case ("Film.fa.SRT"), the rest of the name as written. This program's own backups and
  // temporary files are never taken, whatever the patterns (IsOwnFileName, backup.h).
  std::vector<std::string> match;
  bool recursive = false;  // also every folder below, at any depth
  // Also folders where something is mounted below: another file system, or a folder from
  // elsewhere bound there (a bind mount, on the same file system).
  bool crossFileSystems = false;
};

// What a walk found.
struct LibraryFiles {
  // The folder as given, ending in '/': every file below is this followed by a path in which no
  // folder is a link (FileOptions::linksFollowedUpTo).
  std::string root;
  // The files whose names match (any entry but a folder: a link or special file is listed, and
  // the conversion leaves it alone), folder by folder: a folder's own files in name order, then
  // each subfolder in name order.
  std::vector<std::string> files;
  // Folders not entered, in the order met: a link to a folder (kFolderLinkNotFollowed), another
  // file system (kOtherFileSystem) and a folder the user may not enter (kFolderNotEntered) are
  // left alone (Failure::leftAlone); a folder that cannot be listed for another reason is a
  // failure (kSystem, kListFolder).
  std::vector<Failure> folders;
};

// Whether the file name `name` matches the pattern `pattern` (see WalkOptions::match).
bool NameMatches(std::string_view name, std::string_view pattern);

// Walks `folder` (a path as the user gave it; links in it are the user's own and followed).
// Throws ConversionFailure (kSystem, kListFolder) when `folder` itself cannot be listed.
LibraryFiles WalkLibrary(const std::string& folder, const WalkOptions& options);

}  // namespace velorin
