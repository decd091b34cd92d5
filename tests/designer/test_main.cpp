// Listing the tests needs no window system; running them makes the
// application, with the design fonts that the demo's pictures were made with.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>

#include <letrix/designing/design_host.h>
#include "picture_output.h"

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
  QApplication app(argc, argv);
  if (std::filesystem::exists(LETRIX_DESIGN_FONTS "/fonts.conf")) design::UseFontDirectory(LETRIX_DESIGN_FONTS);
  design::RegisterDesignClasses();
  return RUN_ALL_TESTS();
}
