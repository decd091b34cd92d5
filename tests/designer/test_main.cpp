// Listing the tests needs no window system; running them makes the
// application, with the design fonts that the demo's pictures were made with.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>

#include "quiet_offscreen.h"

#include <letrix/designing/design_host.h>
#include <letrix/designing/font_folder.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  testsupport::InstallQuietOffscreen();
  QApplication app(argc, argv);
  if (std::filesystem::exists(LETRIX_DESIGN_FONTS "/fonts.conf")) design::UseFontDirectory(LETRIX_DESIGN_FONTS);
  design::RegisterDesignClasses();
  return RUN_ALL_TESTS();
}
