// Opening and saving from the window, and the question about unsaved changes.
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

#include "designer_window.h"

namespace designer {
namespace {
const QString kTextFilter = "Description texte (*.txt)";
const QString kBinaryFilter = "Description binaire (*.bin)";
const QString kAnyFilter = "Descriptions de fenêtre (*.txt *.bin);;Tous les fichiers (*)";

QMessageBox::StandardButton AskSave(QWidget* parent, const QString& fileName) {
  QMessageBox box(QMessageBox::Question, "letrix-designer",
                  "Enregistrer les modifications de " + fileName + " avant de fermer ?",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  box.button(QMessageBox::Save)->setText("&Enregistrer");
  box.button(QMessageBox::Discard)->setText("&Ne pas enregistrer");
  box.button(QMessageBox::Cancel)->setText("&Annuler");
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

bool DesignerWindow::OpenFile(const QString& path) {
  try {
    FSession.Open(path.toStdString());
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  UpdateTitle();
  statusBar()->showMessage(path + " ouvert");
  return true;
}

void DesignerWindow::AskOpen() {
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, "Ouvrir une description", QString(), kAnyFilter);
  if (!path.isEmpty()) OpenFile(path);
}

bool DesignerWindow::SaveFile() {
  if (!FSession.HasDocument()) return false;
  try {
    FSession.Save();
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  statusBar()->showMessage(QString::fromStdString(FSession.Path()) + " enregistré");
  return true;
}

bool DesignerWindow::SaveFileAs() {
  if (!FSession.HasDocument()) return false;
  const bool text = FSession.Encoding() == design::Encoding::Text;
  QString filter = text ? kTextFilter : kBinaryFilter;
  const QString path = QFileDialog::getSaveFileName(this, "Enregistrer sous", QString::fromStdString(FSession.Path()),
                                                    kTextFilter + ";;" + kBinaryFilter, &filter);
  if (path.isEmpty()) return false;
  try {
    FSession.SaveAs(path.toStdString(), filter == kTextFilter ? design::Encoding::Text : design::Encoding::Binary);
  } catch (const std::exception& e) {
    ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  UpdateTitle();
  statusBar()->showMessage(path + " enregistré");
  return true;
}

bool DesignerWindow::MaybeSave() {
  if (!FSession.HasDocument() || !FSession.IsModified()) return true;
  const QString name = QFileInfo(QString::fromStdString(FSession.Path())).fileName();
  const QMessageBox::StandardButton answer = FSavePrompt ? FSavePrompt(name) : AskSave(this, name);
  if (answer == QMessageBox::Save) return SaveFile();
  return answer == QMessageBox::Discard;
}

}  // namespace designer
