#include <letrix/window/fixed_size_guard.h>

#include <QGuiApplication>
#include <QEvent>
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

// Every window is guarded as it is first shown, when it has its handle.
class ShownWindowWatcher : public QObject {
 public:
  using QObject::QObject;
  static constexpr const char* kName = "letrix-shown-window-watcher";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWindow* handle = widget != nullptr && widget->isWindow() ? widget->windowHandle() : nullptr;
    if (handle != nullptr && handle->findChild<QObject*>(FixedSizeGuard::kName, Qt::FindDirectChildrenOnly) == nullptr)
      new FixedSizeGuard(*widget, *handle);
    return false;
  }
};

}  // namespace

void GuardFixedSizeWindows() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
      application->findChild<QObject*>(ShownWindowWatcher::kName, Qt::FindDirectChildrenOnly) != nullptr)
    return;
  auto* watcher = new ShownWindowWatcher(application);
  watcher->setObjectName(ShownWindowWatcher::kName);
  application->installEventFilter(watcher);
}
