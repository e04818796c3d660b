// SPDX-License-Identifier: MIT
// measure_child LIMIT_SECONDS STDIN STDOUT STDERR REPORT PROGRAM [ARG...]
//
// Runs PROGRAM with its standard streams redirected, kills it after LIMIT_SECONDS, and writes
// "<exit status> <signal> <timed out> <seconds> <peak RSS in KiB>" to REPORT.
//
// The tests start their children through this small program because Linux counts the memory
// a process had before exec in its peak: a child forked straight from a test that holds a
// 50 MB input would report at least that much.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

void Redirect(const char* path, int fd, int flags) {
  const int opened = ::open(path, flags, 0644);
  if (opened < 0 || ::dup2(opened, fd) < 0) _exit(126);
  ::close(opened);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: %s LIMIT STDIN STDOUT STDERR REPORT PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }
  const std::chrono::duration<double> limit(std::atof(argv[1]));
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) return 3;
  if (pid == 0) {
    Redirect(argv[2], 0, O_RDONLY);
    Redirect(argv[3], 1, O_WRONLY | O_CREAT | O_TRUNC);
    Redirect(argv[4], 2, O_WRONLY | O_CREAT | O_TRUNC);
    ::execv(argv[6], argv + 6);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  bool timedOut = false;
  for (;;) {
    const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return 3;
    if (std::chrono::steady_clock::now() - start > limit) {
      ::kill(pid, SIGKILL);  // our own child, past its limit
      timedOut = true;
      while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::FILE* report = std::fopen(argv[5], "w");
  if (report == nullptr) return 3;
  std::fprintf(report, "%d %d %d %.3f %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1,
               WIFSIGNALED(status) ? WTERMSIG(status) : 0, timedOut ? 1 : 0, seconds,
               usage.ru_maxrss);
  return std::fclose(report) == 0 ? 0 : 3;
}
