/*
 * Drives a designer window the way a user does, with Qt mouse and key events. SetUp calls
 * OpenCopy, which makes the window that the gestures and lookups work on, so they need it to have
 * run. Points are given in the form's client coordinates and mapped by OnCanvas to the surface. A
 * lookup by name or text throws when it finds nothing, which fails the running test.
 */
#include "designer_fixture.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <letrix/designing/file_io.h>

const std::string DesignerTest::kDemoText = LETRIX_SOURCE_DIR "/demo/Form1.txt";

void DesignerTest::SetUp() {
  ASSERT_TRUE(FDir.isValid());
  // The recent files go to the test's folder, not the user's settings.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FSettings.path());
  OpenCopy("Form1.txt");
}

// copy_file throws when the target exists, so a test that calls this again needs another file
// name. FFile and FWindow then refer to the new copy.
void DesignerTest::OpenCopy(const std::string& fileName) {
  FFile = Path(fileName);
  std::filesystem::copy_file(kDemoText, FFile);
  FWindow = std::make_unique<designer::DesignerWindow>();
  // A question no test expects fails it instead of waiting in a modal box.
  FWindow->SetRefusedPrompt([](const QString& question) {
    ADD_FAILURE() << "asked: " << question.toStdString();
    return QMessageBox::Cancel;
  });
  FWindow->SetOutsideChangePrompt([](const QString& question) {
    ADD_FAILURE() << "asked: " << question.toStdString();
    return designer::DesignerWindow::OutsideChange::Cancel;
  });
  FWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
  ASSERT_TRUE(FWindow->OpenFile(QString::fromStdString(FFile)));
}

void DesignerTest::TearDown() { FWindow.reset(); }

TComponent& DesignerTest::Component(const std::string& name) {
  TComponent* found = Session().Root()->FindComponent(name);
  if (found == nullptr) throw std::runtime_error("no component " + name);
  return *found;
}

// A cast to a reference throws std::bad_cast when the component is of another class, so no null
// comes back.
TLetrix& DesignerTest::Letrix(const std::string& name) { return dynamic_cast<TLetrix&>(Component(name)); }

void DesignerTest::ClickAt(QPoint point) {
  QTest::mouseClick(&Window().Surface(), Qt::LeftButton, {}, OnCanvas(point));
}

// A failed ASSERT_EQ returns from this helper only; the calling test goes on.
void DesignerTest::SelectLetrix6() {
  ClickAt(kOnLetrix6);
  ASSERT_EQ(Selected(), "Letrix6");
}

QPoint DesignerTest::OnCanvas(QPoint client) { return Window().Surface().ToWidget(client).toPoint(); }

// Grabs the whole surface and cuts out the client area, which begins at FormOrigin.
QImage DesignerTest::ClientShot() {
  designer::DesignSurface& surface = Window().Surface();
  return surface.grab().toImage().copy(QRect(surface.FormOrigin(), designer::ClientSize(*Session().Root())));
}

QLineEdit& DesignerTest::Line(const std::string& property) {
  designer::PropertyEditor* editor = Window().Inspector().Editor(property);
  if (editor == nullptr) throw std::runtime_error("no editor for " + property);
  auto* line = editor->findChild<QLineEdit*>();
  if (line == nullptr) throw std::runtime_error("the editor of " + property + " has no line");
  return *line;
}

// Selecting all and pressing Backspace clears the old value before the new one is typed key by
// key.
void DesignerTest::Type(const std::string& property, const QString& text) {
  QLineEdit& line = Line(property);
  line.setFocus();
  line.selectAll();
  QTest::keyClick(&line, Qt::Key_Backspace);
  for (const QChar c : text) {
    // For example, A is 65 and goes through keyClick, while é is 233 and is sent as an event
    // carrying its text.
    if (c.unicode() < 128) {
      QTest::keyClick(&line, c.toLatin1());
      continue;
    }
    // What a keyboard layout delivers for a key beyond ASCII: its text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&line, &press);
  }
  QTest::keyClick(&line, Qt::Key_Return);
}

// The start of an action's text is enough, and the first match is returned, so the text given must
// be long enough to tell similar actions apart.
QAction& DesignerTest::Action(const QString& text) {
  for (QAction* action : Window().findChildren<QAction*>())
    // By what it says, whichever letter is its key.
    if (QString(action->text()).remove('&').startsWith(QString(text).remove('&'))) return *action;
  throw std::runtime_error("no action " + text.toStdString());
}

QString DesignerTest::Status() { return Window().statusBar()->currentMessage(); }

std::string DesignerTest::Path(const std::string& fileName) const {
  return (std::filesystem::path(FDir.path().toStdString()) / fileName).string();
}

// Letrixes without a picture give an empty string and so compare equal.
std::string PictureBytes(const TLetrix& letrix) {
  return letrix.Picture()->Empty() ? std::string() : letrix.Picture()->Graphic()->SaveToBmp();
}
