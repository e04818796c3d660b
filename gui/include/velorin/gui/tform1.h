// SPDX-License-Identifier: MIT
// The program's one window: pick a subtitle file and a target, set the options, convert the
// file or every *.srt file of its folder, or turn a converted file back into ordinary text.
//
// Fixed client size 522 x 205, centred on first show, Tahoma 12 px, right-to-left reading order
// except where a control says otherwise. Controls carry their object names (ButOpen, EdtSrt,
// EdtSave, ButConvert, ButSave, chkReverse, chkDelSub, butConveretAll, chkJustReverse), which is
// how tests and the screenshot find them.
//
// Beyond those, in the window's free space: "Options…" (butOptions) opens the device options
// dialog, and a status line (lblOptions) says what a conversion will write. The device options
// are remembered between runs (option_settings.h); the check boxes are not.
//
// Below them (tform1_target.cpp): the screen the file is written for (cmbTarget, one item for
// each Target, each with a tooltip saying which screens it fits; remembered between runs), the
// check boxes being the finer form of the TV target and so only enabled for it; and a line
// (lblKind) saying what kind of text the file opened last holds.
//
// Every text is passed through tr() (context "velorin::TForm1") when the window is built; the
// Persian or Arabic translation is installed by velorin::Translation before that. The path
// fields show Persian and Arabic folder names in their order along the path (bidi_text.h);
// commands read the paths they stand for.
//
// Every command runs on the window's thread to its end. A failure escaping a command is shown in
// the Prompter's error box with its own message and ends only that command.
#pragma once

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

#include "velorin/files/batch.h"
#include "velorin/files/convert_file.h"
#include "velorin/gui/prompter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velorin {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The window's title: three spaces, the Persian name, the maker's address, the version and
  // three spaces.
  static QString Title();
  // The filter of both file dialogs: matches *.srt, *.ass, *.ssa and *.vtt in any case.
  static QString SubtitleFilter();
  // A batch of more files than this shows a progress dialog.
  static constexpr int kProgressThreshold = 5;

  // Builds the window from its fixed description and runs FormCreate. `prompter` must outlive
  // the window.
  explicit TForm1(Prompter& prompter, QWidget* parent = nullptr);

  // Start-up warm-up: one shaping call so that the engine's character tables are built before
  // the first conversion.
  void FormCreate();
  // "1-Open": EdtSrt gets the chosen file, EdtSave its default target path.
  void ButOpenClick();
  // "Save": EdtSave gets the chosen path as it is.
  void ButSaveClick();
  // "2-Convert": converts EdtSrt onto EdtSave, then "Covert Is Finish". An empty EdtSrt says
  // "Choose a subtitle first"; a source that is not there says "subtitle is not exist"; neither
  // shows the completion box, which follows only a conversion that happened. For a source that
  // already is converted the user chooses: turn it back into ordinary text onto EdtSave
  // (TurnBack), convert it again anyway, or leave it (the default: nothing changes, no
  // completion message). EdtSave holding the default target of EdtSrt counts as not chosen:
  // it may replace only the source itself. The replaced file is kept as .bak unless chkDelSub
  // is ticked.
  void ButConvertClick();
  // "Convert All Path": converts every *.srt of EdtSrt's folder onto itself, the fields
  // following the file in work. A file that fails does not stop the others. One box ends it:
  // "Covert All Is Finish" with the number converted, then the files converted with cues left
  // out, left alone (already converted, links, special files) and failed, each with the reason
  // (batch_summary_text.h) — a warning when any of those is there. An empty EdtSrt says
  // "Choose a subtitle first".
  void butConveretAllClick();
  // "Options…": the device options dialog; confirmed choices are used and remembered (the error
  // box says so when they cannot be stored; they still apply until the window closes).
  void butOptionsClick();
  // Puts EdtSrt's newest backup (<file>.bak, <file>.N.bak) back over it (context menu of the
  // window, Ctrl+Shift+Z) and says which one and which kind of text it holds. When the newest
  // holds converted text and an older one ordinary text (a conversion turned back), it asks
  // which to put back, the ordinary text first; the default leaves everything as it is.
  void RestoreOriginal();

  // What "1-Open" does once a file is chosen; also the effect of dropping a .srt file (a dropped
  // file of another kind is refused with a warning). A file that is converted text (as
  // DetectSubtitleFile finds it) is offered to be turned back into ordinary text in place; the
  // default leaves it as it is.
  void OpenSubtitle(const QString& path);
  // The words of the offer's button: "Turn it back into ordinary text".
  static QString TurnBackChoice();

 protected:
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The target choice and the line about the opened file (tform1_target.cpp).
  void SetUpTargetChoice();
  Target ChosenTarget() const;
  // A target chosen: the check boxes follow, the summary too, and the choice is remembered.
  void TargetChosen();
  // Says in lblKind what `source` holds; a file that cannot be read clears the line (the
  // command that reads it says why).
  void ShowKindOf(const std::string& source);
  // Enter presses the focused push button; the path fields get accessible names
  // (tform1_access.cpp).
  void SetUpKeyboardAndAccessibility();
  // Runs one command and turns any failure escaping it into the error box.
  void RunCommand(const std::function<void()>& command);
  ConvertOptions Options() const;
  void ShowOptionsSummary();
  FileOptions Files() const;
  BatchWork BatchWorkOfWindow() const;
  // The warning of a conversion whose source had timing lines that were not recognised.
  void WarnAboutReport(const std::string& source, const ConversionReport& report);
  // Whether EdtSrt names a source; if not, says "Choose a subtitle first".
  bool HasSource();
  // Notices about the replaced file: its backup under a numbered name, other names (hard links)
  // that keep the original.
  void TellAboutReplaced(const std::string& target, const ConvertResult& result);
  MessageSink Sink();
  // The offer made on opening a converted file.
  void OfferOrdinaryText(const std::string& source);
  // Whether `source` can be read and is converted text; a file that cannot be read is not.
  bool LooksConverted(const std::string& source);
  // Turns `source` back into ordinary text onto `target` (UnconvertSubtitle: detected mode,
  // UTF-8 with mark, the window's backup setting), then says so in one box naming the backup
  // and the lines kept as they were (a warning when there are any).
  void TurnBack(const std::string& source, const std::string& target, const FileOptions& files);

  Prompter& prompter_;
  bool centred_ = false;
  ConvertOptions deviceOptions_;  // the check boxes' fields are not used
  FolderChoice folder_;           // how "Convert All Path" treats a folder

  QPushButton* ButOpen;
  QLineEdit* EdtSrt;
  QLineEdit* EdtSave;
  QPushButton* ButConvert;
  QPushButton* ButSave;
  QCheckBox* chkReverse;
  QCheckBox* chkDelSub;
  QPushButton* butConveretAll;
  QCheckBox* chkJustReverse;
  QPushButton* butOptions;
  QLabel* lblOptions;
  QLabel* lblTarget;
  QComboBox* cmbTarget;
  QLabel* lblKind;
};

}  // namespace velorin
