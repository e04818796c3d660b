// SPDX-License-Identifier: MIT
// The watcher killed at random moments while it converts files in place: every file is, byte
// for byte, either as it was or wholly converted (with its original kept as FILE.bak), and no
// temporary file is left behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "test_files.h"

namespace velorin {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(WatchFaults, KilledAtAnyMomentLosesNothing) {
  ScratchDir dir;
  const fs::path library = dir / "library";
  fs::create_directories(library);
  WriteBytes(dir / "velorin.conf", "output = in-place\n");
  const std::string original = Fixture("persian.srt");
  const std::string converted = Fixture("persian.full.expected");
  constexpr int kFiles = 12;
  std::mt19937 random(20261218);  // fixed, so that a failure can be run again
  std::uniform_int_distribution<int> moment(0, 900);

  for (int round = 0; round < 6; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      ::execl(VELORIN_EXE, VELORIN_EXE, "watch", library.c_str(), "--config",
              (dir / "velorin.conf").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    for (int i = 0; i < kFiles; ++i) {
      const fs::path file = library / ("E" + std::to_string(round * kFiles + i) + ".fa.srt");
      WriteBytes(file, original);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    ::kill(child, SIGKILL);
    int raw = 0;
    ::waitpid(child, &raw, 0);

    for (const auto& entry : fs::directory_iterator(library)) {
      const std::string name = entry.path().filename().string();
      ASSERT_FALSE(name.starts_with(".")) << "left behind: " << name;
      if (name.ends_with(".bak")) {
        EXPECT_EQ(ReadBytes(entry.path()), original) << name;
        continue;
      }
      const std::string bytes = ReadBytes(entry.path());
      if (bytes == converted) {
        EXPECT_EQ(ReadBytes(entry.path().string() + ".bak"), original) << name;
      } else {
        EXPECT_EQ(bytes, original) << name << " in round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace velorin
