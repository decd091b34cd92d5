// The real boxes: caption, icon, text converted from Windows-1252, and one
// "OK" button that is both the default and the escape button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <letrix/window/application.h>
#include <letrix/window/dialogs.h>

namespace {

struct Seen {
  QMessageBox::Icon icon = QMessageBox::Question;
  QString caption, text;
  QStringList buttons;
  bool okIsDefaultAndEscape = false;
};

// Looks at the box once it is open, then closes it with Escape.
Seen Open(const std::function<void()>& show) {
  Seen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = {box->icon(), box->windowTitle(), box->text(), {}, false};
    for (const QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    seen.okIsDefaultAndEscape = box->defaultButton() != nullptr && box->defaultButton() == box->escapeButton();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  show();
  return seen;
}

TEST(Boxes, EachHasTheTitleAsCaptionAndOneOkButtonForEnterAndEscape) {
  struct Case {
    const char* what;
    std::function<void()> show;
    QMessageBox::Icon icon;
  };
  const QString text = QString::fromUtf8("D\u00e9sol\u00e9 : \"x\"\nmais m\u00eame");
  const AnsiString ansi = "D\xE9sol\xE9 : \"x\"\r\nmais m\xEAme";
  for (const Case& c : {Case{"message", [&] { ShowMessage(ansi); }, QMessageBox::NoIcon},
                        Case{"error", [&] { ShowErrorBox(ansi); }, QMessageBox::Critical}}) {
    const Seen seen = Open(c.show);
    EXPECT_EQ(seen.icon, c.icon) << c.what;
    EXPECT_EQ(seen.caption.toStdString(), Win1252ToUtf8(Application.Title())) << c.what;
    EXPECT_EQ(seen.text, text) << c.what;
    EXPECT_EQ(seen.buttons, QStringList{"OK"}) << c.what;
    EXPECT_TRUE(seen.okIsDefaultAndEscape) << c.what;
  }
}

}  // namespace
