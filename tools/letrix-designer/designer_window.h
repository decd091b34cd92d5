#pragma once
// The designer's main window: the window being designed in the middle, its
// components on the left, the inspector on the right, the faces in use
// below; menus for files, undo and adding or removing pictures.
#include <functional>
#include <vector>

#include <QMainWindow>
#include <QMessageBox>

#include "component_list.h"
#include "core/win1252.h"
#include "design_session.h"
#include "design_surface.h"
#include "font_panel.h"
#include "property_inspector.h"

namespace designer {

class DesignerWindow : public QMainWindow {
 public:
  explicit DesignerWindow(QWidget* parent = nullptr);

  // Errors go to a box of their own and the status bar; false on failure.
  bool OpenFile(const QString& path);
  bool SaveFile();
  bool SaveFileAs();
  // Asks whether to save unsaved changes; false when the user cancels or
  // the save fails.
  bool MaybeSave();

  // What MaybeSave asks; replaced by tests. The default shows a modal box.
  using SavePrompt = std::function<QMessageBox::StandardButton(const QString& fileName)>;
  void SetSavePrompt(SavePrompt prompt) { FSavePrompt = std::move(prompt); }

  DesignSession& Session() { return FSession; }
  DesignSurface& Surface() { return *FSurface; }
  PropertyInspector& Inspector() { return *FInspector; }
  ComponentList& Components() { return *FComponents; }
  FontPanel& Fonts() { return *FFonts; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildDocks();
  void ShowError(const QString& message);
  void UpdateTitle();
  void AskOpen();
  void AddPicture();
  void RemoveSelected();
  void EditTitre();

  DesignSession FSession;
  DesignSurface* FSurface;
  PropertyInspector* FInspector = nullptr;
  ComponentList* FComponents = nullptr;
  FontPanel* FFonts = nullptr;
  SavePrompt FSavePrompt;
};

}  // namespace designer
