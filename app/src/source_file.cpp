#include "velorin/app/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "velorin/app/cp1256.h"
#include "velorin/app/utf.h"

namespace velorin {
namespace {

[[noreturn]] void ThrowFileError(const char* what, const std::string& path, int error) {
  throw std::runtime_error(std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

[[noreturn]] void ThrowDecodeError(std::string_view name, const std::string& reason) {
  throw std::runtime_error("Cannot read file \"" + std::string(name) + "\". " + reason);
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

std::u16string DecodeUtf16Body(std::string_view body, std::endian order, std::string_view name) {
  if (body.size() % 2 != 0) {
    ThrowDecodeError(name, "The text is not valid UTF-16: its length is an odd number of bytes");
  }
  return DecodeUtf16(body, order);
}

}  // namespace

bool IsExistingFile(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileError("Cannot open file", path, errno);
  std::string bytes;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  // Read until end of file rather than trusting the size: the file may be growing or special.
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      ThrowFileError("Cannot read file", path, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name) {
  using namespace std::string_view_literals;
  if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
    std::u16string text;
    const std::size_t bad = DecodeUtf8(bytes.substr(3), text);
    if (bad != std::string_view::npos) {
      ThrowDecodeError(name, "The text is not valid UTF-8 (invalid byte sequence at byte " +
                                 std::to_string(bad + 3) + ")");
    }
    return text;
  }
  if (StartsWith(bytes, "\xFF\xFE"sv))
    return DecodeUtf16Body(bytes.substr(2), std::endian::little, name);
  if (StartsWith(bytes, "\xFE\xFF"sv))
    return DecodeUtf16Body(bytes.substr(2), std::endian::big, name);
  // Without a mark, valid UTF-8 is taken as UTF-8: pure ASCII reads the same either way, and
  // reading real UTF-8 as Windows-1256 would corrupt it.
  std::u16string text;
  if (DecodeUtf8(bytes, text) == std::string_view::npos) return text;
  std::u16string().swap(text);  // release before the second decoding
  return AnsiTo1256(bytes);
}

}  // namespace velorin
