// SPDX-License-Identifier: MIT
#include "velorin/gui/failure_text.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

#include "velorin/gui/bidi_text.h"

namespace velorin {
namespace {

// The translation context of the failure texts.
class FailureWords {
  // The macro adds a public static tr() that looks texts up under the context
  // velorin::FailureWords, with the English literal as the key. Changing the context name or a
  // literal detaches its existing translations. The macro ends in a private section, so "public:"
  // has to follow it. The free functions below call FailureWords::tr for the same reason: all
  // texts stay in one context.
  Q_DECLARE_TR_FUNCTIONS(velorin::FailureWords)

 public:
  static QString Node(NodeKind node);
  static QString CannotKeepBackup(const Failure& f, const QString& why);
};

// Gives a noun phrase with its article, ready to stand after "is" in the sentences of FailureText:
// kFifo makes "it is a named pipe (FIFO), not a regular file".
QString FailureWords::Node(NodeKind node) {
  switch (node) {
    case NodeKind::kRegular:
      return tr("a regular file");
    case NodeKind::kFolder:
      return tr("a folder");
    case NodeKind::kLink:
      return tr("a symbolic link");
    case NodeKind::kFifo:
      return tr("a named pipe (FIFO)");
    case NodeKind::kSocket:
      return tr("a socket");
    case NodeKind::kCharacterDevice:
      return tr("a character device");
    case NodeKind::kBlockDevice:
      return tr("a block device");
    // Leaves the switch for the general phrase below. With no default label, a compiler can warn
    // when a new NodeKind has no case here.
    case NodeKind::kOther:
      break;
  }
  return tr("not a regular file");
}

// The frame shared by the backup failures that leave the file as it was. f.file is the file to
// convert and f.other the name its backup would get. The frame puts a full stop after the reason,
// so "why" has to come without one.
QString FailureWords::CannotKeepBackup(const Failure& f, const QString& why) {
  // The arg() overload with several strings fills all places in one pass. A path that itself
  // contains "%2" or "%3" is therefore shown as it is; chained single arg() calls would replace
  // inside it.
  return tr("Cannot keep a backup of \"%1\" as \"%2\": %3. Nothing was changed; move that away, "
            "or convert without a backup.")
      .arg(IsolatedPath(f.file), IsolatedPath(f.other), why);
}

// Words a failed system call: the operation picks the sentence and SystemReason supplies its end.
// Opening "a.srt" with EACCES gives: Cannot open file "a.srt". Permission denied.
QString Operation(const Failure& f) {
  const QString file = IsolatedPath(f.file);
  const QString reason = SystemReason(f.systemError);
  switch (f.operation) {
    case FileOperation::kOpen:
      return FailureWords::tr("Cannot open file \"%1\". %2").arg(file, reason);
    case FileOperation::kRead:
      return FailureWords::tr("Cannot read file \"%1\". %2").arg(file, reason);
    case FileOperation::kCreate:
      return FailureWords::tr("Cannot create file \"%1\". %2").arg(file, reason);
    case FileOperation::kWrite:
      return FailureWords::tr("Cannot write file \"%1\". %2").arg(file, reason);
    case FileOperation::kRestore:
      return FailureWords::tr("Cannot restore \"%1\". %2").arg(file, reason);
    // The one operation here that needs both paths: f.other is the folder and f.file the file it
    // was opened for, so the folder fills %1 and the file %2.
    case FileOperation::kOpenFolder:
      return FailureWords::tr("Cannot open folder \"%1\" of \"%2\". %3")
          .arg(IsolatedPath(f.other), file, reason);
    // Here f.file holds the folder itself; f.other is not used.
    case FileOperation::kListFolder:
      return FailureWords::tr("Cannot list folder \"%1\". %2").arg(file, reason);
  }
  // Reached only by an operation without a case above, since each case returns.
  return FailureWords::tr("Cannot use file \"%1\". %2").arg(file, reason);
}

}  // namespace

// Turns an errno value into a short text without a closing full stop, so that it can end a
// sentence or stand inside one. Common errors have their own translatable texts; the rest fall
// through to the C library's wording.
QString SystemReason(int error) {
  switch (error) {
    // Zero means that no system error was recorded. Without this case strerror would be asked
    // about it and could add a reason such as "Success" to a failure.
    case 0:
      return {};
    case EACCES:
      return FailureWords::tr("Permission denied");
    case EPERM:
      return FailureWords::tr("Operation not permitted");
    case ENOENT:
      return FailureWords::tr("No such file or directory");
    case ENOSPC:
      return FailureWords::tr("No space left on device");
    case EDQUOT:
      return FailureWords::tr("Disk quota exceeded");
    case EROFS:
      return FailureWords::tr("Read-only file system");
    case EISDIR:
      return FailureWords::tr("Is a directory");
    case ENOTDIR:
      return FailureWords::tr("Not a directory");
    case EEXIST:
      return FailureWords::tr("File exists");
    case EIO:
      return FailureWords::tr("Input/output error");
    case EFBIG:
      return FailureWords::tr("File too large");
    case ENAMETOOLONG:
      return FailureWords::tr("File name too long");
    case ELOOP:
      return FailureWords::tr("Too many levels of symbolic links");
    // EMFILE is the limit of this process and ENFILE that of the whole system; the user reads the
    // same text for both.
    case EMFILE:
    case ENFILE:
      return FailureWords::tr("Too many open files");
    case ENOMEM:
      return FailureWords::tr("Cannot allocate memory");
    case EBUSY:
      return FailureWords::tr("Device or resource busy");
    case EINVAL:
      return FailureWords::tr("Invalid argument");
    default:
      break;
  }
  // strerror answers in the encoding of the C locale, hence fromLocal8Bit. Its text has not passed
  // through tr(), so it may be left-to-right words within a right-to-left sentence, and Isolated
  // keeps it in one piece there.
  return Isolated(QString::fromLocal8Bit(std::strerror(error)));
}

// Builds the sentence shown for a failure from its kind. The meaning of the other fields depends
// on that kind: position can be a byte, a character, a line number or a count of lines, and
// f.other a second path, the name of a target, the expected content of a line or a language.
// Whoever adds a kind has to fill the fields that its case reads.
QString FailureText(const Failure& f) {
  // Already isolated and, if long, shortened for display. These strings are for texts only: they
  // must not be isolated again, compared or used to open a file.
  const QString file = IsolatedPath(f.file);
  // Prepared as a path although some kinds keep something else in f.other. Cases that compare that
  // field or show it at full length read f.other itself.
  const QString other = IsolatedPath(f.other);
  const QString node = FailureWords::Node(f.node);
  // Each case returns, and there is no default label, so a compiler can point out a FailureKind
  // that has no text yet.
  switch (f.kind) {
    // The position counts bytes here. IsolatedNumber writes it in the user's locale: 12345 becomes
    // "12,345" in US English.
    case FailureKind::kInvalidUtf8:
      return FailureWords::tr(
                 "Cannot read file \"%1\". The text is not valid UTF-8 (invalid byte sequence at "
                 "byte %2)")
          .arg(file, IsolatedNumber(f.position));
    case FailureKind::kOddUtf16Length:
      return FailureWords::tr(
                 "Cannot read file \"%1\". The text is not valid UTF-16: its length is an odd "
                 "number of bytes")
          .arg(file);
    // The position counts characters here, not bytes as for invalid UTF-8.
    case FailureKind::kTextAfterNul:
      return FailureWords::tr(
                 "Cannot convert \"%1\": it holds a NUL character (U+0000) at character %2 with "
                 "more text after it, so it is not a text subtitle or its encoding was not "
                 "recognised; nothing was written.")
          .arg(file, IsolatedNumber(f.position));
    // The sample timing line is an argument, not part of the translatable text, so a translation
    // cannot alter its format. Isolated keeps its two times in left-to-right order around the
    // arrow when the window runs right to left.
    case FailureKind::kNoCue:
      return FailureWords::tr(
                 "Cannot convert \"%1\": no subtitle cue found in it (no timing line such as "
                 "\"%2\"); nothing was written.")
          .arg(file, Isolated(QStringLiteral("00:00:01,000 --> 00:00:04,000")));
    case FailureKind::kAlreadyConverted:
      return FailureWords::tr("\"%1\" is already converted; converting it again would garble it")
          .arg(file);
    // f.other names the target the file already suits. The comparisons use the raw field because
    // "other" carries isolate characters in a right-to-left layout and would then equal neither
    // name. A value that is neither "player" nor "traditional" gets the plain text sentence.
    case FailureKind::kAlreadyRight:
      if (f.other == "player")
        return FailureWords::tr("\"%1\" is already right for players").arg(file);
      if (f.other == "traditional") {
        return FailureWords::tr("\"%1\" is already right for players that show no direction marks")
            .arg(file);
      }
      return FailureWords::tr("\"%1\" already is plain text").arg(file);
    // The sentence names no file; only the system error is added to it.
    case FailureKind::kCodePageUnavailable:
      return FailureWords::tr("Cannot convert Windows-1256 text. %1")
          .arg(SystemReason(f.systemError));
    // f.other describes what the line should be and position is the number of the line. Isolated
    // is used instead of IsolatedPath, which would cut the middle out of a description longer than
    // 80 characters and add marks after slashes.
    case FailureKind::kMalformedLine:
      return FailureWords::tr(
                 "Cannot convert \"%1\": line %2 should be %3, and is not; nothing "
                 "was written.")
          .arg(file, IsolatedNumber(f.position), Isolated(QString::fromStdString(f.other)));
    case FailureKind::kUnknownEncoding:
      return FailureWords::tr(
                 "Cannot read file \"%1\": its encoding was not recognised. Read as Arabic, "
                 "Persian or Hebrew text it makes no sense, so nothing was written. Open it in a "
                 "text editor, save it as UTF-8 and convert it again.")
          .arg(file);
    // The only kind that uses f.operation.
    case FailureKind::kSystem:
      return Operation(f);
    case FailureKind::kNoFileName:
      return FailureWords::tr("\"%1\" has no file name").arg(file);
    // node says what was found instead of a file: a folder gives "is a folder, not a regular
    // file".
    case FailureKind::kSourceNotRegular:
      return FailureWords::tr("\"%1\" is %2, not a regular file; it was not read").arg(file, node);
    case FailureKind::kSourceLinkNotFollowed:
      return FailureWords::tr("\"%1\" is a symbolic link; links found in a folder are not followed")
          .arg(file);
    // Unlike the links found in a folder, this one comes with a way out: the user can name the
    // file behind the link.
    case FailureKind::kSourceLinkForeign:
      return FailureWords::tr(
                 "\"%1\" is a symbolic link that another user owns; it is not followed. Name the "
                 "file it points to instead")
          .arg(file);
    case FailureKind::kTargetLinkNotFollowed:
      return FailureWords::tr(
                 "Cannot write \"%1\": it is a symbolic link, which is not followed here; "
                 "nothing was written")
          .arg(file);
    case FailureKind::kTargetLinkForeign:
      return FailureWords::tr(
                 "Cannot write \"%1\": it is a symbolic link that another user owns, and it is "
                 "not followed; nothing was written. Name the file it points to instead.")
          .arg(file);
    case FailureKind::kTargetLinkDangling:
      return FailureWords::tr(
                 "Cannot write \"%1\": it is a symbolic link to a file that does not exist; "
                 "nothing was written. Name the target itself.")
          .arg(file);
    case FailureKind::kNotConverted:
      return FailureWords::tr("\"%1\" is not a converted subtitle; nothing was written").arg(file);
    case FailureKind::kMostLinesKept:
      return FailureWords::tr(
                 "Cannot turn \"%1\" back: %2 of its lines could not be turned back; nothing was "
                 "written.")
          .arg(file, IsolatedNumber(f.position));
    case FailureKind::kSourceOpenDescriptor:
      return FailureWords::tr(
                 "\"%1\" stands for an open file descriptor, not a file; it was not read. Name "
                 "the subtitle file itself.")
          .arg(file);
    case FailureKind::kTargetOpenDescriptor:
      return FailureWords::tr(
                 "Cannot write \"%1\": it stands for an open file descriptor, not a file; "
                 "nothing was written. Choose a regular file as the target.")
          .arg(file);
    case FailureKind::kTargetNotRegular:
      return FailureWords::tr(
                 "Cannot write \"%1\": it is %2, not a regular file; nothing was written. "
                 "Choose a regular file as the target.")
          .arg(file, node);
    // f.other is the path of the default target, which the user needs in order to see which file
    // is in the way.
    case FailureKind::kDefaultTargetExists:
      return FailureWords::tr(
                 "\"%1\" was not converted: its default target \"%2\" is another file that "
                 "already exists, and it was left alone. Choose the target explicitly to "
                 "replace it.")
          .arg(file, other);
    case FailureKind::kReadOnly:
      return FailureWords::tr(
                 "Cannot write \"%1\": the file is read-only; nothing was written. Make it "
                 "writable, or choose another target.")
          .arg(file);
    case FailureKind::kReadOnlyFileSystem:
      return FailureWords::tr(
                 "Cannot write \"%1\": it is on a read-only file system; nothing was written. "
                 "Make it writable, or choose another target.")
          .arg(file);
    case FailureKind::kKeptGrowing:
      return FailureWords::tr(
                 "Cannot read file \"%1\". It kept growing while it was read; convert it when "
                 "it is complete")
          .arg(file);
    case FailureKind::kReplacedWhileOpening:
      return FailureWords::tr(
                 "Cannot read file \"%1\". It was replaced while it was being opened; try again")
          .arg(file);
    case FailureKind::kChangedWhileConverting:
      return FailureWords::tr(
                 "Cannot write file \"%1\". It changed while it was being converted (it was "
                 "edited, replaced or removed meanwhile); nothing was written. Convert it "
                 "again.")
          .arg(file);
    case FailureKind::kAppearedWhileConverting:
      return FailureWords::tr(
                 "Cannot create file \"%1\". Another file of that name appeared while it was "
                 "being converted; nothing was written.")
          .arg(file);
    // Two translated pieces: the inner one is completed with the node first, then becomes the
    // reason in the frame. A folder in the backup's place gives "it exists and is a folder, not a
    // file".
    case FailureKind::kBackupInTheWay:
      return FailureWords::CannotKeepBackup(
          f, FailureWords::tr("it exists and is %1, not a file").arg(node));
    // The reason comes from the system error here; the three cases after it pass fixed clauses,
    // which also leave the full stop to the frame.
    case FailureKind::kBackupFailed:
      return FailureWords::CannotKeepBackup(f, SystemReason(f.systemError));
    case FailureKind::kBackupSourceChanged:
      return FailureWords::CannotKeepBackup(f, FailureWords::tr("the file changed meanwhile"));
    case FailureKind::kBackupSourceShrank:
      return FailureWords::CannotKeepBackup(f, FailureWords::tr("the file shrank meanwhile"));
    case FailureKind::kBackupNameUnstable:
      return FailureWords::CannotKeepBackup(f, FailureWords::tr("its name keeps changing"));
    // For the restore kinds f.file is the file to bring back and f.other its backup.
    case FailureKind::kNoBackup:
      return FailureWords::tr("No backup of \"%1\" to restore: \"%2\" does not exist")
          .arg(file, other);
    // node describes the backup here, while for kRestoreTargetNotRegular it describes the file to
    // be restored.
    case FailureKind::kBackupNotRegular:
      return FailureWords::tr("Cannot restore \"%1\": \"%2\" is %3, not a backup file")
          .arg(file, other, node);
    case FailureKind::kRestoreTargetNotRegular:
      return FailureWords::tr(
                 "Cannot restore \"%1\": it is %2, not a regular file; nothing was changed")
          .arg(file, node);
    case FailureKind::kRestoreReadOnly:
      return FailureWords::tr(
                 "Cannot restore \"%1\": the file is read-only; nothing was changed. Make it "
                 "writable first.")
          .arg(file);
    case FailureKind::kOwnerNotKept:
      return FailureWords::tr(
                 "Cannot replace \"%1\": it belongs to another user, and the new file would "
                 "belong to you; nothing was written. Ask its owner to convert it, or choose "
                 "another target.")
          .arg(file);
    case FailureKind::kFolderLinkNotFollowed:
      return FailureWords::tr(
                 "\"%1\" is a symbolic link to a folder; links found in a folder are not followed")
          .arg(file);
    case FailureKind::kOtherFileSystem:
      return FailureWords::tr(
                 "\"%1\" is on another file system (a mount point); it was not entered")
          .arg(file);
    case FailureKind::kFolderNotEntered:
      return FailureWords::tr("\"%1\" was not entered: %2").arg(file, SystemReason(f.systemError));
    // An empty f.other means that no language was found to name. The test has to read the raw
    // field: in a right-to-left layout Isolated puts two isolate characters around even an empty
    // string, so "other" would not be empty.
    case FailureKind::kOtherLanguage:
      return f.other.empty()
                 ? FailureWords::tr(
                       "\"%1\" holds no Persian, Arabic or Hebrew letters; it was left alone")
                       .arg(file)
                 : FailureWords::tr(
                       "\"%1\" is in another language (%2) than those asked for; it was left "
                       "alone")
                       .arg(file, other);
    case FailureKind::kResultName:
      return FailureWords::tr(
                 "\"%1\" is named as a result written beside its source (a screen's label "
                 "before the language), so it is not converted itself; it was left alone.")
          .arg(file);
    // %2 is the result's name, held by a foreign file. The user is asked to move that file,
    // because it is not overwritten.
    case FailureKind::kBesideTaken:
      return FailureWords::tr(
                 "\"%1\" was not converted: the name of its result, \"%2\", is taken by a file "
                 "this program did not write; that file was left alone. Move that file away, "
                 "then convert again.")
          .arg(file, other);
  }
  // Reached only by a kind without a case above; the file is still named.
  return FailureWords::tr("Cannot convert \"%1\"").arg(file);
}

}  // namespace velorin
