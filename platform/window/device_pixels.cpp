/*
 * Converts between device pixels and a widget's own by the ratio the caller passes, rounding to
 * the nearest, outward or down as each use needs.
 */
#include <letrix/window/device_pixels.h>

#include <cmath>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

int ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return kScreenPixelsPerInch;
  return qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

qreal PixelRatio(const QWidget& widget) { return widget.devicePixelRatioF(); }

int ToWidgetPixels(int devicePixels, qreal ratio) { return qRound(devicePixels / ratio); }

// Rounding the edges, not the width, keeps neighbours touching: at ratio 2, device 3 to 5 becomes
// 2 to 3, and 5 to 7 becomes 3 to 4.
QRect ToWidgetRect(const TRect& device, qreal ratio) {
  const int left = ToWidgetPixels(device.Left, ratio), top = ToWidgetPixels(device.Top, ratio);
  return {left, top, ToWidgetPixels(device.Right, ratio) - left, ToWidgetPixels(device.Bottom, ratio) - top};
}

// Rounds outward: at ratio 2, device 3 to 5 is 1.5 to 2.5 and becomes 1 to 3.
QRect CoveringWidgetRect(const TRect& device, qreal ratio) {
  return QRectF(QPointF(device.Left, device.Top) / ratio, QPointF(device.Right, device.Bottom) / ratio).toAlignedRect();
}

QRect CoveringDeviceRect(const QRect& widget, qreal ratio) {
  return QRectF(QPointF(widget.topLeft()) * ratio, QSizeF(widget.size()) * ratio).toAlignedRect();
}

QPoint ToDevicePoint(QPointF widgetPoint, qreal ratio) {
  // Floor comes before the cast, which alone would take -0.5 to pixel 0 instead of -1.
  return {static_cast<int>(std::floor(widgetPoint.x() * ratio)), static_cast<int>(std::floor(widgetPoint.y() * ratio))};
}

// The paint device scales by the ratio; undoing it leaves a transform that
// is exactly the identity, so images are copied, never resampled.
void PaintInDevicePixels(QPainter& painter, qreal ratio) {
  if (ratio != 1.0) painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
}
