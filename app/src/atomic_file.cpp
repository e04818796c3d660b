#include "velorin/app/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>

#include "velorin/app/paths.h"

namespace velorin {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
  throw std::runtime_error(std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

// Follows symbolic links at the end of `path` so that the file behind them is replaced and
// the links themselves stay.
std::string ResolveFinalLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t len = ::readlink(current.c_str(), link.data(), link.size());
    if (len < 0) Fail("Cannot create file", path, errno);
    link.resize(static_cast<std::size_t>(len));
    current = link.starts_with('/') ? link : FolderPart(current) + link;
  }
  Fail("Cannot create file", path, ELOOP);
}

std::string TemporaryName(const std::string& target, std::mt19937_64& random) {
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".velorin-%016llx.tmp",
                static_cast<unsigned long long>(random()));
  // A short stem keeps the name within the file system's limit.
  return FolderPart(target) + "." + FileNamePart(target).substr(0, 64) + suffix;
}

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target, const std::string& shownPath) {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = TemporaryName(target, random);
      // 0666 lets the process's umask decide the permissions of a new file.
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      if (errno != EEXIST) break;
    }
    Fail("Cannot create file", shownPath, errno);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const noexcept { return fd_; }
  // Closes the file; returns false with errno set when the close reports a failed write.
  bool Close() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  bool RenameTo(const std::string& target) noexcept {
    committed_ = ::rename(name_.c_str(), target.c_str()) == 0;
    return committed_;
  }

 private:
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

void WriteAll(int fd, std::string_view data, const WriteFunction& write, const std::string& path) {
  while (!data.empty()) {
    const ssize_t done =
        write ? write(fd, data.data(), data.size()) : ::write(fd, data.data(), data.size());
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) Fail("Cannot write file", path, errno);
    if (done == 0) Fail("Cannot write file", path, EIO);  // no progress: give up, not spin
    data.remove_prefix(static_cast<std::size_t>(done));
  }
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::span<const std::string_view> chunks,
                         const WriteFunction& write) {
  if (path.empty()) Fail("Cannot create file", path, ENOENT);
  const std::string target = ResolveFinalLinks(path);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) Fail("Cannot create file", path, EISDIR);
  if (FileNamePart(target).empty()) Fail("Cannot create file", path, EISDIR);

  TemporaryFile temporary(target, path);
  if (replacing) {
    // The new file takes the old one's place, so it takes its permissions and, where the
    // process may, its owner; failing at the latter is not worth refusing the write.
    if (::fchmod(temporary.fd(), old.st_mode & 07777) != 0) Fail("Cannot write file", path, errno);
    if (::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0) {
      // keep the process's owner
    }
  }
  for (std::string_view chunk : chunks) WriteAll(temporary.fd(), chunk, write, path);
  if (::fsync(temporary.fd()) != 0) Fail("Cannot write file", path, errno);
  if (!temporary.Close()) Fail("Cannot write file", path, errno);
  if (!temporary.RenameTo(target)) Fail("Cannot write file", path, errno);
}

}  // namespace velorin
