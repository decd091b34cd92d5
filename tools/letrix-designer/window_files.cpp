// Opening and saving from the window, and the question about unsaved changes.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

#include "designer_window.h"

namespace designer {
namespace {
const QString kTextFilter = "Text description (*.txt)";
const QString kBinaryFilter = "Binary description (*.bin)";
const QString kAnyFilter = "Window descriptions (*.txt *.bin);;All files (*)";

QMessageBox::StandardButton AskSave(QWidget* parent, const QString& fileName) {
  return QMessageBox::question(parent, "letrix-designer", "Save the changes to " + fileName + " before closing?",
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
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, "Open a description", QString(), kAnyFilter);
  if (!path.isEmpty()) OpenFile(path);
}

void DesignerWindow::NewFile() {
  if (!MaybeSave()) return;
  FSession.New();
  UpdateTitle();
  ScrollToForm();
  statusBar()->showMessage("A new window; Save gives it a file");
}

void DesignerWindow::CloseFile() {
  if (!MaybeSave()) return;
  FSession.Close();
  UpdateTitle();
  statusBar()->showMessage("Open a window description (File > Open).");
}

void DesignerWindow::RevertFile() {
  if (!FSession.HasDocument() || FSession.Path().empty()) return;
  if (FSession.IsModified()) {
    const QString question = "Give up the changes and read " + DocumentName() + " again?";
    const bool revert = FSavePrompt ? FSavePrompt(QFileInfo(DocumentName()).fileName()) == QMessageBox::Discard
                                    : QMessageBox::question(this, "letrix-designer", question) == QMessageBox::Yes;
    if (!revert) return;
  }
  const std::string path = FSession.Path();
  if (OpenFile(path)) statusBar()->showMessage(DocumentName() + " read again as saved");
}

bool DesignerWindow::SaveFile() {
  if (!FSession.HasDocument()) return false;
  if (FSession.Path().empty()) return SaveFileAs();
  if (!ConfirmOutOfDate()) return false;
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
  if (!FSession.HasDocument() || !ConfirmOutOfDate()) return false;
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

bool DesignerWindow::MaybeSave() {
  if (!FSession.HasDocument() || !FSession.IsModified()) return true;
  const QString name = QFileInfo(DocumentName()).fileName();
  const QMessageBox::StandardButton answer = FSavePrompt ? FSavePrompt(name) : AskSave(this, name);
  if (answer == QMessageBox::Save) return SaveFile();
  return answer == QMessageBox::Discard;
}

}  // namespace designer
