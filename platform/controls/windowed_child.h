#pragma once
// A control with a widget of its own inside its parent's window. The parent
// asks each such child for its widget once its own window exists, so that
// components read without a window system never make one.
class QWidget;

class WindowedChild {
 public:
  virtual void CreateWidget(QWidget* parent) = 0;

 protected:
  ~WindowedChild() = default;
};
