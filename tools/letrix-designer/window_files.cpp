// Opening and saving from the window, and the question about unsaved changes.
#include <optional>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

#include "designer_window.h"

namespace designer {
namespace {
const QString kTextFilter = "Text description (*.txt)";
const QString kBinaryFilter = "Binary description (*.bin)";
const QString kOpening = "opening another file";
const QString kAnyFilter = "Window descriptions (*.txt *.bin);;All files (*)";

QMessageBox::StandardButton AskSave(QWidget* parent, const QString& fileName, const QString& next) {
  return QMessageBox::question(parent, "letrix-designer", "Save the changes to " + fileName + " before " + next + "?",
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
}
}  // namespace

bool DesignerWindow::OpenFile(const QString& path) { return OpenFile(QFile::encodeName(path).toStdString()); }

bool DesignerWindow::OpenFile(const std::string& path) {
  try {
    FSession.Open(path);
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  FRecent.Add(path);
  UpdateTitle();
  ScrollToForm();
  statusBar()->showMessage(QFile::decodeName(path.c_str()) + " opened");
  return true;
}

void DesignerWindow::AskOpen() {
  if (!MaybeSave(kOpening)) return;
  const QString path = QFileDialog::getOpenFileName(this, "Open a description", QString(), kAnyFilter);
  if (!path.isEmpty()) OpenFile(path);
}

bool DesignerWindow::SettleEdits() {
  const std::optional<PropertyInspector::Refused> refused = FInspector->ApplyPending();
  if (!refused) return true;
  const QString question = refused->what + " holds “" + refused->typed + "”, which is refused:\n" + refused->reason +
                           "\n\nDrop what the field holds and go on, or go back to correct it?";
  const QMessageBox::StandardButton answer =
      FRefusedPrompt ? FRefusedPrompt(question)
                     : QMessageBox::question(this, "letrix-designer", question, QMessageBox::Discard | QMessageBox::Cancel,
                                             QMessageBox::Cancel);
  if (answer == QMessageBox::Discard) {
    FInspector->DropPending();
    return true;
  }
  FInspector->FocusEditor(refused->property);
  statusBar()->showMessage(refused->reason);
  return false;
}

bool DesignerWindow::SaveFile() {
  if (!FSession.HasDocument() || !SettleEdits() || !ConfirmOutOfDate()) return false;
  try {
    FSession.Save();
  } catch (const std::exception& e) {
    ShowError("Cannot save " + DocumentName() + ": " + QString::fromUtf8(e.what()));
    return false;
  }
  statusBar()->showMessage(DocumentName() + " saved");
  return true;
}

bool DesignerWindow::SaveFileAs() {
  if (!FSession.HasDocument() || !SettleEdits() || !ConfirmOutOfDate()) return false;
  const bool text = FSession.Encoding() == design::Encoding::Text;
  QString filter = text ? kTextFilter : kBinaryFilter;
  const QString path =
      QFileDialog::getSaveFileName(this, "Save as", DocumentName(), kTextFilter + ";;" + kBinaryFilter, &filter);
  if (path.isEmpty()) return false;
  try {
    FSession.SaveAs(QFile::encodeName(path).toStdString(),
                    filter == kTextFilter ? design::Encoding::Text : design::Encoding::Binary);
  } catch (const std::exception& e) {
    ShowError("Cannot save " + path + ": " + QString::fromUtf8(e.what()));
    return false;
  }
  FRecent.Add(FSession.Path());
  UpdateTitle();
  statusBar()->showMessage(path + " saved");
  return true;
}

bool DesignerWindow::MaybeSave(const QString& next) {
  if (!FSession.HasDocument()) return true;
  if (!SettleEdits()) return false;
  if (!FSession.IsModified()) return true;
  const QString name = QFileInfo(DocumentName()).fileName();
  const QMessageBox::StandardButton answer = FSavePrompt ? FSavePrompt(name) : AskSave(this, name, next);
  if (answer == QMessageBox::Save) return SaveFile();
  return answer == QMessageBox::Discard;
}

}  // namespace designer
