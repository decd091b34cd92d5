#include "window/fixed_size_guard.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A click on the frame's maximise box changes the window's state and sends
// the request at once. Asking back the normal state then sends nothing, as
// the compositor has reported no other; and once its answer is taken the
// compositor demands the maximised size and answers no request for the
// normal state, which to it the window has never left. So the window is
// shown anew before the answer is taken, and the compositor drops the
// request with the old surface.
class FixedSizeGuard : public QObject {
 public:
  FixedSizeGuard(QWidget& widget, QWindow& window) : QObject(&window), FWidget(widget), FWindow(window) {
    setObjectName(kName);
    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (state != Qt::WindowMaximized || FWidget.minimumSize() != FWidget.maximumSize() || FRefusing) return;
      FRefusing = true;
      // The compositor's answer comes through the event queue too, behind this.
      QTimer::singleShot(0, this, &FixedSizeGuard::Refuse);
    });
  }

  static constexpr const char* kName = "letrix-fixed-size-guard";

 private:
  void Refuse() {
    FRefusing = false;
    FWindow.setWindowStates(FWindow.windowStates() & ~Qt::WindowMaximized);
    if (!FWidget.isVisible()) return;
    FWidget.hide();
    FWidget.show();
  }

  QWidget& FWidget;
  QWindow& FWindow;
  bool FRefusing = false;
};

}  // namespace

void GuardFixedSize(QWidget& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->findChild<QObject*>(FixedSizeGuard::kName, Qt::FindDirectChildrenOnly)) return;
  new FixedSizeGuard(window, *handle);
}
