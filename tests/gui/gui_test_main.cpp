// The window tests share one QApplication, made after the test list is
// known, so that listing the tests needs no display.
#include <gtest/gtest.h>

#include <QApplication>

namespace {
QtMessageHandler gQtMessages = nullptr;

// Qt's offscreen platform says this of every window shown, which tells
// nothing; the rest is passed on.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  gQtMessages(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  gQtMessages = qInstallMessageHandler(QuietOffscreen);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
