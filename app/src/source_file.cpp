#include "velorin/app/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "velorin/app/cp1256.h"
#include "velorin/app/refusal.h"
#include "velorin/app/utf.h"

namespace velorin {
namespace {

// How much a file may have grown since it was opened before reading it is given up.
constexpr std::size_t kGrowthMargin = 64 * 1024;

[[noreturn]] void ThrowFileError(const char* what, const std::string& path, int error) {
  throw std::runtime_error(FileError(what, path, error));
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

// UTF-16 without a mark, when the first code units plainly are: an even number of bytes, no
// zero byte in one position of the first 64 units and zeros in at least half of the other.
// A subtitle starts with its number and timing line, all ASCII; text in one-byte encodings
// holds no zero bytes at all.
std::optional<std::endian> PlainUtf16Order(std::string_view bytes) noexcept {
  if (bytes.size() % 2 != 0 || bytes.size() < 16) return std::nullopt;
  const std::size_t units = std::min<std::size_t>(bytes.size() / 2, 64);
  std::size_t zeroFirst = 0, zeroSecond = 0;
  for (std::size_t i = 0; i < units; ++i) {
    zeroFirst += bytes[2 * i] == '\0';
    zeroSecond += bytes[2 * i + 1] == '\0';
  }
  if (zeroFirst == 0 && zeroSecond * 2 >= units) return std::endian::little;
  if (zeroSecond == 0 && zeroFirst * 2 >= units) return std::endian::big;
  return std::nullopt;
}

// Reads the open regular file: at most `expected` + the margin bytes.
std::string ReadBounded(int fd, off_t expected, const std::string& path) {
  const std::size_t limit = static_cast<std::size_t>(std::max<off_t>(expected, 0)) + kGrowthMargin;
  std::string bytes(static_cast<std::size_t>(std::max<off_t>(expected, 0)) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > limit) {
        throw std::runtime_error("Cannot read file \"" + path +
                                 "\". It kept growing while it was read; convert it when it is "
                                 "complete");
      }
      bytes.resize(std::min(limit + 1, bytes.size() * 2));
    }
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowFileError("Cannot read file", path, errno);
    }
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace

std::optional<SourceFile> ReadSourceFile(const std::string& path, SourceLinks links) {
  if (path.empty()) return std::nullopt;
  std::string current = path;
  for (int hop = 0;; ++hop) {
    FolderEntry entry;
    if (const int error = TryOpenFolderOf(current, entry); error != 0) {
      if (error == ENOENT || error == ENOTDIR) return std::nullopt;
      ThrowFileError("Cannot open file", path, error);
    }
    struct stat st {};
    if (::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
      ThrowFileError("Cannot open file", path, errno);
    }
    if (S_ISLNK(st.st_mode)) {
      if (links == SourceLinks::Refuse || hop > 0) {
        throw FileSkipped("\"" + path +
                          "\" is a symbolic link; links found in a folder are not followed");
      }
      struct stat folder {};
      if (::fstat(entry.folder.get(), &folder) != 0)
        ThrowFileError("Cannot open file", path, errno);
      if (st.st_uid != ::geteuid() && st.st_uid != folder.st_uid) {
        throw FileSkipped("\"" + path +
                          "\" is a symbolic link that another user owns; it is not followed. "
                          "Name the file it points to instead");
      }
      const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                             &std::free);
      if (!real) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowFileError("Cannot open file", path, errno);
      }
      current = real.get();
      continue;
    }
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
      throw FileSkipped("\"" + path + "\" is " + KindOfNode(st.st_mode) +
                        ", not a regular file; it was not read");
    }
    // No blocking open, no controlling terminal, no link: whatever was swapped in since the
    // check above is either refused here or noticed by comparing the nodes below.
    UniqueFd fd(::openat(entry.folder.get(), entry.name.c_str(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
      if (errno == ENOENT) return std::nullopt;
      if (errno == ELOOP) {
        throw FileSkipped("\"" + path + "\" is a symbolic link; it is not followed");
      }
      ThrowFileError("Cannot open file", path, errno);
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) ThrowFileError("Cannot read file", path, errno);
    if (!S_ISREG(opened.st_mode) || !FileIdentity::Of(opened).SameNode(FileIdentity::Of(st))) {
      throw std::runtime_error("Cannot read file \"" + path +
                               "\". It was replaced while it was being opened; try again");
    }
    std::string bytes = ReadBounded(fd.get(), opened.st_size, path);
    // Messages name the file as the user gave it, and an in-place target given by the same
    // path is recognised as this file, also when a link was followed to it.
    entry.shown = path;
    return SourceFile{std::move(entry), FileIdentity::Of(opened), std::move(bytes)};
  }
}

std::string ReadWholeFile(const std::string& path) {
  std::optional<SourceFile> file = ReadSourceFile(path, SourceLinks::FollowOwn);
  if (!file) ThrowFileError("Cannot open file", path, ENOENT);
  return std::move(file->bytes);
}

std::string_view EncodingName(SourceEncoding encoding) noexcept {
  switch (encoding) {
    case SourceEncoding::Utf8Mark:
      return "UTF-8 with mark";
    case SourceEncoding::Utf8:
      return "UTF-8";
    case SourceEncoding::Utf16LeMark:
      return "UTF-16 LE with mark";
    case SourceEncoding::Utf16BeMark:
      return "UTF-16 BE with mark";
    case SourceEncoding::Utf16Le:
      return "UTF-16 LE without mark";
    case SourceEncoding::Utf16Be:
      return "UTF-16 BE without mark";
    case SourceEncoding::Windows1256:
      return "Windows-1256";
  }
  return "unknown";
}

std::u16string DecodeSubtitleText(std::string_view bytes, std::string_view name,
                                  SourceEncoding* encoding) {
  using namespace std::string_view_literals;
  SourceEncoding ignored;
  SourceEncoding& found = encoding ? *encoding : ignored;
  if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
    found = SourceEncoding::Utf8Mark;
    std::u16string text;
    const std::size_t bad = DecodeUtf8(bytes.substr(3), text);
    if (bad != std::string_view::npos) {
      ThrowDecodeError(name, "The text is not valid UTF-8 (invalid byte sequence at byte " +
                                 std::to_string(bad + 3) + ")");
    }
    return text;
  }
  if (StartsWith(bytes, "\xFF\xFE"sv)) {
    found = SourceEncoding::Utf16LeMark;
    return DecodeUtf16Body(bytes.substr(2), std::endian::little, name);
  }
  if (StartsWith(bytes, "\xFE\xFF"sv)) {
    found = SourceEncoding::Utf16BeMark;
    return DecodeUtf16Body(bytes.substr(2), std::endian::big, name);
  }
  if (const auto order = PlainUtf16Order(bytes)) {
    found = *order == std::endian::little ? SourceEncoding::Utf16Le : SourceEncoding::Utf16Be;
    return DecodeUtf16(bytes, *order);
  }
  // Without a mark, valid UTF-8 is taken as UTF-8: pure ASCII reads the same either way, and
  // reading real UTF-8 as Windows-1256 would corrupt it.
  std::u16string text;
  if (DecodeUtf8(bytes, text) == std::string_view::npos) {
    found = SourceEncoding::Utf8;
    return text;
  }
  std::u16string().swap(text);  // release before the second decoding
  found = SourceEncoding::Windows1256;
  return AnsiTo1256(bytes);
}

}  // namespace velorin
