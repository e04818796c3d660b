// SPDX-License-Identifier: MIT
// The text subtitle tracks inside a Matroska file (MKV), taken out and put in through MKVToolNix
// (mkvmerge, mkvextract), started as programs: the film itself is only ever read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/subtitle/subtitle_format.h"

namespace velorin {

struct SubtitleTrack {
  int id = 0;         // mkvmerge's track number
  std::string codec;  // "S_TEXT/UTF8", "S_TEXT/ASS", ...
  SubtitleFormat format = SubtitleFormat::kSubRip;
  std::string language;  // a two-letter code where one exists ("fa"), else mkvmerge's ("und")
  std::string name;      // the track's name, or empty
  bool forced = false;
  bool isDefault = false;
};

// The text subtitle tracks (SubRip, ASS/SSA, WebVTT) of mkvmerge's JSON identification
// (`mkvmerge -J`); tracks of other kinds are left out. Throws std::runtime_error when `json`
// is no such identification.
std::vector<SubtitleTrack> ParseSubtitleTracks(std::string_view json);

// The tracks of `movie`, through `mkvmerge -J`. Throws std::runtime_error with a message for
// people when mkvmerge is missing or refuses the file.
std::vector<SubtitleTrack> ListSubtitleTracks(const std::string& movie);

// Writes track `track` of `movie` to the new file `path` (mkvextract). Throws as above.
void ExtractTrack(const std::string& movie, const SubtitleTrack& track, const std::string& path);

// Where the sidecar of `track` goes, named as media servers look for it:
// "Film.mkv" -> "Film.fa.srt", "Film.ar.forced.ass".
std::string SidecarPath(std::string_view movie, const SubtitleTrack& track, SubtitleFormat written);

struct AddedTrack {
  std::string path;  // a subtitle file
  std::string language;
  std::string name;
  bool forced = false;
};

// Writes the new file `into`: everything of `movie` and the subtitle files of `tracks`
// (mkvmerge). `into` must not exist. Throws as above.
void WriteMovieWithTracks(const std::string& movie, const std::vector<AddedTrack>& tracks,
                          const std::string& into);

}  // namespace velorin
