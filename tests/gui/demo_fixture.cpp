/*
 * Creates the demo form anew for each test and records message boxes in FBoxes instead of opening
 * them. TearDown destroys the form before it removes the hook, so a box raised meanwhile is still
 * recorded.
 */
#include "demo_fixture.h"

#include <QTest>

#include <letrix/window/application.h>

void DemoWindowTest::SetUp() {
  SetBoxHook([this](const TBoxRequest& box) { FBoxes.push_back(box); });
  Application.CreateForm(Form1);
}

void DemoWindowTest::TearDown() {
  Application.DestroyComponents();
  SetBoxHook(nullptr);
}

void DemoWindowTest::ShowActive() {
  Form1->Show();
  FormWidget(*Form1)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FormWidget(*Form1)));
}

void DemoWindowTest::Click(QPoint at) { QTest::mouseClick(FormWidget(*Form1), Qt::LeftButton, {}, at); }

QImage DemoWindowTest::Grab() const {
  return FormWidget(*Form1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TLetrix* DemoWindowTest::Picture(const char* name) const { return dynamic_cast<TLetrix*>(Form1->FindComponent(name)); }

// Returns the text between the first two double quotes, or an empty string when there are fewer
// than two.
AnsiString NamedFont(const TBoxRequest& box) {
  const size_t open = box.text.find('"');
  const size_t close = box.text.find('"', open + 1);
  return open == std::string::npos || close == std::string::npos ? AnsiString()
                                                                 : box.text.substr(open + 1, close - open - 1);
}
