#pragma once
// The designer's main window: the window being designed in the middle, its
// components on the left, the inspector on the right, the faces in use
// below; menus for files, undo and adding or removing pictures.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include "arrangement.h"
#include "component_list.h"
#include <letrix/controls/control.h>
#include <letrix/core/win1252.h>
#include "design_session.h"
#include "design_surface.h"
#include "font_panel.h"
#include <letrix/forms/form.h>
#include "property_inspector.h"
#include "recent_files.h"
#include "save_as_form.h"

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
  // Asks whether to save unsaved changes before what comes next ("closing",
  // "opening another file"); false when the user cancels or the save fails.
  bool MaybeSave(const QString& next = "closing");

  // What MaybeSave asks; replaced by tests. The default shows a modal box.
  using SavePrompt = std::function<QMessageBox::StandardButton(const QString& fileName)>;
  void SetSavePrompt(SavePrompt prompt) { FSavePrompt = std::move(prompt); }
  // What saving asks when pictures are out of date: true to save anyway.
  using OutOfDatePrompt = std::function<bool(const QString& question)>;
  void SetOutOfDatePrompt(OutOfDatePrompt prompt) { FOutOfDatePrompt = std::move(prompt); }

  // What leaving asks when a field holds a value its property refused:
  // QMessageBox::Discard drops it and goes on, anything else goes back to it.
  using RefusedPrompt = std::function<QMessageBox::StandardButton(const QString& question)>;
  void SetRefusedPrompt(RefusedPrompt prompt) { FRefusedPrompt = std::move(prompt); }

  // What saving asks when another program changed the file since it was
  // opened or saved here; the default shows a modal box.
  enum class OutsideChange { Reload, SaveAnyway, SaveAs, Cancel };
  using OutsideChangePrompt = std::function<OutsideChange(const QString& question)>;
  void SetOutsideChangePrompt(OutsideChangePrompt prompt) { FOutsideChangePrompt = std::move(prompt); }

  // The file dialog of Save as, given the name suggested and the filter
  // picked, which it may change; replaced by tests.
  using SaveAsDialog = std::function<QString(const QString& suggested, QString& filter)>;
  void SetSaveAsDialog(SaveAsDialog dialog) { FSaveAsDialog = std::move(dialog); }
  // What Save as asks about a name: for a name contradicting the filter, Yes
  // saves in the form the name says, No in the filter's; for a file it would
  // replace unasked, Yes replaces it. Cancel saves nothing.
  using FormPrompt = std::function<QMessageBox::StandardButton(const QString& question)>;
  void SetFormPrompt(FormPrompt prompt) { FFormPrompt = std::move(prompt); }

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
  void BuildFileMenu(QMenu& menu);
  void BuildEditMenu(QMenu& menu);
  void BuildViewMenu(QMenu& menu);
  void BuildHelpMenu(QMenu& menu);
  // An action on the selected components, on the canvas and the list,
  // enabled while some are selected.
  QAction* AddSelectionAction(QMenu& menu, const QString& text, const QKeySequence& keys,
                              const std::function<void()>& run);
  void BuildDocks();
  // The window's size and docks as the user left them, in the settings.
  void RestoreLayout();
  void SaveLayout() const;
  void ShowError(const QString& message);
  // The document's path for people, whatever its bytes.
  QString DocumentName() const;
  // Before saving or leaving the document: applies the values typed in the
  // inspector; true when all were taken or the user drops a refused one.
  bool SettleEdits();
  // Before saving: true when no picture is out of date, or the user saves
  // them as they are.
  bool ConfirmOutOfDate();
  void UpdateTitle();
  // Watches the document's file, to say at once when another program changes it.
  void WatchFile();
  void FileChangedOnDisk();
  OutsideChange AskOutsideChange();
  // The form a name typed in Save as is written in, once asked about; none
  // when the user cancels.
  std::optional<SaveAsForm> ChooseForm(const QString& typed, design::Encoding filter);
  // Lining up the selected controls after the first selected.
  void BuildArrangeMenu(QMenu& menu);
  std::vector<TControl*> ArrangeableSelection() const;
  void Arrange(Arrangement how, const QString& what);
  // Scrolls the canvas to the window's top left corner, past what lies off it.
  void ScrollToForm();
  void AskOpen();
  // An empty window, unnamed until saved.
  void NewFile();
  // The file as saved, once unsaved changes are dealt with.
  void RevertFile();
  void CloseFile();
  void OpenRecent(const std::string& path);
  void ListRecent(QMenu& menu);
  void AddPicture();
  void RemoveSelected();
  // Through the clipboard, in the text form of a description; false when
  // nothing was copied.
  bool CopySelected();
  void PasteClipboard();
  void EditTitre();

  DesignSession FSession;
  DesignSurface* FSurface;
  PropertyInspector* FInspector = nullptr;
  ComponentList* FComponents = nullptr;
  FontPanel* FFonts = nullptr;
  RecentFiles FRecent;
  std::unique_ptr<TForm> FPreview;
  int FPastes = 0;  // since the last copy, each one step further from the original
  SavePrompt FSavePrompt;
  OutOfDatePrompt FOutOfDatePrompt;
  RefusedPrompt FRefusedPrompt;
  OutsideChangePrompt FOutsideChangePrompt;
  SaveAsDialog FSaveAsDialog;
  FormPrompt FFormPrompt;
  QFileSystemWatcher* FWatcher;
  bool FToldOfChange = false;  // since the file was last opened or saved
};

}  // namespace designer
