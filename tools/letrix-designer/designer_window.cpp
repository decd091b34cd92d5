/*
 * Assembles the designer's main window around one session, with the canvas in a scroll area, the
 * docks and the menus, and carries out the clipboard, line-up, recent-file and closing commands.
 * Menu actions read the selection from FSession and change the document through its calls; the
 * session and its undo history answer with signals that refresh the title, the status bar and the
 * enabled state of the actions. The build order matters: central widget, docks, menus, then the
 * saved layout, since the later steps use widgets made by the earlier ones. Opening a recent or
 * dropped file and closing the window ask MaybeSave first and go no further when it returns false.
 */
#include "designer_window.h"

#include "surface/arrangement.h"
#include "surface/component_palette.h"
#include "component_text.h"
#include "nesting.h"
#include <letrix/controls/control.h>
#include <letrix/controls/image.h>
#include "undo/document_state.h"
#include <letrix/version.h>
#include "surface/run_time_preview.h"
#include "surface/surface_grid.h"
#include "undo/undo_view.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>

namespace designer {
namespace {
// In bytes of the picture as held, before it becomes text: a picture of 32 MiB makes about 64 MiB
// of text. The test is "larger than", so exactly 32 MiB is still copied.
constexpr size_t kLargestCopy = size_t{32} << 20;
// SaveLayout writes under these two keys and RestoreLayout reads them. Under a changed key the old
// value is not found, and the window opens with its built-in layout.
const char* const kGeometryKey = "window/geometry";
const char* const kLayoutKey = "window/layout";
}  // namespace

// The surface is made without a parent because the scroll area adopts it below. FSurface keeps a
// reference to FSession, so the session has to live at least as long as the surface.
DesignerWindow::DesignerWindow(QWidget* parent)
    : QMainWindow(parent), FSurface(new DesignSurface(FSession)), FWatcher(new QFileSystemWatcher(this)) {
  connect(FWatcher, &QFileSystemWatcher::fileChanged, this, [this] { FileChangedOnDisk(); });
  auto* scroll = new QScrollArea(this);
  // The scroll area takes ownership of the surface. It is left non-resizable, so the surface keeps
  // its own size and scroll bars appear when that exceeds the view.
  scroll->setWidget(FSurface);
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setBackgroundRole(QPalette::Dark);
  // The canvas inside takes the focus; the frame around it has no use for it.
  scroll->setFocusPolicy(Qt::NoFocus);
  // Before BuildDocks, which sets a minimum size on the central widget; ScrollToForm also counts
  // on it being this QScrollArea.
  setCentralWidget(scroll);
  // Before BuildMenus: the edit actions are added to FComponents, and the View menu lists the
  // docks that exist by then.
  BuildDocks();
  BuildMenus();
  connect(&FSession, &DesignSession::Failed, this, [this](const QString& m) { statusBar()->showMessage(m); });
  connect(&FSession, &DesignSession::Said, this, [this](const QString& m) { statusBar()->showMessage(m); });
  // Saving, or undoing back to the saved state, changes the modified mark without a new document,
  // so the title follows the history as well.
  connect(&FSession.History(), &UndoHistory::CleanChanged, this, [this] { UpdateTitle(); });
  connect(FSurface, &DesignSurface::EditRequested, this, [this] { EditTitre(); });
  statusBar()->showMessage("Open a window description (File > Open).");
  UpdateTitle();
  setAcceptDrops(true);
  // Within the screen it opens on, however dense.
  resize(QSize(1100, 720).boundedTo(screen()->availableGeometry().size()));
  // In reading order: the list, the canvas, the filter, the inspector.
  setTabOrder(FComponents, FSurface);
  // Found by the object name that BuildDocks gives the line edit; the two strings have to stay the
  // same.
  setTabOrder(FSurface, findChild<QLineEdit*>("PropertyFilter"));
  setTabOrder(findChild<QLineEdit*>("PropertyFilter"), FInspector);
  // After the docks exist, because restoreState matches them by object name and can place only
  // those already there.
  RestoreLayout();
  // Too large for its screen (a small or a dense one): maximised, the window
  // manager fits it, frame included.
  const QSize available = screen()->availableGeometry().size();
  // The sizes compared leave out the window frame, hence "or equal": 1100 by 720 on a screen that
  // offers 1280 by 720 is maximised, since 720 >= 720 leaves no room for the title bar.
  if (width() >= available.width() || height() >= available.height())
    setWindowState(windowState() | Qt::WindowMaximized);
}

// On a first run neither key exists, so both restore calls get an empty array and change nothing;
// the sizes set by the constructor and BuildDocks then stand.
void DesignerWindow::RestoreLayout() {
  QSettings settings = DesignerSettings();
  // Shrunk to the screen if it was larger than this one.
  restoreGeometry(settings.value(kGeometryKey).toByteArray());
  // After the geometry, so that the docks are laid out in a window that already has its restored
  // size.
  restoreState(settings.value(kLayoutKey).toByteArray());
}

// Called from closeEvent once the close is agreed, so a cancelled close leaves the stored layout
// as it was.
void DesignerWindow::SaveLayout() const {
  QSettings settings = DesignerSettings();
  settings.setValue(kGeometryKey, saveGeometry());
  settings.setValue(kLayoutKey, saveState());
}

// Creates the panels and puts them in docks. FComponents and FInspector are set here and used
// afterwards by the constructor's tab order and by BuildEditMenu.
void DesignerWindow::BuildDocks() {
  // A title with its key in the View menu, where each dock is shown or hidden.
  const auto dock = [this](const QString& keyed, QWidget* content, Qt::DockWidgetArea area) {
    // The title without its ampersand is also the object name: "Pa&lette" becomes "Palette". Saved
    // layouts refer to docks by that name, so it has to be unique, and rewording a title makes its
    // dock lose its stored place.
    const QString title = QString(keyed).remove('&');
    auto* widget = new QDockWidget(title, this);
    widget->toggleViewAction()->setText(keyed);
    widget->setObjectName(title);
    widget->setWidget(content);
    addDockWidget(area, widget);
    return widget;
  };
  FComponents = new ComponentList(FSession);
  FInspector = new PropertyInspector(FSession);
  FFonts = new FontPanel(FSession);
  // A permanent widget sits at the right of the status bar, where the passing messages of
  // showMessage do not cover it.
  statusBar()->addPermanentWidget(FFonts->Warning());
  dock("&Components", FComponents, Qt::LeftDockWidgetArea);
  dock("Pa&lette", new ComponentPalette(*FSurface), Qt::LeftDockWidgetArea);
  auto* properties = new QWidget;
  auto* layout = new QVBoxLayout(properties);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* filter = new QLineEdit;
  // The constructor looks the filter up by this name to set the tab order, as no member keeps it.
  filter->setObjectName("PropertyFilter");
  filter->setPlaceholderText("Filter the properties");
  filter->setAccessibleName("Filter the properties");
  filter->setClearButtonEnabled(true);
  connect(filter, &QLineEdit::textChanged, FInspector, &PropertyInspector::SetFilter);
  layout->addWidget(filter);
  layout->addWidget(FInspector);
  // Wide enough for a name and a value, narrow enough for a 640-pixel-wide
  // screen (1280 pixels at twice the density).
  QDockWidget* inspector = dock("P&roperties", properties, Qt::RightDockWidgetArea);
  inspector->setMinimumWidth(220);
  QDockWidget* faces = dock("&Faces of the pictures", FFonts, Qt::BottomDockWidgetArea);
  tabifyDockWidget(faces, dock("&History", new UndoView(FSession.History()), Qt::BottomDockWidgetArea));
  // Tabifying puts the history on top of the faces; this brings the faces back to the front.
  faces->raise();
  // The window being designed comes first when the main window is small.
  centralWidget()->setMinimumSize(160, 120);
  // Starting sizes only: RestoreLayout runs later and replaces them when a layout was saved.
  resizeDocks({faces}, {140}, Qt::Vertical);
  resizeDocks({inspector}, {360}, Qt::Horizontal);
}

void DesignerWindow::BuildMenus() {
  BuildFileMenu(*menuBar()->addMenu("&File"));
  BuildEditMenu(*menuBar()->addMenu("&Edit"));
  BuildViewMenu(*menuBar()->addMenu("&View"));
  BuildHelpMenu(*menuBar()->addMenu("&Help"));
}

void DesignerWindow::BuildFileMenu(QMenu& file) {
  file.addAction("&New", QKeySequence::New, this, [this] { NewFile(); });
  file.addAction("&Open…", QKeySequence::Open, this, [this] { AskOpen(); });
  QMenu* recent = file.addMenu("Open &recent");
  // Filled each time it is about to open, so it needs no update when the list of recent files
  // changes.
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { ListRecent(*recent); });
  file.addAction("&Save", QKeySequence::Save, this, [this] { SaveFile(); });
  file.addAction("Save &as…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, [this] { SaveFileAs(); });
  file.addAction("Re&vert", this, [this] { RevertFile(); });
  file.addAction("&Close", QKeySequence::Close, this, [this] { CloseFile(); });
  file.addSeparator();
  // Goes through close() and so through closeEvent, which can still refuse; quitting the
  // application directly would pass by the question about unsaved changes.
  file.addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });
}

// Adds an action that is enabled only while a document is open and something is selected. It
// belongs to the menu and also to the canvas and the component list, so its key works in both.
QAction* DesignerWindow::AddSelectionAction(QMenu& menu, const QString& text, const QKeySequence& keys,
                                            const std::function<void()>& run) {
  // Delete and the clipboard's keys belong to the line edits while one of
  // them has the focus.
  QAction* action = menu.addAction(text, keys, this, run);
  // With this context the key acts only when a widget holding the action has the focus itself,
  // which is why the action is added to both widgets below. Choosing it from the menu works
  // wherever the focus is.
  action->setShortcutContext(Qt::WidgetShortcut);
  FSurface->addAction(action);
  FComponents->addAction(action);
  const auto enable = [this, action] {
    action->setEnabled(FSession.HasDocument() && !FSession.SelectedComponents().empty());
  };
  // Both signals are needed because the test reads the document as well as the selection. The
  // action is the context object, so the connections end with it.
  connect(&FSession, &DesignSession::SelectionChanged, action, enable);
  connect(&FSession, &DesignSession::DocumentReplaced, action, enable);
  // The signals report changes only; this sets the state for the moment the menu is built.
  enable();
  return action;
}

void DesignerWindow::BuildEditMenu(QMenu& edit) {
  UndoHistory* history = &FSession.History();
  // What a field holds is applied first, as on leaving it, so that undoing
  // from the menu takes back the last step, that value's included.
  QAction* undo = edit.addAction("&Undo", QKeySequence::Undo, this, [this, history] {
    // When SettleEdits returns false the history is left alone.
    if (SettleEdits()) history->Undo();
  });
  QAction* redo = edit.addAction("&Redo", this, [this, history] {
    if (SettleEdits()) history->Redo();
  });
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The plain text is put back when there is no step to take, or the menu would go on naming the
  // last one.
  const auto showSteps = [history, undo, redo] {
    undo->setEnabled(history->CanUndo());
    undo->setText(history->CanUndo() ? "&Undo " + history->UndoText() : "&Undo");
    redo->setEnabled(history->CanRedo());
    redo->setText(history->CanRedo() ? "&Redo " + history->RedoText() : "&Redo");
  };
  connect(history, &UndoHistory::Changed, undo, showSteps);
  showSteps();
  edit.addSeparator();
  AddSelectionAction(edit, "Cu&t", QKeySequence::Cut, [this] {
    // Removes only what really reached the clipboard: if CopySelected refuses, for instance
    // because a picture is too large, the components stay.
    if (CopySelected()) FSession.Remove(FSession.SelectedComponents());
  });
  AddSelectionAction(edit, "&Copy", QKeySequence::Copy, [this] { CopySelected(); });
  // Not made by AddSelectionAction, since pasting needs no selection; the shortcut context and the
  // two widgets are set by hand to match.
  QAction* paste = edit.addAction("&Paste", QKeySequence::Paste, this, [this] { PasteClipboard(); });
  paste->setShortcutContext(Qt::WidgetShortcut);
  FSurface->addAction(paste);
  FComponents->addAction(paste);
  AddSelectionAction(edit, "&Duplicate", QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
    // Goes by way of the clipboard, so it replaces what was there. CopySelected resets FPastes to
    // 0, and the duplicate therefore lands one grid step from its original.
    if (CopySelected()) PasteClipboard();
  });
  AddSelectionAction(edit, "Re&move", QKeySequence::Delete, [this] { RemoveSelected(); });
  QAction* all = edit.addAction("Select &all", QKeySequence::SelectAll, this, [this] {
    if (FSession.HasDocument()) FSession.SetSelection(FSession.Root()->Components());
  });
  all->setShortcutContext(Qt::WidgetShortcut);
  FSurface->addAction(all);
  FComponents->addAction(all);
  edit.addSeparator();
  FSurface->addAction(edit.addAction("Edit the titl&e", QKeySequence(Qt::Key_F2), this, [this] { EditTitre(); }));
  FSurface->addAction(
      edit.addAction("&Insert a picture", QKeySequence(Qt::Key_Insert), this, [this] { AddPicture(); }));
  AddSelectionAction(edit, "Bring to &front", QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
                     [this] { FSession.Restack(FSession.SelectedComponents(), true); });
  AddSelectionAction(edit, "Send to &back", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
                     [this] { FSession.Restack(FSession.SelectedComponents(), false); });
  BuildArrangeMenu(*edit.addMenu("&Line up"));
  // Starts unchecked, in agreement with FSnap, which starts false in the surface; the two are
  // linked only by the toggled signal.
  QAction* snap = edit.addAction("&Snap to the grid");
  snap->setCheckable(true);
  connect(snap, &QAction::toggled, FSurface, &DesignSurface::SetSnapToGrid);
  edit.addAction("Re&nder all", QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { FSession.RenderAll(); });
}

void DesignerWindow::BuildViewMenu(QMenu& view) {
  QAction* actual = view.addAction("&Actual pixels (100 %)");
  actual->setCheckable(true);
  // Set before the connection is made, so taking over the surface's state does not call
  // SetActualPixels.
  actual->setChecked(FSurface->ShowsActualPixels());
  connect(actual, &QAction::toggled, FSurface, &DesignSurface::SetActualPixels);
  view.addAction("Run-time &preview", QKeySequence(Qt::Key_F9), this, [this] {
    if (!FSession.HasDocument()) return;
    // A null result is read as a root that is not a window, and the status bar says so.
    FPreview = ShowPreview(*FSession.Root(), FSession.RootClassName());
    statusBar()->showMessage(FPreview ? "The window as the program shows it; its events do nothing here"
                                      : "Only a window can be previewed");
  });
  view.addSeparator();
  for (QDockWidget* dock : findChildren<QDockWidget*>()) view.addAction(dock->toggleViewAction());
}

void DesignerWindow::BuildHelpMenu(QMenu& help) {
  help.addAction("&About letrix-designer", this, [this] {
    QMessageBox::about(this, "About letrix-designer",
                       "letrix-designer " LETRIX_VERSION "\n\nDesigns window descriptions, binary or text.");
  });
}

// The groups depend on the order of the table: a separator goes before Tops and before
// SpreadAcross, which splits the entries into lining up sideways, lining up in height, and
// spreading. A new entry belongs inside its group.
void DesignerWindow::BuildArrangeMenu(QMenu& menu) {
  const struct {
    const char* text;
    Arrangement how;
  } entries[] = {
      {"&Left edges", Arrangement::Lefts},
      {"&Centres", Arrangement::Centres},
      {"&Right edges", Arrangement::Rights},
      {"&Top edges", Arrangement::Tops},
      {"&Middles", Arrangement::Middles},
      {"&Bottom edges", Arrangement::Bottoms},
      {"Spread &across", Arrangement::SpreadAcross},
      {"Spread &down", Arrangement::SpreadDown},
  };
  for (const auto& entry : entries) {
    if (entry.how == Arrangement::Tops || entry.how == Arrangement::SpreadAcross) menu.addSeparator();
    // Copies how and the text, because the table is local and gone by the time the action runs.
    QAction* action = menu.addAction(entry.text, this, [this, how = entry.how, text = QString(entry.text)] {
      Arrange(how, QString(text).remove('&'));
    });
    const auto enable = [this, action, how = entry.how] {
      // The same condition that Arrange checks, so an enabled entry is one that has enough
      // controls to work on.
      action->setEnabled(ArrangeableSelection().size() >= BoxesNeeded(how));
    };
    connect(&FSession, &DesignSession::SelectionChanged, action, enable);
    connect(&FSession, &DesignSession::DocumentReplaced, action, enable);
    enable();
  }
}

// The selected controls in selection order, without the root and without components that are not
// controls, as those have no box to line up. Empty when there is no document, which also keeps
// Root() from being asked for.
std::vector<TControl*> DesignerWindow::ArrangeableSelection() const {
  std::vector<TControl*> controls;
  if (!FSession.HasDocument()) return controls;
  for (TComponent* c : FSession.Selection())
    if (auto* control = dynamic_cast<TControl*>(c); control != nullptr && c != FSession.Root())
      controls.push_back(control);
  return controls;
}

// Boxes, places and controls run in parallel: places[i] is the new corner of controls[i], so
// Arranged has to return one point for each box, in the same order. Widths and heights go in for
// the calculation, but only positions are changed. Choosing "&Left edges" hands the moves over as
// "Line up: Left edges".
void DesignerWindow::Arrange(Arrangement how, const QString& what) {
  const std::vector<TControl*> controls = ArrangeableSelection();
  if (controls.size() < BoxesNeeded(how)) return;
  std::vector<Box> boxes;
  for (const TControl* c : controls) boxes.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
  const std::vector<QPoint> places = Arranged(boxes, how);
  std::vector<DesignSession::Placement> moves;
  for (size_t i = 0; i < controls.size(); ++i) moves.push_back({controls[i], places[i].x(), places[i].y()});
  // Passed in one call rather than control by control, so the whole line-up carries a single name.
  FSession.MoveAll("Line up: " + what, moves);
}

void DesignerWindow::UpdateTitle() {
  // The whole path, however the file was named when it was opened.
  const QString name = !FSession.HasDocument()   ? "no document"
                       : FSession.Path().empty() ? "untitled"
                                                 : QFileInfo(DocumentName()).absoluteFilePath();
  // Qt shows "[*]" as an asterisk while the window is marked modified and as nothing otherwise, so
  // the placeholder has to be in the title for the next line to show.
  setWindowTitle(name + "[*] — letrix-designer");
  setWindowModified(FSession.IsModified());
}

// Scrolls so that the form's top left corner is in view with kCanvasMargin to its left and above
// it. The surface is the scrolled widget, so its coordinates serve directly as scroll bar values;
// the bars clamp them, and nothing moves when the canvas fits.
void DesignerWindow::ScrollToForm() {
  auto* scroll = static_cast<QScrollArea*>(centralWidget());
  const QPoint corner = FSurface->ToWidget({-kCanvasMargin, -kCanvasMargin}).toPoint();
  scroll->horizontalScrollBar()->setValue(corner.x());
  scroll->verticalScrollBar()->setValue(corner.y());
}

// The path is kept as bytes in the file system's encoding, which need not be UTF-8, so it is
// decoded as a file name and not with fromStdString.
QString DesignerWindow::DocumentName() const { return QFile::decodeName(FSession.Path().c_str()); }

// open() returns at once and the caller goes on while the box is still showing. The box is
// therefore made on the heap and deletes itself when closed.
void DesignerWindow::ShowError(const QString& message) {
  statusBar()->showMessage(message);
  auto* box = new QMessageBox(QMessageBox::Warning, "letrix-designer", message, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Returns whether saving may go on. With nothing out of date it returns true without asking.
bool DesignerWindow::ConfirmOutOfDate() {
  const std::vector<std::string> stale = FSession.OutOfDate();
  if (stale.empty()) return true;
  QStringList names;
  for (const std::string& name : stale) names << QString::fromStdString(name);
  const bool one = names.size() == 1;
  const QString question =
      (one ? "The picture of " + names.front() +
                 " is out of date: its Titre is empty, so it shows what was rendered before and not its properties. "
                 "Save it as it is?"
           : "The pictures of " + names.join(", ") +
                 " are out of date: their Titre is empty, so they show what was rendered before and not their "
                 "properties. Save them as they are?");
  // FOutOfDatePrompt, when set, answers in place of the message box. In the box anything but Yes,
  // such as Escape, counts as a refusal.
  const bool save = FOutOfDatePrompt ? FOutOfDatePrompt(question)
                                     : QMessageBox::question(this, "letrix-designer", question) == QMessageBox::Yes;
  if (!save) statusBar()->showMessage("Not saved: pictures out of date (" + names.join(", ") + ")");
  return save;
}

void DesignerWindow::AddPicture() {
  // Null when nothing was placed; then there is neither a message nor a change of focus.
  if (TComponent* added = FSurface->PlaceAtPointer(TLetrix::StaticClass())) {
    statusBar()->showMessage(QString::fromStdString(added->Name() + " added"));
    EditTitre();
  }
}

void DesignerWindow::RemoveSelected() {
  if (FSession.HasDocument()) FSession.Remove(FSession.SelectedComponents());
}

// True only once the clipboard holds the text; Cut and Duplicate rely on that. Returning early
// leaves both the clipboard and FPastes untouched.
bool DesignerWindow::CopySelected() {
  if (!FSession.HasDocument()) return false;
  const std::vector<TComponent*> selection = FSession.SelectedComponents();
  if (selection.empty()) return false;
  QStringList names;
  // Only the outermost are named, since what is nested in them is copied along with them.
  for (const TComponent* c : Outermost(selection)) names << QString::fromStdString(c->Name());
  // Checks the nested components too, as a large picture may sit inside a selected container. One
  // picture over the limit refuses the whole copy.
  for (const TComponent* c : WithNested(*FSession.Root(), selection)) {
    // As text a picture takes twice its bytes, and the clipboard four times that.
    const auto* image = dynamic_cast<const TImage*>(c);
    // Empty() is tested before Graphic() is dereferenced.
    if (image != nullptr && !image->Picture()->Empty() && HeldBytes(*image->Picture()->Graphic()) > kLargestCopy) {
      ShowError(QString::fromStdString(c->Name()) + " is not copied: its picture is larger than " +
                QString::number(kLargestCopy >> 20) + " MiB, too large for the clipboard as text");
      return false;
    }
  }
  // The text form is Windows-1252 bytes; the clipboard carries Unicode.
  QGuiApplication::clipboard()->setText(QString::fromStdString(Win1252ToUtf8(ComponentsText(selection))));
  // A new copy starts the steps afresh: the next paste beside the original is one grid step away.
  FPastes = 0;
  statusBar()->showMessage(names.join(", ") + " copied in the text form");
  return true;
}

// Turns the clipboard back into Windows-1252 bytes, the reverse of CopySelected, and pastes it
// with an offset when an original is still in the document. After a cut the names are gone from
// the document, so the components return to where they were.
void DesignerWindow::PasteClipboard() {
  const std::string text = Utf8ToWin1252(QGuiApplication::clipboard()->text().toStdString());
  // Beside the original while it is still there, each paste a step further.
  const std::vector<std::string> parts = SplitObjects(text);
  // One pasted name found in the document is enough to shift the whole paste; a part without a
  // name does not count.
  const bool originalThere = FSession.HasDocument() && std::any_of(parts.begin(), parts.end(), [this](auto& part) {
                               const std::string name = ObjectName(part);
                               return !name.empty() && FSession.Root()->FindComponent(name) != nullptr;
                             });
  // With FPastes at 0, 1 and 2, the offset is one, two and three grid steps, so repeated pastes do
  // not cover each other.
  const int offset = originalThere ? kGridStep * (FPastes + 1) : 0;
  // A failed paste is not counted, so the next one is not pushed a step further.
  if (FSession.Paste(text, offset, offset) == nullptr) return;
  if (originalThere) ++FPastes;
  QStringList names;
  bool outOfDate = false;
  // The message takes the selection after Paste as what was pasted.
  for (const TComponent* c : FSession.SelectedComponents()) {
    names << QString::fromStdString(c->Name());
    outOfDate = outOfDate || PictureOutOfDate(*c);
  }
  const QString stale = names.size() == 1 ? "its picture is" : "a picture is";
  statusBar()->showMessage(names.join(", ") + (outOfDate ? " pasted; " + stale +
                                                               " out of date: an empty Titre renders nothing, so it "
                                                               "shows the picture pasted with it"
                                                         : QString(" pasted")));
}

// A component without a Titre, for which FocusEditor returns false, gets its Name edited instead.
void DesignerWindow::EditTitre() {
  if (!FInspector->FocusEditor("Titre")) FInspector->FocusEditor("Name");
}

// Rebuilds the menu from nothing; clear() also deletes the actions of the time before.
void DesignerWindow::ListRecent(QMenu& menu) {
  menu.clear();
  int number = 0;
  for (const std::string& path : FRecent.Paths()) {
    // Numbered for the keyboard; an ampersand in a name is shown as one.
    const QString shown = QFile::decodeName(path.c_str()).replace('&', "&&");
    // Only 1 to 9 get a keyboard mnemonic, because "&10" would claim the key 1 again. The third
    // path, /tmp/a&b, is listed as "&3 /tmp/a&&b".
    const QString key = ++number < 10 ? "&" + QString::number(number) : QString::number(number);
    // Keeps the path's own bytes for opening; the text shown is decoded and has its ampersands
    // doubled, so it may not name the file.
    menu.addAction(key + " " + shown, this, [this, path] { OpenRecent(path); });
  }
  // Tested before the separator is added, while the menu holds nothing but paths.
  if (menu.isEmpty()) {
    menu.addAction("No file yet")->setEnabled(false);
    return;
  }
  menu.addSeparator();
  menu.addAction("&Clear the list", this, [this] { FRecent.Clear(); });
}

void DesignerWindow::OpenRecent(const std::string& path) {
  if (MaybeSave("opening another file")) OpenFile(path);
}

namespace {
// The one local file that a drag carries, or an empty path.
QString DraggedFile(const QMimeData* data) {
  // The size is tested before front(), which an empty list does not have. Several files, or an
  // address that is not a local file, give an empty path and so no drop.
  if (data == nullptr || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
  return data->urls().front().toLocalFile();
}
}  // namespace

void DesignerWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Leaving the event unaccepted tells the source that it cannot drop here.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DesignerWindow::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  if (MaybeSave("opening another file")) OpenFile(path);
}

// Reached by Quit and by the window's own close button alike. A refusal keeps the window open and
// skips SaveLayout.
void DesignerWindow::closeEvent(QCloseEvent* event) {
  if (!MaybeSave()) return event->ignore();
  SaveLayout();
  event->accept();
}

}  // namespace designer
