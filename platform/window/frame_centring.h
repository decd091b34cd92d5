#pragma once
// Window layer: a window's outer frame centred on the primary screen. The
// frame's size is known only once the window manager has framed the
// window, which happens after it is mapped and before it is first painted;
// so the window is centred now, when it is shown, and again whenever the
// frame it was centred with changes, until its first paint. Where the
// compositor places windows itself, moving does nothing.
#include <QMargins>
#include <QObject>

class QWidget;

class FrameCentring : public QObject {
 public:
  // Owned by window, and gone after its first paint.
  static void Start(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FrameCentring(QWidget& window);
  QMargins Margins() const;
  void Centre();

  QWidget& FWindow;
  QMargins FCentredWith;
};
