// Opening and saving from the window, and the question about unsaved changes.
#include <optional>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>

#include "designer_window.h"
#include "save_as_form.h"

namespace designer {
namespace {
// SaveFileAs compares the filter the dialog hands back with this text to choose the encoding, so
// both places must use the same constant.
const QString kTextFilter = "Text description (*.txt)";
const QString kBinaryFilter = "Binary description (*.bin)";
QString FormName(design::Encoding encoding) { return encoding == design::Encoding::Text ? "text" : "binary"; }

// Yes for the form the name says, No for the filter's.
QMessageBox::StandardButton AskForm(QWidget* parent, const QString& question, design::Encoding named,
                                    design::Encoding filter) {
  // The answer is given as a standard button so that FFormPrompt can take this box's place in
  // ChooseForm. Closing the box without a choice counts as Cancel.
  QMessageBox box(QMessageBox::Question, "letrix-designer", question, QMessageBox::NoButton, parent);
  QPushButton* byName = box.addButton("As &" + FormName(named) + ", as its name says", QMessageBox::YesRole);
  QPushButton* byFilter = box.addButton("As &" + FormName(filter) + ", as the filter says", QMessageBox::NoRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(byName);
  box.exec();
  if (box.clickedButton() == byName) return QMessageBox::Yes;
  return box.clickedButton() == byFilter ? QMessageBox::No : QMessageBox::Cancel;
}

// Completes the question in AskSave: "Save the changes to ... before opening another file?"
const QString kOpening = "opening another file";
const QString kAnyFilter = "Window descriptions (*.txt *.bin);;All files (*)";

QMessageBox::StandardButton AskSave(QWidget* parent, const QString& fileName, const QString& next) {
  return QMessageBox::question(parent, "letrix-designer", "Save the changes to " + fileName + " before " + next + "?",
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}
}  // namespace

bool DesignerWindow::OpenFile(const QString& path) { return OpenFile(QFile::encodeName(path).toStdString()); }

// Replaces the document without asking about unsaved changes; AskOpen and RevertFile ask before
// they call it. When the session throws, the error is shown and the recent list, the watched file
// and the title stay as they were.
bool DesignerWindow::OpenFile(const std::string& path) {
  // A large description takes seconds: the pointer says so at once, and the
  // stages are shown once it has taken a moment.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Runs on every way out, the return from the catch block included, so each override cursor set
  // is also taken back.
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  QProgressDialog progress(this);
  progress.setObjectName("opening");
  progress.setWindowTitle("letrix-designer");
  // Opening cannot be stopped halfway, so no button offers it.
  progress.setCancelButton(nullptr);
  progress.setRange(0, 3);
  progress.setMinimumDuration(300);
  // Otherwise the dialog would reset itself as soon as the value reached the maximum of 3.
  progress.setAutoReset(false);
  const QString name = QFileInfo(QFile::decodeName(path.c_str())).fileName();
  int done = 0;
  try {
    FSession.Open(path, [&](const QString& stage) {
      progress.setLabelText("Opening " + name + ": " + stage.toLower() + "…");
      // Passes 0 at the first stage and 1 at the second, so the bar shows the stages finished, not
      // the one just begun.
      progress.setValue(done++);
      // The next stage keeps the event loop waiting: the dialog is drawn now.
      if (progress.isVisible()) {
        // Clicks and keys are held back, since they could start another command while the session
        // is still opening. The wait for other events is limited to 100 ms.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);
        progress.repaint();
      }
    });
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  FRecent.Add(path);
  WatchFile();
  UpdateTitle();
  ScrollToForm();
  statusBar()->showMessage(QFile::decodeName(path.c_str()) + " opened");
  return true;
}

// Unsaved changes are settled before the file dialog appears. Discard only lets the command go on:
// if the file dialog is then cancelled, the document is still there with its changes.
void DesignerWindow::AskOpen() {
  if (!MaybeSave(kOpening)) return;
  const QString path = QFileDialog::getOpenFileName(this, "Open a description", QString(), kAnyFilter);
  if (!path.isEmpty()) OpenFile(path);
}

// Applies what is still being typed in the inspector. Returns true when nothing was refused or the
// user drops the refused text, and false when the user goes back to correct it; callers must then
// give up their own command.
bool DesignerWindow::SettleEdits() {
  const std::optional<PropertyInspector::Refused> refused = FInspector->ApplyPending();
  if (!refused) return true;
  const QString question = refused->what + " holds “" + refused->typed + "”, which is refused:\n" + refused->reason +
                           "\n\nDrop what the field holds and go on, or go back to correct it?";
  // Cancel is the default, so pressing Enter does not throw away what was typed.
  const QMessageBox::StandardButton answer =
      FRefusedPrompt ? FRefusedPrompt(question)
                     : QMessageBox::question(this, "letrix-designer", question,
                                             QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
  if (answer == QMessageBox::Discard) {
    FInspector->DropPending();
    return true;
  }
  FInspector->FocusEditor(refused->property);
  statusBar()->showMessage(refused->reason);
  return false;
}

// Points the watcher at the session's current file, or at nothing when the document has no path.
// It has to run after each open, save, new or close, because the session's path or the file itself
// may have changed.
void DesignerWindow::WatchFile() {
  // Qt warns when removePaths is given an empty list.
  if (!FWatcher->files().isEmpty()) FWatcher->removePaths(FWatcher->files());
  if (!FSession.Path().empty()) FWatcher->addPath(DocumentName());
  // A later change from outside is news again.
  FToldOfChange = false;
}

void DesignerWindow::FileChangedOnDisk() {
  // A file replaced by renaming another over it is no longer watched.
  if (FWatcher->files().isEmpty()) FWatcher->addPath(DocumentName());
  const DiskState state = FSession.OnDisk();
  // One write can raise several notifications, so the user is told once until WatchFile clears the
  // flag. SaveFile asks the session about the disk again and does not rely on this flag.
  if (state == DiskState::Same || FToldOfChange) return;
  FToldOfChange = true;
  // A missing file gets only a status message, because there is nothing to write over and SaveFile
  // asks only when the state is Changed.
  if (state == DiskState::Gone) {
    statusBar()->showMessage(DocumentName() + " was removed or renamed on disk; saving writes it anew");
    return;
  }
  ShowError(DocumentName() +
            " was changed on disk by another program. Saving will ask before writing over it; opening it again "
            "reads what it holds now.");
}

// Offers the ways out when saving would write over someone else's change. FOutsideChangePrompt,
// when set, answers in place of the box.
DesignerWindow::OutsideChange DesignerWindow::AskOutsideChange() {
  const QString question = QFileInfo(DocumentName()).fileName() +
                           " was changed on disk by another program since it was opened or saved here. Reload it "
                           "(the changes made here are lost), save over it anyway, or save under another name?";
  if (FOutsideChangePrompt) return FOutsideChangePrompt(question);
  QMessageBox box(QMessageBox::Warning, "letrix-designer", question, QMessageBox::NoButton, this);
  QPushButton* reload = box.addButton("&Reload", QMessageBox::DestructiveRole);
  QPushButton* anyway = box.addButton("Save &anyway", QMessageBox::AcceptRole);
  QPushButton* saveAs = box.addButton("Save a&s…", QMessageBox::ActionRole);
  // The default button writes nothing and loses nothing; closing the box another way also ends in
  // the Cancel returned below.
  box.setDefaultButton(box.addButton(QMessageBox::Cancel));
  box.exec();
  if (box.clickedButton() == reload) return OutsideChange::Reload;
  if (box.clickedButton() == anyway) return OutsideChange::SaveAnyway;
  if (box.clickedButton() == saveAs) return OutsideChange::SaveAs;
  return OutsideChange::Cancel;
}

// The session is replaced only after MaybeSave agrees; the watcher and the title are then brought
// into line with the new document, which has no file yet.
void DesignerWindow::NewFile() {
  if (!MaybeSave()) return;
  FSession.New();
  WatchFile();
  UpdateTitle();
  ScrollToForm();
  statusBar()->showMessage("A new window; Save gives it a file");
}

void DesignerWindow::CloseFile() {
  if (!MaybeSave()) return;
  FSession.Close();
  WatchFile();
  UpdateTitle();
  statusBar()->showMessage("Open a window description (File > Open).");
}

// Reads the file again from the session's path, so a document that was never saved has nothing to
// go back to. The question comes only when there are changes to lose.
void DesignerWindow::RevertFile() {
  if (!FSession.HasDocument() || FSession.Path().empty()) return;
  if (FSession.IsModified()) {
    const QString question = "Give up the changes and read " + DocumentName() + " again?";
    // FSavePrompt answers in terms of saving, so its Discard stands for the Yes of the message
    // box.
    const bool revert = FSavePrompt ? FSavePrompt(QFileInfo(DocumentName()).fileName()) == QMessageBox::Discard
                                    : QMessageBox::question(this, "letrix-designer", question) == QMessageBox::Yes;
    if (!revert) return;
  }
  const std::string path = FSession.Path();
  // Replaces the "opened" message that OpenFile has just shown.
  if (OpenFile(path)) statusBar()->showMessage(DocumentName() + " read again as saved");
}

// Returns true only when the document has been written, which MaybeSave relies on before letting
// the document go. Pending edits are settled first so that they are part of what is saved.
bool DesignerWindow::SaveFile() {
  if (!FSession.HasDocument() || !SettleEdits()) return false;
  if (FSession.Path().empty()) return SaveFileAs();
  // Checked at the moment of saving, so a change is caught even if the watcher has not reported
  // it.
  if (FSession.OnDisk() == DiskState::Changed) {
    switch (AskOutsideChange()) {
      // False even if the reload succeeds: nothing was saved, so a close or open waiting on
      // MaybeSave stops here and leaves the reloaded document in view.
      case OutsideChange::Reload: OpenFile(FSession.Path()); return false;
      case OutsideChange::SaveAs: return SaveFileAs();
      case OutsideChange::Cancel:
        statusBar()->showMessage("Not saved: " + DocumentName() + " changed on disk");
        return false;
      case OutsideChange::SaveAnyway: break;
    }
  }
  if (!ConfirmOutOfDate()) return false;
  try {
    FSession.Save();
  } catch (const std::exception& e) {
    ShowError("Cannot save " + DocumentName() + ": " + QString::fromUtf8(e.what()));
    return false;
  }
  // Watching starts afresh on the file just written, and the next outside change is reported
  // again.
  WatchFile();
  statusBar()->showMessage(DocumentName() + " saved");
  return true;
}

// Asks for a name and a form, then writes there. The user can back out at each question, and the
// session is not asked to write until all of them are answered.
bool DesignerWindow::SaveFileAs() {
  if (!FSession.HasDocument() || !SettleEdits() || !ConfirmOutOfDate()) return false;
  // Works both ways: it preselects the document's current encoding in the dialog and comes back as
  // the filter the user chose.
  QString filter = FSession.Encoding() == design::Encoding::Text ? kTextFilter : kBinaryFilter;
  const QString typed = FSaveAsDialog ? FSaveAsDialog(DocumentName(), filter)
                                      : QFileDialog::getSaveFileName(this, "Save as", DocumentName(),
                                                                     kTextFilter + ";;" + kBinaryFilter, &filter);
  // An empty name means the dialog was cancelled.
  if (typed.isEmpty()) return false;
  const std::optional<SaveAsForm> form =
      ChooseForm(typed, filter == kTextFilter ? design::Encoding::Text : design::Encoding::Binary);
  if (!form) return false;
  const QString path = QFile::decodeName(form->path.c_str());
  try {
    FSession.SaveAs(form->path, form->encoding);
  } catch (const std::exception& e) {
    ShowError("Cannot save " + path + ": " + QString::fromUtf8(e.what()));
    return false;
  }
  // From here on the new path is the document's file, so it is the one remembered, watched and
  // shown in the title.
  FRecent.Add(FSession.Path());
  WatchFile();
  UpdateTitle();
  statusBar()->showMessage(path + " saved as " + FormName(form->encoding));
  return true;
}

// Settles the path and encoding for a typed name, or returns nullopt when the user cancels. If
// name and filter disagree, Yes keeps the encoding the name calls for and No takes the filter's.
std::optional<SaveAsForm> DesignerWindow::ChooseForm(const QString& typed, design::Encoding filter) {
  SaveAsForm form = FormForSaveAs(QFile::encodeName(typed).toStdString(), filter);
  const QString name = QFileInfo(typed).fileName();
  if (form.contradictsFilter) {
    const QString question = name + " names a " + FormName(form.encoding) + " description, and the filter a " +
                             FormName(filter) + " one. In which form is it saved?";
    const QMessageBox::StandardButton answer =
        FFormPrompt ? FFormPrompt(question) : AskForm(this, question, form.encoding, filter);
    if (answer == QMessageBox::Cancel) return std::nullopt;
    if (answer == QMessageBox::No) form.encoding = filter;
  }
  // The dialog asked about replacing the name typed, not the one with the suffix added.
  const QString path = QFile::decodeName(form.path.c_str());
  // If "main" was typed and the path became "main.txt", an existing main.txt has not been asked
  // about yet. A path equal to the typed one is not asked about twice.
  if (path != typed && QFileInfo::exists(path)) {
    const QString question = QFileInfo(path).fileName() + " already exists. Replace it?";
    const QMessageBox::StandardButton answer =
        FFormPrompt ? FFormPrompt(question)
                    : QMessageBox::question(this, "letrix-designer", question, QMessageBox::Yes | QMessageBox::Cancel,
                                            QMessageBox::Cancel);
    if (answer != QMessageBox::Yes) return std::nullopt;
  }
  return form;
}

// True means the caller may replace or close the document: there is none, it has no changes, they
// were saved, or the user discards them. A failed or abandoned save returns false and keeps the
// document.
bool DesignerWindow::MaybeSave(const QString& next) {
  if (!FSession.HasDocument()) return true;
  // Must come before IsModified, since applying a pending edit can itself modify the document.
  if (!SettleEdits()) return false;
  if (!FSession.IsModified()) return true;
  const QString name = QFileInfo(DocumentName()).fileName();
  const QMessageBox::StandardButton answer = FSavePrompt ? FSavePrompt(name) : AskSave(this, name, next);
  if (answer == QMessageBox::Save) return SaveFile();
  return answer == QMessageBox::Discard;
}

}  // namespace designer
