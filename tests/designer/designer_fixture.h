#pragma once
// A designer window on a copy of the demo's text description, and the few
// gestures the tests make on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QTemporaryDir>

#include <letrix/component/Letrix.h>
#include "designer_window.h"

class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new window on a new copy of the demo description.
  void OpenCopy(const std::string& fileName);
  designer::DesignerWindow& Window() { return *FWindow; }
  designer::DesignSession& Session() { return FWindow->Session(); }
  TComponent& Component(const std::string& name);
  TLetrix& Letrix(const std::string& name);
  std::string Selected() { return Session().Selected()->Name(); }

  // A spot of the demo window on the picture Letrix6 and on no other.
  static constexpr QPoint kOnLetrix6{170, 135};
  // A click on the design surface, in the form's client coordinates.
  void ClickAt(QPoint point);
  // Letrix6 alone selected, by a click on it.
  void SelectLetrix6();
  // A point of the form's client area on the canvas, which shows what lies
  // off the form too.
  QPoint OnCanvas(QPoint client);
  // The form's client area as the canvas shows it.
  QImage ClientShot();
  // The line edit of the selected component's property in the inspector.
  QLineEdit& Line(const std::string& property);
  // Replaces the property's text in the inspector and presses Return.
  void Type(const std::string& property, const QString& text);
  QAction& Action(const QString& text);
  QString Status();
  // A path in the test's own folder.
  std::string Path(const std::string& fileName) const;

  static const std::string kDemoText;
  QTemporaryDir FDir;
  QTemporaryDir FSettings;  // the user's settings while a test runs
  std::string FFile;        // the copy of the demo description being designed
  std::unique_ptr<designer::DesignerWindow> FWindow;
};

// A bitmap's file, for comparing pictures byte for byte.
std::string PictureBytes(const TLetrix& letrix);
