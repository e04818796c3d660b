// SPDX-License-Identifier: MIT
// The README's recipes for media servers and libraries, taken from the README as written and run
// with the built `velorin` first on the PATH.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "test_files.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

// The shell lines after "# recipe: NAME" in the README's fenced blocks, by name.
std::map<std::string, std::string> Recipes() {
  std::istringstream readme(ReadBytes(VELORIN_README));
  std::map<std::string, std::string> recipes;
  std::string line, name;
  bool inBlock = false;
  while (std::getline(readme, line)) {
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      name.clear();
    } else if (inBlock && line.starts_with("# recipe: ")) {
      name = line.substr(10);
    } else if (inBlock && !name.empty()) {
      recipes[name] += line + "\n";
    }
  }
  return recipes;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct Result {
  int status;
  std::string out, err;
};

// Runs `script` with sh in `cwd`, with `variables` set, standard output and error captured.
Result RunRecipe(const std::string& script, const std::string& cwd,
                 const std::map<std::string, std::string>& variables) {
  ScratchDir io;
  WriteBytes(io / "script", script);
  std::string command = "cd " + Quoted(cwd) + " && env PATH=" +
                        Quoted(fs::path(VELORIN_EXE).parent_path().string() + ":/usr/bin:/bin");
  for (const auto& [name, value] : variables) command += " " + name + "=" + Quoted(value);
  command +=
      " sh " + Quoted(io / "script") + " >" + Quoted(io / "out") + " 2>" + Quoted(io / "err");
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(io / "out"), ReadBytes(io / "err")};
}

TEST(Recipes, TheReadmeHasEach) {
  const auto recipes = Recipes();
  for (const char* name : {"hook", "library", "undo", "bazarr", "sonarr", "radarr"}) {
    EXPECT_TRUE(recipes.count(name)) << name;
  }
}

// A downloaded subtitle: converted with status 0, nothing on standard output and one line on
// standard error saying where the original was kept; fired again, refused with status 1, one
// line on standard error naming the way back, and the file as it was.
TEST(Recipes, MediaServerHook) {
  ScratchDir dir;
  fs::create_directories(dir / "My Show/Season 1");
  const std::string file = dir / "My Show/Season 1/My Show - S01E01 [x'y].fa.srt";
  WriteBytes(file, Fixture("persian.srt"));
  const std::string hook = Recipes().at("hook");
  Result r = RunRecipe(hook, dir.path().string(), {{"file", file}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "velorin: converted \"" + file + "\" in place; the original was kept as \"" +
                       file + ".bak\"\n");
  EXPECT_EQ(ReadBytes(file), Fixture("persian.full.expected"));

  r = RunRecipe(hook, dir.path().string(), {{"file", file}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("is already converted"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("velorin unconvert"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(ReadBytes(file), Fixture("persian.full.expected"));
}

// The whole library converted (only the Persian subtitles) with a report, then undone.
TEST(Recipes, WholeLibraryAndItsUndo) {
  ScratchDir dir, work;
  const std::string library = dir / "Media";
  fs::create_directories(library + "/Series/Show/Season 1");
  fs::create_directories(library + "/Films/Film (2020)");
  const std::string persian[] = {library + "/Series/Show/Season 1/E01.fa.srt",
                                 library + "/Films/Film (2020)/Film.per.srt"};
  const std::string english = library + "/Series/Show/Season 1/E01.en.srt";
  for (const std::string& file : persian) WriteBytes(file, Fixture("persian.srt"));
  WriteBytes(english, Fixture("structure.srt"));

  Result r = RunRecipe(Recipes().at("library"), work.path().string(), {{"library", library}});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const std::string& file : persian) {
    EXPECT_EQ(ReadBytes(file), Fixture("persian.full.expected")) << file;
  }
  EXPECT_EQ(ReadBytes(english), Fixture("structure.srt"));
  const std::string report = ReadBytes(work / "report.jsonl");
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 3) << report;
  EXPECT_NE(report.find("\"converted\":2,\"leftAlone\":0,\"failed\":0"), std::string::npos)
      << report;

  r = RunRecipe(Recipes().at("undo"), work.path().string(), {{"library", library}});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const std::string& file : persian) {
    EXPECT_EQ(ReadBytes(file), Fixture("persian.srt")) << file;
    EXPECT_FALSE(fs::exists(file + ".bak")) << file;
  }
  EXPECT_EQ(ReadBytes(english), Fixture("structure.srt"));
}

// Bazarr's command line, with the placeholders filled in as Bazarr fills them in: the Persian
// subtitle converted in place, the English one left alone with status 0 and one line.
TEST(Recipes, BazarrPostProcessing) {
  ScratchDir dir;
  const std::string persian = dir / "Film (2020).fa.srt", english = dir / "Film (2020).en.srt";
  WriteBytes(persian, Fixture("persian.srt"));
  WriteBytes(english, Fixture("persian.srt"));
  const auto filled = [](std::string line, const std::string& file, const std::string& code) {
    for (const auto& [name, value] : {std::pair<std::string, std::string>{"{{subtitles}}", file},
                                      {"{{subtitles_language_code2}}", code}}) {
      line.replace(line.find(name), name.size(), value);
    }
    return line;
  };
  Result r = RunRecipe(filled(Recipes().at("bazarr"), persian, "fa"), dir.path().string(),
                       {{"HOME", dir.path().string()}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(persian), Fixture("persian.full.expected"));
  r = RunRecipe(filled(Recipes().at("bazarr"), english, "en"), dir.path().string(),
                {{"HOME", dir.path().string()}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(ReadBytes(english), Fixture("persian.srt"));
}

// Sonarr's and Radarr's custom scripts, with the variables they set on an import and on the
// "Test" button, and the settings file of the README asking for results beside the downloads.
TEST(Recipes, SonarrAndRadarrScripts) {
  ScratchDir dir;
  fs::create_directories(dir / ".config/velorin");
  WriteBytes(dir / ".config/velorin/velorin.conf", "targets = tv\noutput = beside\n");
  fs::create_directories(dir / "Show/Season 1");
  fs::create_directories(dir / "Film (2020)");
  const std::string episode = dir / "Show/Season 1/Show - S01E01.mkv";
  const std::string film = dir / "Film (2020)/Film (2020).mkv";
  WriteBytes(episode, "video");
  WriteBytes(film, "video");
  WriteBytes(dir / "Show/Season 1/Show - S01E01.fa.srt", Fixture("persian.srt"));
  WriteBytes(dir / "Film (2020)/Film (2020).per.forced.srt", Fixture("persian.srt"));
  const std::string home = dir.path().string();

  for (const char* program : {"sonarr", "radarr"}) {
    const Result r = RunRecipe(Recipes().at(program), home,
                               {{"HOME", home}, {std::string(program) + "_eventtype", "Test"}});
    EXPECT_EQ(r.status, 0) << program << r.err;
  }
  Result r = RunRecipe(
      Recipes().at("sonarr"), home,
      {{"HOME", home}, {"sonarr_eventtype", "Download"}, {"sonarr_episodefile_path", episode}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Show/Season 1/Show - S01E01.tv.fa.srt"),
            Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(dir / "Show/Season 1/Show - S01E01.fa.srt"), Fixture("persian.srt"));
  r = RunRecipe(
      Recipes().at("radarr"), home,
      {{"HOME", home}, {"radarr_eventtype", "Download"}, {"radarr_moviefile_path", film}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(dir / "Film (2020)/Film (2020).tv.fa.forced.srt"),
            Fixture("persian.full.expected"));
  EXPECT_EQ(ReadBytes(dir / "Film (2020)/Film (2020).per.forced.srt"), Fixture("persian.srt"));
}

}  // namespace
}  // namespace velorin
