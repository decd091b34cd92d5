#pragma once
// Form1 made by the application from the program's own description, as at
// start-up, with the message boxes captured instead of shown.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <vector>

#include "Unit1.h"
#include <letrix/window/dialogs.h>
#include <letrix/window/form_window.h>
#include <letrix/window/listbox_widget.h>

class DemoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows the window as Application.Run does and waits until it is active.
  void ShowActive();
  void Click(QPoint at);
  QImage Grab() const;
  TLetrix* Picture(const char* name) const;

  std::vector<TBoxRequest> FBoxes;
};

// Where a sample's font message names its font.
AnsiString NamedFont(const TBoxRequest& box);
