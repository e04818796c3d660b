// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Runs a program through the helper at VELORIN_MEASURE_CHILD and collects its figures and output.
// The helper receives the limit, the input path and three scratch paths, followed by the program's
// own command line. Once it ends, its report is parsed first, then the captured outputs are
// loaded. The scratch names are fixed, so calls sharing a directory must not overlap.
extern char** environ;

namespace velorin::testing {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ChildResult RunChild(const std::vector<std::string>& argv, const std::string& stdinPath,
                     const std::string& scratchDir, std::chrono::seconds limit) {
  const std::string outPath = scratchDir + "/child.out";
  const std::string errPath = scratchDir + "/child.err";
  const std::string reportPath = scratchDir + "/child.report";
  std::vector<std::string> command{VELORIN_MEASURE_CHILD,
                                   std::to_string(limit.count()),
                                   stdinPath,
                                   outPath,
                                   errPath,
                                   reportPath};
  command.insert(command.end(), argv.begin(), argv.end());
  std::vector<char*> args;
  // These pointers borrow from `command`, which must stay alive and unmodified until the spawn.
  for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
  // posix_spawn returns its error number instead of setting errno.
  if (spawned != 0) throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(spawned));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // This status is the helper's own; the measured program's comes from the report.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("measure_child failed to run " + argv[0]);
  }

  ChildResult result;
  int timedOut = 0;
  long peakKb = 0;
  std::FILE* report = std::fopen(reportPath.c_str(), "r");
  // All five fields must parse, in this order.
  const bool read =
      report != nullptr && std::fscanf(report, "%d %d %d %lf %ld", &result.exitStatus,
                                       &result.signal, &timedOut, &result.seconds, &peakKb) == 5;
  if (report != nullptr) std::fclose(report);
  if (!read) throw std::runtime_error("measure_child wrote no report for " + argv[0]);
  // Removed so that a later run in this directory cannot pick up old figures.
  std::remove(reportPath.c_str());
  result.timedOut = timedOut != 0;
  // Kilobytes to megabytes: 51200 becomes 50.0.
  result.peakRssMb = static_cast<double>(peakKb) / 1024.0;
  result.out = Slurp(outPath);
  result.err = Slurp(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

}  // namespace velorin::testing
