#pragma once
// Window layer: the model's geometry is in device pixels, as the screen
// counts them; Qt's widgets count device-independent pixels, a widget's
// ratio of device pixels to one of its own. Pictures are painted in device
// pixels, one stored pixel to one pixel of the screen, at any ratio.
#include <QPoint>
#include <QRect>

#include <letrix/graphics/canvas.h>

class QPainter;
class QWidget;

// The primary screen's density in device pixels per inch: its logical
// dots per inch times its ratio of device pixels, to the nearest whole.
int ScreenPixelsPerInch();

qreal PixelRatio(const QWidget& widget);
// A length or place in device pixels as the widget's own, to the nearest.
int ToWidgetPixels(int devicePixels, qreal ratio);
// A device rectangle as the widget's, each edge to the nearest.
QRect ToWidgetRect(const TRect& device, qreal ratio);
// The widget's pixels that cover a device rectangle, and back.
QRect CoveringWidgetRect(const TRect& device, qreal ratio);
QRect CoveringDeviceRect(const QRect& widget, qreal ratio);
QPoint ToDevicePoint(QPointF widgetPoint, qreal ratio);
// Makes the painter's coordinates device pixels of its widget.
void PaintInDevicePixels(QPainter& painter, qreal ratio);
