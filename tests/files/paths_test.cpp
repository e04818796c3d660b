// SPDX-License-Identifier: MIT
#include "velorin/files/paths.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
  const char* extension;
  const char* nameOnly;
  const char* defaultTarget;
};

TEST(Paths, PiecesAndDefaultTarget) {
  const PathCase cases[] = {
      {"/subs/film.srt", "/subs/", "film.srt", ".srt", "film", "/subs/film.srt"},
      {"film.srt", "", "film.srt", ".srt", "film", "film.srt"},
      // The extension text also occurs earlier in the name: its first occurrence goes.
      {"/subs/a.srt.b.srt", "/subs/", "a.srt.b.srt", ".srt", "a.b.srt", "/subs/a.b.srt.srt"},
      // The search is case-sensitive.
      {"/s/A.SRT.x.srt", "/s/", "A.SRT.x.srt", ".srt", "A.SRT.x", "/s/A.SRT.x.srt"},
      // A full stop followed by a separator starts no extension.
      {"/dir.d/file", "/dir.d/", "file", "", "file", "/dir.d/file"},
      {"/subs/", "/subs/", "", "", "", "/subs/"},
      {"", "", "", "", "", ""},
      {"/subs/.hidden", "/subs/", ".hidden", ".hidden", "", "/subs/.hidden"},
      // Only '/' separates; a backslash or a colon is part of the name here.
      {"C:\\subs\\film.srt", "", "C:\\subs\\film.srt", ".srt", "C:\\subs\\film",
       "C:\\subs\\film.srt"},
      {"c:film.srt", "", "c:film.srt", ".srt", "c:film", "c:film.srt"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderPart(c.path), c.folder);
    EXPECT_EQ(FileNamePart(c.path), c.name);
    EXPECT_EQ(ExtensionPart(c.path), c.extension);
    EXPECT_EQ(ExtractFileNameOnly(c.path), c.nameOnly);
    EXPECT_EQ(DefaultTargetPath(c.path), c.defaultTarget);
  }
}

}  // namespace
}  // namespace velorin
