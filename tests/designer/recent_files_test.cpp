// Recent files in the File menu, and a file dropped on the window.
#include <filesystem>

#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "designer_fixture.h"
#include "files/recent_files.h"

namespace {
// Found by its title, mnemonic included, so a change of the menu's wording has to be made here
// too. Gives null when there is none.
QMenu* RecentMenu(designer::DesignerWindow& window) {
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
    if (menu->title() == "Open &recent") return menu;
  return nullptr;
}

QStringList Entries(QMenu& menu) {
  // Sent by hand, so that whatever fills the menu on opening runs without the menu being shown.
  emit menu.aboutToShow();
  QStringList texts;
  // A separator has no text and so gives the empty string seen in the expected lists.
  for (QAction* action : menu.actions()) texts << action->text();
  return texts;
}

// What a file manager delivers: an enter, then a drop.
bool Drop(QWidget& window, const QList<QUrl>& urls) {
  // May live on the stack: the events hold only a pointer to it, and sendEvent returns after they
  // are handled.
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &enter);
  // A refused enter is never followed by a drop. False therefore means refused, while true says
  // only that the drop was delivered, not that a file was opened.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&window, &drop);
  return true;
}

class RecentFilesTest : public DesignerTest {};
}  // namespace

TEST_F(RecentFilesTest, OpenedAndSavedFilesAreOfferedAgainNewestFirst) {
  QMenu* recent = RecentMenu(Window());
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(Entries(*recent), (QStringList{"&1 " + QString::fromStdString(FFile), "", "&Clear the list"}));

  const std::string second = Path("Second.txt");
  std::filesystem::copy_file(kDemoText, second);
  ASSERT_TRUE(Window().OpenFile(second));
  // Opened a second time, the first file has to move to the front and not appear twice.
  ASSERT_TRUE(Window().OpenFile(FFile));
  EXPECT_EQ(Entries(*recent), (QStringList{"&1 " + QString::fromStdString(FFile),
                                           "&2 " + QString::fromStdString(second), "", "&Clear the list"}))
      << "each once, the last opened first, numbered";

  for (QAction* action : recent->actions())
    if (action->text() == "&2 " + QString::fromStdString(second)) action->trigger();
  EXPECT_EQ(Session().Path(), second);

  // The last entry is the one that clears the list.
  recent->actions().back()->trigger();
  EXPECT_EQ(Entries(*recent), QStringList{"No file yet"}) << "cleared";

  designer::RecentFiles files;
  // Twelve names, f0.txt to f11.txt, to go past the number kept. The files are not created, only
  // their paths are added, and the newest has to be in front.
  for (int i = 0; i < 12; ++i) {
    std::string name = "f";  // appended: GCC 12 at -O3 sees a false overlap in "f" + std::string
    name += std::to_string(i) + ".txt";
    files.Add(Path(name));
  }
  EXPECT_EQ(files.Paths().size(), designer::RecentFiles::kKept);
  EXPECT_EQ(files.Paths().front(), Path("f11.txt"));
}

TEST_F(RecentFilesTest, AFileDroppedOnTheWindowIsOpenedOnceTheChangesAreDealtWith) {
  const std::string other = Path("Dropped.txt");
  std::filesystem::copy_file(kDemoText, other);
  // An unsaved change, without which there would be nothing to ask about when the file is dropped.
  ASSERT_TRUE(Session().SetPropertyText(*Session().Root(), "Caption", "'changed'"));
  QString asked;
  Window().SetSavePrompt([&](const QString& name) {
    asked = name;
    return QMessageBox::Cancel;
  });
  // True even though the user cancels: the window takes the drop, and only then asks.
  ASSERT_TRUE(Drop(Window(), {QUrl::fromLocalFile(QString::fromStdString(other))}));
  EXPECT_EQ(asked, "Form1.txt");
  EXPECT_EQ(Session().Path(), FFile) << "cancelled: the work stays";

  Window().SetSavePrompt([](const QString&) { return QMessageBox::Discard; });
  ASSERT_TRUE(Drop(Window(), {QUrl::fromLocalFile(QString::fromStdString(other))}));
  EXPECT_EQ(Session().Path(), other);

  // Both refusals come at the enter, before any question or opening.
  EXPECT_FALSE(Drop(Window(), {QUrl("https://example.org/Form1.txt")})) << "only a local file";
  EXPECT_FALSE(Drop(Window(), {QUrl::fromLocalFile("/a.txt"), QUrl::fromLocalFile("/b.txt")})) << "only one";
}
