// SPDX-License-Identifier: MIT
// What went wrong in a conversion, as data: the kind of trouble and its facts (the file, a
// character index, the system's reason). Each face puts a Failure into its user's words; the
// English words, which the command line prints, are also the text of the exception that carries
// it. The subtitle conversion raises the kinds about content; the file layer raises the kinds
// about files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace velorin {

enum class FailureKind : std::uint8_t {
  // The subtitle's content, found from its bytes alone.
  kInvalidUtf8,          // position: byte offset of the first invalid sequence (mark included)
  kOddUtf16Length,       // a UTF-16 body with an odd number of bytes
  kTextAfterNul,         // position: 1-based index of the NUL character
  kNoCue,                // visible text, but no timing line
  kAlreadyConverted,     // converting it again would garble it
  kNotConverted,         // turning it back asks for converted text; it is ordinary text
  kMostLinesKept,        // turning it back kept most lines as they were; position: how many;
                         // other: the mode the caller named (empty: the mode detected)
  kAlreadyRight,         // other: the target's name (kTargetNames); the file already is what
                         // that target asks (a tv file is kAlreadyConverted)
  kCodePageUnavailable,  // the C library cannot decode Windows-1256; systemError
  kMalformedLine,        // position: the 1-based line; other: what that line should be
  kUnknownEncoding,      // neither UTF-8/16 nor a code page that reads as plausible text
  // The files around it.
  kSystem,                   // operation on file failed with systemError
  kNoFileName,               // a path ending in '/', ".", ".."
  kSourceNotRegular,         // node: a special file given as the source
  kSourceLinkNotFollowed,    // a link found in a folder
  kSourceLinkForeign,        // a link another user owns
  kSourceOpenDescriptor,     // a source standing for an open descriptor (/dev/stdin)
  kTargetLinkNotFollowed,    // a target that is a link where links are not followed
  kTargetLinkForeign,        // a target link another user owns
  kTargetLinkDangling,       // a target link to a file that does not exist
  kTargetOpenDescriptor,     // a target link standing for an open descriptor (/dev/stdout)
  kTargetNotRegular,         // node: a special file given as the target
  kDefaultTargetExists,      // other: the default target, another existing file
  kReadOnly,                 // the target has no write permission for the user
  kReadOnlyFileSystem,       // the target is on a read-only file system
  kOwnerNotKept,             // the replaced file's owner cannot be given to the new contents
  kKeptGrowing,              // the source grew while it was read
  kReplacedWhileOpening,     // the source's node changed between the check and the open
  kChangedWhileConverting,   // the target was edited, replaced or removed meanwhile
  kAppearedWhileConverting,  // a new file took the free target name meanwhile
  kBackupInTheWay,           // other: the backup's path; node: what stands there
  kBackupFailed,             // other: the backup's path; systemError
  kBackupSourceChanged,      // other: the backup's path; the file changed while it was kept
  kBackupSourceShrank,       // other: the backup's path
  kBackupNameUnstable,       // other: the backup's path; its name kept changing
  kNoBackup,                 // other: the backup's path, which does not exist
  kBackupNotRegular,         // other: the backup's path; node
  kRestoreTargetNotRegular,  // node: what stands where the backup would go back
  kRestoreReadOnly,          // the file to restore has no write permission for the user
  // The folders of a library walked with its subfolders (file: the folder).
  kFolderLinkNotFollowed,  // a link to a folder, not entered
  kOtherFileSystem,        // a folder on another file system (a mount point), not entered
  kFolderNotEntered,       // the user may not enter it; systemError
  // The choices of a library's user.
  kOtherLanguage,  // other: the language its name or text gives (empty: no letters to tell)
  kBesideTaken,    // other: the name beside it, taken by a file that is not this program's
  kResultName,     // named as a result beside its source (Movie.tv.fa.srt): never a source
};

// What the system was asked to do when it refused (kSystem).
enum class FileOperation : std::uint8_t {
  kOpen,
  kRead,
  kCreate,
  kWrite,
  kRestore,
  kOpenFolder,  // file: the path; other: its folder
  kListFolder,  // file: the folder
};

// What stands at a path that should be a regular file.
enum class NodeKind : std::uint8_t {
  kRegular,
  kFolder,
  kLink,
  kFifo,
  kSocket,
  kCharacterDevice,
  kBlockDevice,
  kOther,
};

struct Failure {
  FailureKind kind = FailureKind::kSystem;
  std::string file;   // the file concerned, as the user named it
  std::string other;  // a second path where the kind names one
  FileOperation operation = FileOperation::kOpen;
  NodeKind node = NodeKind::kOther;
  std::size_t position = 0;
  int systemError = 0;  // errno, where the system gave the reason
  // The file was left alone on purpose (a link or special file found in a folder, an
  // already converted source, a default target that exists): a batch reports it and goes on.
  bool leftAlone = false;

  // Completing a failure where it is raised:
  //   Fact(FailureKind::kBackupInTheWay, path).About(backup).Finding(NodeKind::kFolder)
  Failure&& About(std::string path) && {
    other = std::move(path);
    return std::move(*this);
  }
  Failure&& Doing(FileOperation what) && {
    operation = what;
    return std::move(*this);
  }
  Failure&& Finding(NodeKind what) && {
    node = what;
    return std::move(*this);
  }
  Failure&& At(std::size_t where) && {
    position = where;
    return std::move(*this);
  }
  Failure&& Because(int error) && {
    systemError = error;
    return std::move(*this);
  }
  Failure&& LeftAlone() && {
    leftAlone = true;
    return std::move(*this);
  }
};

// A failure of `kind` concerning `file`.
inline Failure Fact(FailureKind kind, std::string file) {
  Failure failure;
  failure.kind = kind;
  failure.file = std::move(file);
  return failure;
}

// A stable name of each kind ("no-cue", "read-only", ...), for reports that scripts read and for
// the web page, which words the kinds itself.
std::string_view FailureKindName(FailureKind kind) noexcept;

// The English text of `failure`, as the command line prints it.
std::string EnglishText(const Failure& failure);

// The exception that carries a Failure; what() is its English text.
class ConversionFailure : public std::runtime_error {
 public:
  explicit ConversionFailure(Failure failure)
      : std::runtime_error(EnglishText(failure)), failure_(std::move(failure)) {}
  const Failure& failure() const noexcept { return failure_; }

 private:
  Failure failure_;
};

}  // namespace velorin
