// The main window's habits: its files (new, close, revert), its layout kept
// between runs, its undo history as a list, its keyboard.
#include <QDockWidget>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QLineEdit>
#include <QTimer>

#include <QComboBox>

#include "designer_fixture.h"
#include "inspector/font_dialog.h"
#include <letrix/version.h>
#include <letrix/forms/form.h>
#include "undo/undo_view.h"

namespace {
// Compares the whole title as the user sees it, so a dock renamed in the designer must be renamed
// in these tests too. A title that fits none gives null.
QDockWidget* Dock(designer::DesignerWindow& window, const QString& title) {
  for (QDockWidget* dock : window.findChildren<QDockWidget*>())
    if (dock->windowTitle() == title) return dock;
  return nullptr;
}

class WindowHabitsTest : public DesignerTest {};
}  // namespace

TEST_F(WindowHabitsTest, NewCloseAndRevertAskBeforeDroppingChanges) {
  // An unsaved change has to exist first; without one there would be nothing for the prompt to
  // protect.
  ASSERT_TRUE(Session().SetPropertyText(*Session().Root(), "Caption", "'changed'"));
  // The answer stays set until it is replaced, so this Cancel serves both New and Revert below.
  Window().SetSavePrompt([](const QString&) { return QMessageBox::Cancel; });
  Action("New").trigger();
  EXPECT_EQ(Session().Path(), FFile) << "cancelled: the work stays";
  Action("Revert").trigger();
  EXPECT_EQ(dynamic_cast<TForm*>(Session().Root())->Caption(), "changed");

  Window().SetSavePrompt([](const QString&) { return QMessageBox::Discard; });
  // With Discard the same action goes through: the file is read again, which drops the caption and
  // clears the modified state.
  Action("Revert").trigger();
  EXPECT_NE(dynamic_cast<TForm*>(Session().Root())->Caption(), "changed") << "read again as saved";
  EXPECT_FALSE(Session().IsModified());

  Action("New").trigger();
  ASSERT_TRUE(Session().HasDocument());
  EXPECT_TRUE(Session().Path().empty());
  EXPECT_TRUE(Session().Root()->Components().empty());
  EXPECT_TRUE(Window().windowTitle().startsWith("untitled")) << Window().windowTitle().toStdString();
  // Should the added picture make Close ask below, the Discard answer is still in force and no
  // real box opens.
  EXPECT_NE(Session().AddLetrix(8, 8), nullptr) << "a new window takes pictures";

  Action("Close").trigger();
  EXPECT_FALSE(Session().HasDocument());
  EXPECT_TRUE(Window().windowTitle().startsWith("no document"));
}

TEST_F(WindowHabitsTest, TheWindowsLayoutIsKeptBetweenRuns) {
  Window().resize(700, 500);  // within the offscreen screen of 800 x 600
  Dock(Window(), "Faces of the pictures")->hide();
  // The second window is made only after the first has accepted its close, so it can find what
  // closing stored. It stands for the next run, though both live in one process.
  ASSERT_TRUE(Window().close());
  designer::DesignerWindow again;
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  EXPECT_EQ(again.size(), QSize(700, 500));
  // One dock was hidden and one left alone: checking both shows that visibility is kept per dock.
  // A dock counts as visible only inside a shown window, hence the wait above.
  EXPECT_FALSE(Dock(again, "Faces of the pictures")->isVisible());
  EXPECT_TRUE(Dock(again, "Properties")->isVisible());
}

TEST_F(WindowHabitsTest, TheUndoHistoryListShowsTheStepsAndGoesToTheOneChosen) {
  auto* view = Window().findChild<designer::UndoView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Session().SetPropertyText(Letrix("Letrix6"), "DecalHor", "3"));
  ASSERT_TRUE(Session().MoveTo(Letrix("Letrix6"), 10, 20));
  // Two steps make three rows: row 0 is the state before any step, row 1 follows the DecalHor
  // change and row 2 the move.
  ASSERT_EQ(view->count(), 3);
  EXPECT_EQ(view->item(1)->text(), "Letrix6.DecalHor");
  EXPECT_EQ(view->currentRow(), 2);
  // Choosing row 0 takes back both steps at once, so DecalHor returns to 2 and Left to 164, and
  // the document counts as unmodified again.
  view->setCurrentRow(0);
  EXPECT_EQ(Letrix("Letrix6").DecalHor(), 2);
  EXPECT_EQ(Letrix("Letrix6").Left(), 164);
  EXPECT_FALSE(Session().IsModified());
  // Going down the list redoes: from row 0 to row 2 both steps run again.
  view->setCurrentRow(2);
  EXPECT_EQ(Letrix("Letrix6").Left(), 10);
  Action("Undo").trigger();
  EXPECT_EQ(view->currentRow(), 1) << "the list follows Undo";
}

TEST_F(WindowHabitsTest, TabGoesFromTheComponentListToTheCanvasAndOnToTheInspector) {
  // A widget has keyboard focus only while its window is active, so activation comes before
  // setFocus.
  Window().activateWindow();
  Window().Components().setFocus();
  ASSERT_TRUE(Window().Components().hasFocus());
  QTest::keyClick(&Window().Components(), Qt::Key_Tab);
  EXPECT_TRUE(Window().Surface().hasFocus());
  QTest::keyClick(&Window().Surface(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "PropertyFilter");
  // Each key goes to whichever widget has the focus at that moment: the first leads from the
  // filter to the canvas, the second to the list. A further stop between them would leave the
  // focus short of the list.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_TRUE(Window().Components().hasFocus()) << "and back, the canvas's frame not in between";
}

TEST_F(WindowHabitsTest, EveryMenuGivesEachEntryALetterOfItsOwn) {
  for (QMenu* menu : Window().menuBar()->findChildren<QMenu*>()) {
    // Emitted by hand, without opening the menu, so that a menu which fills itself on opening has
    // its entries before they are read.
    emit menu->aboutToShow();
    SCOPED_TRACE(menu->title().toStdString());
    // Made anew for each menu: a letter must be unique within its menu but may serve again in
    // another.
    QSet<QChar> letters;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      const QString text = action->text();
      // The letter is the character after the ampersand: in "Save &as" the ampersand is at 5 and
      // the letter is "a". Lower case makes "&S" and "&s" clash.
      const qsizetype at = text.indexOf('&');
      ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << "no letter: " << text.toStdString();
      EXPECT_FALSE(letters.contains(text[at + 1].toLower())) << "taken twice: " << text.toStdString();
      letters.insert(text[at + 1].toLower());
    }
  }
  EXPECT_EQ(Action("Save as").shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
}

TEST_F(WindowHabitsTest, TabGoesThroughTheFontDialogAsItsRowsRead) {
  designer::FontDialog dialog(*Letrix("Letrix6").Font(), "Font", &Window());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* face = dialog.findChild<QComboBox*>();
  ASSERT_NE(face, nullptr);
  // The face's editable field is part of it.
  std::vector<QWidget*> chain{face};
  // The focus chain is a ring through the window's widgets, so the walk ends on coming back to the
  // face. Widgets that Tab skips, hidden ones, those outside the dialog and the combo box's own
  // parts are left out.
  for (QWidget* w = face->nextInFocusChain(); w != face; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && dialog.isAncestorOf(w) && !face->isAncestorOf(w))
      chain.push_back(w);
  ASSERT_GE(chain.size(), 8u) << "face, height, four styles, colour and its button at least";
  // Top to bottom, and left to right along a row.
  const auto place = [&](QWidget* widget) {
    // The middle of the left edge is measured, so widgets of different height in one row compare
    // alike. Dividing by 8 puts near heights in one band: 41 and 46 both give 5, and x decides; 50
    // gives 6, a later row.
    const QPoint at = widget->mapTo(&dialog, QPoint(0, widget->height() / 2));
    return std::pair{at.y() / 8, at.x()};
  };
  for (size_t i = 1; i < chain.size(); ++i)
    EXPECT_LT(place(chain[i - 1]), place(chain[i]))
        << chain[i - 1]->metaObject()->className() << " " << chain[i - 1]->objectName().toStdString() << " before "
        << chain[i]->metaObject()->className() << " " << chain[i]->objectName().toStdString();
}

TEST_F(WindowHabitsTest, AboutNamesTheVersion) {
  QString shown;
  // Set before the action because trigger does not return while the modal box is open. The box's
  // own event loop runs this, which reads the text and closes the box.
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
  Action("About letrix-designer").trigger();
  EXPECT_TRUE(shown.contains("letrix-designer " LETRIX_VERSION)) << shown.toStdString();
}
// The fields are made after the rest of the window, each time another
// component is shown; Tab still goes from the list of properties into them.
TEST_F(WindowHabitsTest, TabGoesFromThePropertyListIntoItsFieldsInRowOrder) {
  Window().activateWindow();
  // Two components in turn, so the second pass meets fields made anew after the first ones were in
  // use.
  for (const char* shown : {"Letrix6", "Letrix2"}) {
    SCOPED_TRACE(shown);
    Session().Select(&Component(shown));
    Window().Inspector().setFocus();
    // Sends the key to the focused widget and returns the name of the one focused afterwards, so
    // each call goes on from where the last one ended.
    const auto tab = [](Qt::Key key) {
      QTest::keyClick(QApplication::focusWidget(), key);
      return QApplication::focusWidget()->accessibleName().toStdString();
    };
    EXPECT_EQ(tab(Qt::Key_Tab), "Name");
    EXPECT_EQ(tab(Qt::Key_Tab), "Titre");
    EXPECT_EQ(tab(Qt::Key_Backtab), "Name");
    EXPECT_EQ(tab(Qt::Key_Backtab), "Properties");
  }
}
