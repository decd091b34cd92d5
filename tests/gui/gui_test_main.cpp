// The window tests share one QApplication, made after the test list is
// known, so that listing the tests needs no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "quiet_offscreen.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  testsupport::InstallQuietOffscreen();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
