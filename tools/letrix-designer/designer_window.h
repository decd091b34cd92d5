#pragma once
// The designer's main window: the window being designed in the middle, its
// components on the left, the inspector on the right, the faces in use
// below; menus for files, undo and adding or removing pictures.
#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include "arrangement.h"
#include "component_list.h"
#include "controls/control.h"
#include "core/win1252.h"
#include "design_session.h"
#include "design_surface.h"
#include "font_panel.h"
#include "forms/form.h"
#include "property_inspector.h"
#include "recent_files.h"

namespace designer {

class DesignerWindow : public QMainWindow {
 public:
  explicit DesignerWindow(QWidget* parent = nullptr);

  // Errors go to a box of their own and the status bar; false on failure.
  // The path's bytes as the system has them: a name need not be UTF-8.
  bool OpenFile(const std::string& path);
  bool OpenFile(const QString& path);
  bool SaveFile();
  bool SaveFileAs();
  // Asks whether to save unsaved changes; false when the user cancels or
  // the save fails.
  bool MaybeSave();

  // What MaybeSave asks; replaced by tests. The default shows a modal box.
  using SavePrompt = std::function<QMessageBox::StandardButton(const QString& fileName)>;
  void SetSavePrompt(SavePrompt prompt) { FSavePrompt = std::move(prompt); }
  // What saving asks when pictures are out of date: true to save anyway.
  using OutOfDatePrompt = std::function<bool(const QString& question)>;
  void SetOutOfDatePrompt(OutOfDatePrompt prompt) { FOutOfDatePrompt = std::move(prompt); }

  DesignSession& Session() { return FSession; }
  DesignSurface& Surface() { return *FSurface; }
  PropertyInspector& Inspector() { return *FInspector; }
  ComponentList& Components() { return *FComponents; }
  FontPanel& Fonts() { return *FFonts; }
  // The last run-time preview shown, if any.
  TForm* Preview() const { return FPreview.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A file dropped on the window is opened, once unsaved changes are dealt with.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildDocks();
  void ShowError(const QString& message);
  // The document's path for people, whatever its bytes.
  QString DocumentName() const;
  // Before saving: true when no picture is out of date, or the user saves
  // them as they are.
  bool ConfirmOutOfDate();
  void UpdateTitle();
  // Lining up the selected controls after the first selected.
  void BuildArrangeMenu(QMenu& menu);
  std::vector<TControl*> ArrangeableSelection() const;
  void Arrange(Arrangement how, const QString& what);
  // Scrolls the canvas to the window's top left corner, past what lies off it.
  void ScrollToForm();
  void AskOpen();
  void OpenRecent(const std::string& path);
  void ListRecent(QMenu& menu);
  void AddPicture();
  void RemoveSelected();
  // Through the clipboard, in the text form of a description.
  void CopySelected();
  void PasteClipboard(int offset);
  void EditTitre();

  DesignSession FSession;
  DesignSurface* FSurface;
  PropertyInspector* FInspector = nullptr;
  ComponentList* FComponents = nullptr;
  FontPanel* FFonts = nullptr;
  RecentFiles FRecent;
  std::unique_ptr<TForm> FPreview;
  SavePrompt FSavePrompt;
  OutOfDatePrompt FOutOfDatePrompt;
};

}  // namespace designer
