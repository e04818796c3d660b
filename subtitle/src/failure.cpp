// SPDX-License-Identifier: MIT
#include "velorin/subtitle/failure.h"

#include <cstring>

namespace velorin {
namespace {

// Puts failures into words: a fixed short name for each kind, and an English sentence built from
// the details a Failure carries. EnglishText quotes the file and fetches the system's reason
// first, then picks the sentence by kind, with the small helpers supplying the words for node
// types, file operations and backup trouble. The fields other, position and node have no fixed
// meaning; the kind decides how they are read, so whoever fills a Failure must match the case
// here. A new kind needs a case in both long switches, or it gets only their general fallback.
std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

// The words carry their own article, so callers put them straight after "is". kOther leaves the
// switch and shares the last return with values outside the enumeration.
const char* NodeWords(NodeKind node) noexcept {
  switch (node) {
    case NodeKind::kRegular:
      return "a regular file";
    case NodeKind::kFolder:
      return "a folder";
    case NodeKind::kLink:
      return "a symbolic link";
    case NodeKind::kFifo:
      return "a named pipe (FIFO)";
    case NodeKind::kSocket:
      return "a socket";
    case NodeKind::kCharacterDevice:
      return "a character device";
    case NodeKind::kBlockDevice:
      return "a block device";
    case NodeKind::kOther:
      break;
  }
  return "not a regular file";
}

// Only the start of a sentence: the kSystem case adds a space, the quoted name and the reason.
// kRestore therefore reads "Cannot restore" and then the name, without the word "file".
const char* OperationWords(FileOperation operation) noexcept {
  switch (operation) {
    case FileOperation::kOpen:
      return "Cannot open file";
    case FileOperation::kRead:
      return "Cannot read file";
    case FileOperation::kCreate:
      return "Cannot create file";
    case FileOperation::kWrite:
      return "Cannot write file";
    case FileOperation::kRestore:
      return "Cannot restore";
    case FileOperation::kOpenFolder:
      return "Cannot open folder";
    case FileOperation::kListFolder:
      return "Cannot list folder";
  }
  return "Cannot use file";
}

// Shared by the five backup kinds that differ only in their cause. `why` lands between a colon and
// a full stop, so it must be a clause without a capital or a stop of its own. f.file is the file
// to be saved and f.other the name its backup would get.
std::string CannotKeepBackup(const Failure& f, const std::string& why) {
  return "Cannot keep a backup of " + Quoted(f.file) + " as " + Quoted(f.other) + ": " + why +
         ". Nothing was changed; move that away, or convert without a backup.";
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run and need no copy. The
// name depends on the kind alone; file, position and cause appear only in EnglishText.
std::string_view FailureKindName(FailureKind kind) noexcept {
  switch (kind) {
    case FailureKind::kInvalidUtf8:
      return "invalid-utf8";
    case FailureKind::kOddUtf16Length:
      return "odd-utf16-length";
    case FailureKind::kTextAfterNul:
      return "text-after-nul";
    case FailureKind::kNoCue:
      return "no-cue";
    case FailureKind::kAlreadyConverted:
      return "already-converted";
    case FailureKind::kNotConverted:
      return "not-converted";
    case FailureKind::kMostLinesKept:
      return "most-lines-kept";
    case FailureKind::kAlreadyRight:
      return "already-right";
    case FailureKind::kCodePageUnavailable:
      return "code-page-unavailable";
    case FailureKind::kMalformedLine:
      return "malformed-line";
    case FailureKind::kUnknownEncoding:
      return "unknown-encoding";
    // One name covers every file operation that failed in the system; which one it was shows only
    // in the sentence, through f.operation.
    case FailureKind::kSystem:
      return "system";
    case FailureKind::kNoFileName:
      return "no-file-name";
    case FailureKind::kSourceNotRegular:
      return "source-not-regular";
    case FailureKind::kSourceLinkNotFollowed:
      return "source-link-not-followed";
    case FailureKind::kSourceLinkForeign:
      return "source-link-foreign";
    case FailureKind::kSourceOpenDescriptor:
      return "source-open-descriptor";
    case FailureKind::kTargetLinkNotFollowed:
      return "target-link-not-followed";
    case FailureKind::kTargetLinkForeign:
      return "target-link-foreign";
    case FailureKind::kTargetLinkDangling:
      return "target-link-dangling";
    case FailureKind::kTargetOpenDescriptor:
      return "target-open-descriptor";
    case FailureKind::kTargetNotRegular:
      return "target-not-regular";
    case FailureKind::kDefaultTargetExists:
      return "default-target-exists";
    case FailureKind::kReadOnly:
      return "read-only";
    case FailureKind::kReadOnlyFileSystem:
      return "read-only-file-system";
    case FailureKind::kKeptGrowing:
      return "kept-growing";
    case FailureKind::kReplacedWhileOpening:
      return "replaced-while-opening";
    case FailureKind::kChangedWhileConverting:
      return "changed-while-converting";
    case FailureKind::kAppearedWhileConverting:
      return "appeared-while-converting";
    // This kind and the four others that CannotKeepBackup words alike still have separate names,
    // so a caller can tell the causes apart without reading the sentence.
    case FailureKind::kBackupInTheWay:
      return "backup-in-the-way";
    case FailureKind::kBackupFailed:
      return "backup-failed";
    case FailureKind::kBackupSourceChanged:
      return "backup-source-changed";
    case FailureKind::kBackupSourceShrank:
      return "backup-source-shrank";
    case FailureKind::kBackupNameUnstable:
      return "backup-name-unstable";
    case FailureKind::kNoBackup:
      return "no-backup";
    case FailureKind::kBackupNotRegular:
      return "backup-not-regular";
    case FailureKind::kRestoreTargetNotRegular:
      return "restore-target-not-regular";
    // Kept apart from kReadOnly because the sentence differs: a restore says that nothing was
    // changed and does not offer another target.
    case FailureKind::kRestoreReadOnly:
      return "restore-read-only";
    case FailureKind::kOwnerNotKept:
      return "owner-not-kept";
    case FailureKind::kFolderLinkNotFollowed:
      return "folder-link-not-followed";
    case FailureKind::kOtherFileSystem:
      return "other-file-system";
    case FailureKind::kFolderNotEntered:
      return "folder-not-entered";
    case FailureKind::kOtherLanguage:
      return "other-language";
    case FailureKind::kBesideTaken:
      return "beside-taken";
    case FailureKind::kResultName:
      return "result-name";
  }
  // Reached only by a value that has no case above.
  return "failure";
}

// f.position is a byte offset, a character position, a line number or a count of lines, depending
// on the kind. f.other may be a second path, a folder, a language, an output style or a
// description of what was expected. Fields that a kind does not use are ignored, so they may keep
// their defaults.
std::string EnglishText(const Failure& f) {
  const std::string file = Quoted(f.file);
  // Zero means that no system error was recorded; strerror(0) would give a text about success,
  // which must not appear as a reason. Kinds that print the reason need systemError set, or their
  // sentence ends without a cause.
  const std::string reason = f.systemError != 0 ? std::strerror(f.systemError) : "";
  switch (f.kind) {
    case FailureKind::kInvalidUtf8:
      // The byte is counted from the start of the file, mark included: DecodeSubtitleText adds 3
      // when it has skipped a UTF-8 mark, so a bad byte at offset 10 of the body is reported as
      // 13.
      return "Cannot read file " + file +
             ". The text is not valid UTF-8 (invalid byte sequence at byte " +
             std::to_string(f.position) + ")";
    case FailureKind::kOddUtf16Length:
      return "Cannot read file " + file +
             ". The text is not valid UTF-16: its length is an odd number of bytes";
    case FailureKind::kTextAfterNul:
      return "Cannot convert " + file + ": it holds a NUL character (U+0000) at character " +
             std::to_string(f.position) +
             " with more text after it, so it is not a text subtitle or its encoding was not "
             "recognised; nothing was written.";
    case FailureKind::kNoCue:
      return "Cannot convert " + file +
             ": no subtitle cue found in it (no timing line such as "
             "\"00:00:01,000 --> 00:00:04,000\"); nothing was written.";
    case FailureKind::kAlreadyConverted:
      return file + " is already converted; converting it again would garble it";
    case FailureKind::kNotConverted:
      return file + " is not a converted subtitle; nothing was written";
    case FailureKind::kMostLinesKept:
      // A filled f.other means that the output style was named with --from, so the advice is to
      // leave that option out; the text below, for an empty one, suggests adding it. In both,
      // f.position is the number of lines that did not fit, not a place in the file.
      if (!f.other.empty()) {
        // The command shown uses the bare f.file, since the whole command already stands in
        // quotes.
        return "Cannot turn " + file + " back as " + Quoted(f.other) +
               " output: " + std::to_string(f.position) +
               " of its lines are not what that conversion writes; nothing was written. See how "
               "it was converted with \"velorin detect " +
               f.file + "\", or leave out --from.";
      }
      return "Cannot turn " + file + " back: " + std::to_string(f.position) +
             " of its lines could not be turned back; nothing was written. See how it was "
             "converted with \"velorin detect " +
             f.file + "\", or name the mode with --from.";
    case FailureKind::kAlreadyRight:
      // f.other is a keyword here, not a path. Three exact words have sentences of their own;
      // whatever else it holds is printed as it stands after "already right for".
      if (f.other == "player") return file + " is already right for players";
      if (f.other == "traditional") {
        return file + " is already right for players that show no direction marks (traditional)";
      }
      if (f.other == "plain") return file + " already is plain text";
      return file + " is already right for " + f.other;
    // No file is named, because the code page loader reports this failure with an empty name; the
    // cause is the errno left by iconv_open.
    case FailureKind::kCodePageUnavailable:
      return "Cannot convert Windows-1256 text. " + reason;
    // f.other describes the form the line should have and is put in unquoted, so it must read well
    // after "should be". f.position is the line number.
    case FailureKind::kMalformedLine:
      return "Cannot convert " + file + ": line " + std::to_string(f.position) + " should be " +
             f.other + ", and is not; nothing was written.";
    // Raised by the detection after UTF-8, UTF-16 and the code pages have all been ruled out,
    // which is why the way out offered is to name the encoding.
    case FailureKind::kUnknownEncoding:
      return "Cannot read file " + file +
             ": its encoding was not recognised. It is not UTF-8 or UTF-16, and read as Arabic "
             "(Windows-1256) or Hebrew (Windows-1255, ISO-8859-8) it gives no plausible text; "
             "nothing was written. If you know its encoding, name it with --source-encoding "
             "cp1256|cp1255|iso-8859-8|utf8|utf16.";
    case FailureKind::kSystem:
      // Opening a folder involves two names: f.other is the folder that failed and f.file the file
      // it belongs to. The general form below would name only the file and hide which folder was
      // meant.
      if (f.operation == FileOperation::kOpenFolder) {
        return "Cannot open folder " + Quoted(f.other) + " of " + file + ". " + reason;
      }
      // For example, kRead on a.srt with ENOENT gives: Cannot read file "a.srt". No such file or
      // directory.
      return std::string(OperationWords(f.operation)) + " " + file + ". " + reason;
    case FailureKind::kNoFileName:
      return file + " has no file name";
    case FailureKind::kSourceNotRegular:
      return file + " is " + NodeWords(f.node) + ", not a regular file; it was not read";
    case FailureKind::kSourceLinkNotFollowed:
      return file + " is a symbolic link; links found in a folder are not followed";
    case FailureKind::kSourceLinkForeign:
      return file +
             " is a symbolic link that another user owns; it is not followed. Name the file it "
             "points to instead";
    case FailureKind::kSourceOpenDescriptor:
      return file +
             " stands for an open file descriptor, not a file; it was not read. Name the "
             "subtitle file itself";
    case FailureKind::kTargetLinkNotFollowed:
      return "Cannot write " + file +
             ": it is a symbolic link, which is not followed here; nothing was written";
    case FailureKind::kTargetLinkForeign:
      return "Cannot write " + file +
             ": it is a symbolic link that another user owns, and it is not followed; nothing "
             "was written. Name the file it points to instead.";
    case FailureKind::kTargetLinkDangling:
      return "Cannot write " + file +
             ": it is a symbolic link to a file that does not exist; nothing was written. Name "
             "the target itself.";
    case FailureKind::kTargetOpenDescriptor:
      return "Cannot write " + file +
             ": it stands for an open file descriptor, not a file; nothing was written. Choose a "
             "regular file as the target (on the command line, - writes to standard output).";
    case FailureKind::kTargetNotRegular:
      return "Cannot write " + file + ": it is " + NodeWords(f.node) +
             ", not a regular file; nothing was written. Choose a regular file as the target.";
    // Here f.file is the source and f.other the target, unlike the target kinds above, where
    // f.file is itself the target.
    case FailureKind::kDefaultTargetExists:
      return file + " was not converted: its default target " + Quoted(f.other) +
             " is another file that already exists, and it was left alone. Choose the target "
             "explicitly to replace it.";
    case FailureKind::kReadOnly:
      return "Cannot write " + file +
             ": the file is read-only; nothing was written. Make it writable, or choose another "
             "target.";
    case FailureKind::kReadOnlyFileSystem:
      return "Cannot write " + file +
             ": it is on a read-only file system; nothing was written. Make it writable, or "
             "choose another target.";
    case FailureKind::kKeptGrowing:
      return "Cannot read file " + file +
             ". It kept growing while it was read; convert it when it is complete";
    case FailureKind::kReplacedWhileOpening:
      return "Cannot read file " + file + ". It was replaced while it was being opened; try again";
    case FailureKind::kChangedWhileConverting:
      return "Cannot write file " + file +
             ". It changed while it was being converted (it was edited, replaced or removed "
             "meanwhile); nothing was written. Convert it again.";
    case FailureKind::kAppearedWhileConverting:
      return "Cannot create file " + file +
             ". Another file of that name appeared while it was being converted; nothing was "
             "written.";
    // f.node describes what stands at the backup's name, f.other, not the file being converted.
    case FailureKind::kBackupInTheWay:
      return CannotKeepBackup(
          f, std::string("it exists and is ") + NodeWords(f.node) + ", not a file");
    // The system's reason is the whole explanation here, so this kind needs systemError set.
    case FailureKind::kBackupFailed:
      return CannotKeepBackup(f, reason);
    case FailureKind::kBackupSourceChanged:
      return CannotKeepBackup(f, "the file changed meanwhile");
    case FailureKind::kBackupSourceShrank:
      return CannotKeepBackup(f, "the file shrank meanwhile");
    case FailureKind::kBackupNameUnstable:
      return CannotKeepBackup(f, "its name keeps changing");
    case FailureKind::kNoBackup:
      return "No backup of " + file + " to restore: " + Quoted(f.other) + " does not exist";
    // f.file is the file to bring back and f.node describes the backup; in the next case f.node
    // describes f.file itself.
    case FailureKind::kBackupNotRegular:
      return "Cannot restore " + file + ": " + Quoted(f.other) + " is " + NodeWords(f.node) +
             ", not a backup file";
    case FailureKind::kRestoreTargetNotRegular:
      return "Cannot restore " + file + ": it is " + NodeWords(f.node) +
             ", not a regular file; nothing was changed";
    case FailureKind::kRestoreReadOnly:
      return "Cannot restore " + file +
             ": the file is read-only; nothing was changed. Make it writable first.";
    case FailureKind::kOwnerNotKept:
      return "Cannot replace " + file +
             ": it belongs to another user, and the new file would belong to you; nothing was "
             "written. Ask its owner to convert it, or write the result elsewhere with -o.";
    case FailureKind::kFolderLinkNotFollowed:
      return file + " is a symbolic link to a folder; links found in a folder are not followed";
    case FailureKind::kOtherFileSystem:
      return file + " is on another file system (a mount point); it was not entered";
    case FailureKind::kFolderNotEntered:
      return file + " was not entered: " + reason;
    case FailureKind::kOtherLanguage:
      // An empty f.other means that no letters of the supported scripts were found. Otherwise it
      // names the language that was found, so "Hebrew" would give "is in another language (Hebrew)
      // than those asked for".
      return f.other.empty()
                 ? file + " holds no Persian, Arabic or Hebrew letters; it was left alone"
                 : file + " is in another language (" + f.other +
                       ") than those asked for; it was left alone";
    // As with the default target, f.file is the source and f.other the name its result would have
    // had.
    case FailureKind::kBesideTaken:
      return file + " was not converted: the name of its result, " + Quoted(f.other) +
             ", is taken by a file this program did not write; that file was left alone";
    case FailureKind::kResultName:
      return file +
             " is named as a result written beside its source (a screen's label before the "
             "language), so it is not converted itself; it was left alone";
  }
  // For a value without a case: it names the file but can give no cause.
  return "Cannot convert " + file;
}

}  // namespace velorin
