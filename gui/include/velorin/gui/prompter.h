// SPDX-License-Identifier: MIT
// Everything the window asks of a person: picking files, reading messages and errors, watching
// a long batch. The window talks only to this interface, so that tests can stand in for the
// person; QtPrompter is the real one.
#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "velorin/gui/folder_choice.h"
#include "velorin/subtitle/convert_options.h"

class QWidget;

namespace velorin {

// The two plain message boxes of the window.
enum class MessageKind {
  kNotice,      // titled with the program's name ("subtitle is not exist")
  kCompletion,  // no title ("Covert Is Finish", "Covert All Is Finish")
  kWarning,     // titled with the program's name, a warning icon: something the user should know
};

// A batch's progress while it runs; the display goes away when the object is destroyed.
class BatchProgress {
 public:
  virtual ~BatchProgress() = default;
  // `done` files of the batch's total are converted.
  virtual void SetDone(int done) = 0;
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // A file-open dialog with the given filter (TForm1::SubtitleFilter()); nullopt when cancelled.
  virtual std::optional<QString> OpenFile(QWidget* parent, const QString& filter) = 0;
  // A file-save dialog with the given filter, adding no extension and not asking before
  // overwriting; nullopt when cancelled.
  virtual std::optional<QString> SaveFile(QWidget* parent, const QString& filter) = 0;
  // A box with no icon and one OK button; returns when the user has closed it.
  virtual void Message(QWidget* parent, MessageKind kind, const QString& text) = 0;
  // A question with a push button for each of `choices`, in order, and one more that leaves
  // things as they are: that one is the default (Enter and Escape take it). The index of the
  // choice taken, or nullopt when things are left as they are.
  virtual std::optional<int> Choose(QWidget* parent, const QString& text,
                                    const QStringList& choices) = 0;
  // The error box for a failure that ended a command; `text` is the failure's own message.
  virtual void Error(QWidget* parent, const QString& text) = 0;
  // A modal display of a batch of `total` files, starting at 0 done.
  virtual std::unique_ptr<BatchProgress> StartProgress(QWidget* parent, int total) = 0;
  // The options dialog showing the device options of `options`; true with `options` updated
  // when the user confirms, false (nothing changed) when cancelled.
  virtual bool EditOptions(QWidget* parent, ConvertOptions& options) = 0;
  // The same dialog, also showing how "Convert All Path" treats a folder (subfolders,
  // languages, results beside the originals). By default the device options only, `folder`
  // kept.
  virtual bool EditWindowOptions(QWidget* parent, ConvertOptions& options, FolderChoice& folder) {
    static_cast<void>(folder);
    return EditOptions(parent, options);
  }
};

}  // namespace velorin
