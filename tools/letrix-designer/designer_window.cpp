/*
 * Puts the component list, the property inspector and the font panel around the design surface and
 * binds the menus to one session that they all share. Commands call the session or a view, and the
 * signals of the session and its undo history come back to set the status bar, the title and which
 * actions are enabled. The docks must be built before the menus, which add their actions to the
 * component list as well as to the surface. Opening a recent or dropped file and closing the
 * window first ask MaybeSave, and go no further when it returns false.
 */
#include "designer_window.h"

#include "arrangement.h"
#include "component_text.h"
#include "controls/control.h"
#include "controls/image.h"
#include "document_state.h"
#include "run_time_preview.h"
#include "surface_grid.h"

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
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>

namespace designer {
namespace {
// 32 MiB, in bytes: a picture of exactly this size is still copied, and takes about 64 MiB as
// text.
constexpr size_t kLargestCopy = size_t{32} << 20;
}  // namespace

DesignerWindow::DesignerWindow(QWidget* parent) : QMainWindow(parent), FSurface(new DesignSurface(FSession)) {
  auto* scroll = new QScrollArea(this);
  // The scroll area takes ownership of the surface, which was made without a parent.
  scroll->setWidget(FSurface);
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setBackgroundRole(QPalette::Dark);
  setCentralWidget(scroll);
  // The order matters: BuildDocks sets the central widget's minimum size, so that widget must be
  // in place, and BuildMenus adds actions to FComponents, which BuildDocks makes.
  BuildDocks();
  BuildMenus();
  connect(&FSession, &DesignSession::Failed, this, [this](const QString& m) { statusBar()->showMessage(m); });
  connect(&FSession, &DesignSession::Said, this, [this](const QString& m) { statusBar()->showMessage(m); });
  // Fires when the history passes into or out of its clean state, which is what IsModified and so
  // the title's mark depend on.
  connect(&FSession.History(), &UndoHistory::CleanChanged, this, [this] { UpdateTitle(); });
  connect(FSurface, &DesignSurface::EditRequested, this, [this] { EditTitre(); });
  statusBar()->showMessage("Open a window description (File > Open).");
  UpdateTitle();
  setAcceptDrops(true);
  resize(1100, 720);
}

void DesignerWindow::BuildDocks() {
  const auto dock = [this](const QString& title, QWidget* content, Qt::DockWidgetArea area) {
    auto* widget = new QDockWidget(title, this);
    // QMainWindow tells its docks apart by object name when their layout is saved or restored, so
    // these names should be unique.
    widget->setObjectName(title);
    widget->setWidget(content);
    addDockWidget(area, widget);
    return widget;
  };
  FComponents = new ComponentList(FSession);
  FInspector = new PropertyInspector(FSession);
  FFonts = new FontPanel(FSession);
  // A permanent widget is not covered by showMessage, so the font warning stays visible beside the
  // passing messages.
  statusBar()->addPermanentWidget(FFonts->Warning());
  dock("Components", FComponents, Qt::LeftDockWidgetArea);
  // A dock holds one widget, so this one stacks the filter above the inspector.
  auto* properties = new QWidget;
  auto* layout = new QVBoxLayout(properties);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* filter = new QLineEdit;
  filter->setObjectName("PropertyFilter");
  filter->setPlaceholderText("Filter the properties");
  filter->setClearButtonEnabled(true);
  connect(filter, &QLineEdit::textChanged, FInspector, &PropertyInspector::SetFilter);
  layout->addWidget(filter);
  layout->addWidget(FInspector);
  dock("Properties", properties, Qt::RightDockWidgetArea)->setMinimumWidth(360);
  QDockWidget* faces = dock("Faces of the pictures", FFonts, Qt::BottomDockWidgetArea);
  // The window being designed comes first when the main window is small.
  centralWidget()->setMinimumSize(240, 180);
  resizeDocks({faces}, {140}, Qt::Vertical);
}

void DesignerWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Open…", QKeySequence::Open, this, [this] { AskOpen(); });
  QMenu* recent = file->addMenu("Open &recent");
  // Filled each time the submenu is about to open, so it needs no update when the list of recent
  // files changes.
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { ListRecent(*recent); });
  file->addAction("&Save", QKeySequence::Save, this, [this] { SaveFile(); });
  file->addAction("Save &as…", QKeySequence::SaveAs, this, [this] { SaveFileAs(); });
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });

  QMenu* edit = menuBar()->addMenu("&Edit");
  UndoHistory* history = &FSession.History();
  // Undo and redo go straight to the history, not through a method of this window; the views learn
  // of the result from the session's signals.
  QAction* undo = edit->addAction("Undo", QKeySequence::Undo, history, &UndoHistory::Undo);
  QAction* redo = edit->addAction("Redo", history, &UndoHistory::Redo);
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Captures the pointers by value, since it is called long after BuildMenus has returned.
  const auto showSteps = [history, undo, redo] {
    undo->setEnabled(history->CanUndo());
    undo->setText(history->CanUndo() ? "Undo " + history->UndoText() : "Undo");
    redo->setEnabled(history->CanRedo());
    redo->setText(history->CanRedo() ? "Redo " + history->RedoText() : "Redo");
  };
  connect(history, &UndoHistory::Changed, undo, showSteps);
  // Run once by hand, because Changed comes only with a later change and both actions would start
  // out enabled.
  showSteps();
  edit->addSeparator();
  // The surface shows its own actions as its context menu, so adding the menu's action there puts
  // it in both places with one state.
  FSurface->addAction(edit->addAction("Edit the &title", QKeySequence(Qt::Key_F2), this, [this] { EditTitre(); }));
  edit->addAction("Add a &picture", QKeySequence(Qt::Key_Insert), this, [this] { AddPicture(); });
  // Delete and the clipboard's keys belong to the line edits while one of
  // them has the focus.
  const auto onSelection = [this, edit](const QString& text, const QKeySequence& keys, auto run) {
    QAction* action = edit->addAction(text, keys, this, run);
    // With this context the keys work only while a widget that holds the action has the focus,
    // here the surface or the component list. With the default context Delete in the property
    // filter could reach the selected component.
    action->setShortcutContext(Qt::WidgetShortcut);
    FSurface->addAction(action);
    FComponents->addAction(action);
    const auto enable = [this, action] {
      // The root cannot be removed or copied, and Selected() gives the root when nothing else is
      // selected, so that case disables the action too.
      action->setEnabled(FSession.HasDocument() && FSession.Selected() != FSession.Root());
    };
    connect(&FSession, &DesignSession::SelectionChanged, action, enable);
    // A replaced document has new components and perhaps another root, so the comparison is made
    // again even if no selection signal comes.
    connect(&FSession, &DesignSession::DocumentReplaced, action, enable);
    enable();
    return action;
  };
  onSelection("&Remove", QKeySequence::Delete, [this] { RemoveSelected(); });
  onSelection("&Copy", QKeySequence::Copy, [this] { CopySelected(); });
  onSelection("&Duplicate", QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
    CopySelected();
    PasteClipboard(kGridStep);
  });
  // Not made by onSelection, since pasting needs no selected component: the action stays enabled,
  // but its keys are limited to the same two widgets.
  QAction* paste = edit->addAction("&Paste", QKeySequence::Paste, this, [this] { PasteClipboard(0); });
  paste->setShortcutContext(Qt::WidgetShortcut);
  FSurface->addAction(paste);
  FComponents->addAction(paste);
  BuildArrangeMenu(*edit->addMenu("&Line up"));
  QAction* snap = edit->addAction("&Snap to the grid");
  snap->setCheckable(true);
  // The action starts unchecked and the surface starts without snapping, so the two agree without
  // being set here.
  connect(snap, &QAction::toggled, FSurface, &DesignSurface::SetSnapToGrid);
  edit->addSeparator();
  QMenu* view = menuBar()->addMenu("&View");
  QAction* actual = view->addAction("&Actual pixels (100 %)");
  actual->setCheckable(true);
  // Set before the connection is made, so that taking over the surface's state does not call
  // SetActualPixels and lay the canvas out again.
  actual->setChecked(FSurface->ShowsActualPixels());
  connect(actual, &QAction::toggled, FSurface, &DesignSurface::SetActualPixels);
  view->addAction("Run-time &preview", QKeySequence(Qt::Key_F9), this, [this] {
    if (!FSession.HasDocument()) return;
    FPreview = ShowPreview(*FSession.Root(), FSession.RootClassName());
    statusBar()->showMessage(FPreview ? "The window as the program shows it; its events do nothing here"
                                      : "Only a window can be previewed");
  });
  edit->addAction("Render a&ll", QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { FSession.RenderAll(); });
}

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
    // Splits the menu into three groups: lining up sideways, lining up in height, and spreading.
    if (entry.how == Arrangement::Tops || entry.how == Arrangement::SpreadAcross) menu.addSeparator();
    // The entry's values are copied into the lambda, as the table is gone when the action runs.
    // The text loses its mnemonic mark, so "&Left edges" gives the step "Line up: Left edges".
    QAction* action = menu.addAction(entry.text, this, [this, how = entry.how, text = QString(entry.text)] {
      Arrange(how, QString(text).remove('&'));
    });
    const auto enable = [this, action, how = entry.how] {
      // How many controls are needed depends on the arrangement, so each action is enabled on its
      // own count.
      action->setEnabled(ArrangeableSelection().size() >= BoxesNeeded(how));
    };
    connect(&FSession, &DesignSession::SelectionChanged, action, enable);
    connect(&FSession, &DesignSession::DocumentReplaced, action, enable);
    enable();
  }
}

std::vector<TControl*> DesignerWindow::ArrangeableSelection() const {
  std::vector<TControl*> controls;
  if (!FSession.HasDocument()) return controls;
  // Keeps the order of Selection(), which starts with the component that the others follow.
  // Components that are not controls have no box to line up, and the root is the window that holds
  // the others.
  for (TComponent* c : FSession.Selection())
    if (auto* control = dynamic_cast<TControl*>(c); control != nullptr && c != FSession.Root())
      controls.push_back(control);
  return controls;
}

void DesignerWindow::Arrange(Arrangement how, const QString& what) {
  const std::vector<TControl*> controls = ArrangeableSelection();
  if (controls.size() < BoxesNeeded(how)) return;
  std::vector<Box> boxes;
  for (const TControl* c : controls) boxes.push_back({c->Left(), c->Top(), c->Width(), c->Height()});
  // Gives one place per box in the order of the boxes, which the loop below relies on when it
  // pairs places[i] with controls[i]. Only the places change, the sizes do not.
  const std::vector<QPoint> places = Arranged(boxes, how);
  std::vector<DesignSession::Placement> moves;
  for (size_t i = 0; i < controls.size(); ++i) moves.push_back({controls[i], places[i].x(), places[i].y()});
  // One call for all the controls, so that a single undo puts them all back.
  FSession.MoveAll("Line up: " + what, moves);
}

void DesignerWindow::UpdateTitle() {
  // The whole path, however the file was named when it was opened.
  const QString name = FSession.HasDocument() ? QFileInfo(DocumentName()).absoluteFilePath() : "no document";
  // Qt replaces "[*]" with its mark for unsaved changes while setWindowModified is on, and shows
  // nothing there otherwise.
  setWindowTitle(name + "[*] — letrix-designer");
  setWindowModified(FSession.IsModified());
}

void DesignerWindow::ScrollToForm() {
  // Holds because the constructor makes the scroll area the central widget; the cast is not
  // checked.
  auto* scroll = static_cast<QScrollArea*>(centralWidget());
  // The surface is the scroll area's content, so its coordinates serve as scroll positions. Aiming
  // a margin outside the client area leaves that border in view; where the canvas starts at that
  // very corner the result is (0, 0), and the scroll bars limit values beyond their range.
  const QPoint corner = FSurface->ToWidget({-kCanvasMargin, -kCanvasMargin}).toPoint();
  scroll->horizontalScrollBar()->setValue(corner.x());
  scroll->verticalScrollBar()->setValue(corner.y());
}

// The path is kept as the bytes the file system uses and decoded only to be shown.
QString DesignerWindow::DocumentName() const { return QFile::decodeName(FSession.Path().c_str()); }

void DesignerWindow::ShowError(const QString& message) {
  statusBar()->showMessage(message);
  // On the heap and opened with open(), which returns at once instead of waiting for the answer;
  // the box deletes itself when it is closed.
  auto* box = new QMessageBox(QMessageBox::Warning, "letrix-designer", message, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Returns true when saving may go on, at once if no picture is out of date.
bool DesignerWindow::ConfirmOutOfDate() {
  const std::vector<std::string> stale = FSession.OutOfDate();
  if (stale.empty()) return true;
  QStringList names;
  for (const std::string& name : stale) names << QString::fromStdString(name);
  const QString question = "The pictures of " + names.join(", ") +
                           " are out of date: their Titre is empty, so they show what was rendered before and "
                           "not their properties. Save them as they are?";
  // FOutOfDatePrompt, when set, answers in place of the message box. With the box, anything but
  // Yes, such as closing it with Escape, means not saving.
  const bool save = FOutOfDatePrompt ? FOutOfDatePrompt(question)
                                     : QMessageBox::question(this, "letrix-designer", question) == QMessageBox::Yes;
  if (!save) statusBar()->showMessage("Not saved: pictures out of date (" + names.join(", ") + ")");
  return save;
}

void DesignerWindow::AddPicture() {
  // AddLetrix selects the picture it adds, so EditTitre then works on the new one. On null nothing
  // is said here.
  if (TComponent* added = FSession.AddLetrix(8, 8)) {
    statusBar()->showMessage(QString::fromStdString(added->Name() + " added"));
    EditTitre();
  }
}

void DesignerWindow::RemoveSelected() {
  if (FSession.HasDocument()) FSession.Remove(*FSession.Selected());
}

void DesignerWindow::CopySelected() {
  if (!FSession.HasDocument() || FSession.Selected() == FSession.Root()) return;
  const TComponent& selected = *FSession.Selected();
  // As text a picture takes twice its bytes, and the clipboard four times that.
  const auto* image = dynamic_cast<const TImage*>(&selected);
  // The order of the tests matters: Graphic() is dereferenced only once the picture is known not
  // to be empty.
  if (image != nullptr && !image->Picture()->Empty() && HeldBytes(*image->Picture()->Graphic()) > kLargestCopy) {
    // The shift turns bytes into MiB: 33554432 >> 20 is 32.
    ShowError(QString::fromStdString(selected.Name()) + " is not copied: its picture is larger than " +
              QString::number(kLargestCopy >> 20) + " MiB, too large for the clipboard as text");
    return;
  }
  // The text form is Windows-1252 bytes; the clipboard carries Unicode.
  QGuiApplication::clipboard()->setText(QString::fromStdString(Win1252ToUtf8(ComponentText(selected))));
  statusBar()->showMessage(QString::fromStdString(selected.Name()) + " copied in the text form");
}

void DesignerWindow::PasteClipboard(int offset) {
  // The reverse of what CopySelected does: the clipboard's Unicode goes back to the Windows-1252
  // bytes of the text form.
  const std::string text = Utf8ToWin1252(QGuiApplication::clipboard()->text().toStdString());
  // The same offset is used across and down. Paste passes 0 and keeps the place in the text, while
  // Duplicate passes a grid step so that the copy does not lie exactly on the original.
  if (TComponent* pasted = FSession.Paste(text, offset, offset))
    statusBar()->showMessage(QString::fromStdString(pasted->Name()) + " pasted");
}

void DesignerWindow::EditTitre() {
  // FocusEditor returns false when it has no such property to edit, so a component without a Titre
  // gets its Name edited instead.
  if (!FInspector->FocusEditor("Titre")) FInspector->FocusEditor("Name");
}

void DesignerWindow::ListRecent(QMenu& menu) {
  // Removes the entries of the last time; without this they would pile up with each opening of the
  // submenu.
  menu.clear();
  for (const std::string& path : FRecent.Paths())
    menu.addAction(QFile::decodeName(path.c_str()), this, [this, path] { OpenRecent(path); });
  if (menu.isEmpty()) menu.addAction("No file yet")->setEnabled(false);
}

void DesignerWindow::OpenRecent(const std::string& path) {
  if (MaybeSave()) OpenFile(path);
}

namespace {
// The one local file that a drag carries, or an empty path.
QString DraggedFile(const QMimeData* data) {
  // Two files dragged together, or a web link, give an empty path and are refused.
  if (data == nullptr || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
  return data->urls().front().toLocalFile();
}
}  // namespace

void DesignerWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the entering drag was accepted, so anything else is turned away
  // here.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DesignerWindow::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  // Accepted before MaybeSave, so the reply to the drag's source does not depend on what becomes
  // of the current document.
  event->acceptProposedAction();
  if (MaybeSave()) OpenFile(path);
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
  // File > Quit calls close() and so comes through here as well; ignoring the event keeps the
  // window open.
  if (MaybeSave()) event->accept();
  else event->ignore();
}

}  // namespace designer
