/*
 * Fills a label's bounds unless it is transparent, then draws its caption as one line from the top
 * left.
 */
#include <letrix/window/label_paint.h>

#include <QPainter>

#include <letrix/controls/label.h>
#include <letrix/window/qt_values.h>

bool PaintLabel(TLabel& label, QPainter& painter) {
  const QRect bounds = ToQRect(label.BoundsRect());
  if (!label.Transparent()) painter.fillRect(bounds, ToQColor(label.Color()));
  painter.setFont(ToUnsmoothedQFont(*label.ShownTextFont()));
  painter.setPen(ToQColor(label.ShownTextFont()->Color()));
  // Without Qt::TextDontClip, a caption wider than the bounds is cut there.
  painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(label.Caption()));
  return true;
}
