/*
 * Centres a window at once, then watches its events and centres it again on show or when its frame
 * margins change, until the first paint.
 */
#include <letrix/window/frame_centring.h>

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void FrameCentring::Start(QWidget& window) { new FrameCentring(window); }

FrameCentring::FrameCentring(QWidget& window) : QObject(&window), FWindow(window) {
  Centre();
  window.installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || ((type == QEvent::Move || type == QEvent::Paint) && Margins() != FCentredWith)) Centre();
  if (type == QEvent::Paint) deleteLater();
  return false;
}

QMargins FrameCentring::Margins() const {
  return FWindow.windowHandle() != nullptr ? FWindow.windowHandle()->frameMargins() : QMargins();
}

void FrameCentring::Centre() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  FCentredWith = Margins();
  const QSize outer = FWindow.size().grownBy(FCentredWith);
  const QRect area = screen->geometry();
  // An 816x639 outer frame on a 1920x1080 screen at 0,0 goes to 552,220. A frame wider or taller
  // than the screen starts at its left or top edge, not beyond it.
  FWindow.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
               area.y() + std::max(0, (area.height() - outer.height()) / 2));
}
