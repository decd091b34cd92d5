/*
 * Draws the items in list order over the window's background, then adds what belongs to designing.
 * PaintSurface chooses a drawing function by the item's kind, shifts what is being dragged and
 * clips nested items to the part their parents show. The veil, the selection and the outline
 * follow in that order, so that neither handles nor outline are dimmed or covered by items.
 * PaintGrid stands apart and draws only dots.
 */
#include "surface_painter.h"

#include <algorithm>

#include <letrix/controls/graphic_control.h>
#include "dialog_values.h"
#include "document_state.h"
#include <letrix/window/graphic_paint.h>

namespace designer {
namespace {

const QColor kLabelInk(0, 0, 0);
const QColor kLabelPaper(255, 255, 225);
const QColor kOutline(64, 64, 64);
const QColor kSelection(255, 128, 0);
const QColor kStale(192, 0, 0);
const QColor kOffWindow(128, 128, 128);
const QColor kOffWindowVeil(128, 128, 128, 150);

QString Caption(const TComponent& c) { return QString::fromStdString(c.Name() + " : " + StoredClassName(c)); }

// A name on a paper of its own, readable over any background.
void Label(QPainter& painter, QPoint at, const QString& text) {
  // Text bounds start above the baseline, so the padded box is moved as a whole until its top left
  // corner lies at the wanted point.
  const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-3, -1, 3, 1);
  const QRect placed = box.translated(at - box.topLeft());
  painter.fillRect(placed, kLabelPaper);
  painter.setPen(kLabelInk);
  painter.drawText(placed, Qt::AlignCenter, text);
}

void Outline(QPainter& painter, const QRect& rect, Qt::PenStyle style) {
  painter.setPen(QPen(kOutline, 1, style));
  painter.setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle each way; shrinking it
  // first keeps the line inside the item.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void PaintGraphicItem(QPainter& painter, const SurfaceItem& item, QPoint offset) {
  auto& control = static_cast<TGraphicControl&>(*item.component);
  painter.save();
  // Intersecting keeps the parents' clip set by PaintSurface; replacing it would let a nested
  // picture paint outside its parent. It comes before the translation, while coordinates are still
  // the window's.
  painter.setClipRect(item.rect.translated(offset), Qt::IntersectClip);
  // The origin goes to the parent's corner, not the item's own, since that is where the control's
  // Left and Top count from.
  painter.translate(offset + item.origin);
  const bool drawn = PaintGraphic(control, painter);
  painter.restore();
  // Painted after the restore, so the marks are in window coordinates again and a label may run
  // past a small item. The stale mark goes over whatever was drawn; otherwise only a control that
  // drew nothing gets an outline and a name.
  if (item.outOfDate) {
    const QRect rect = item.rect.translated(offset);
    painter.fillRect(rect, QBrush(kStale, Qt::BDiagPattern));
    Outline(painter, rect, Qt::DashLine);
    Label(painter, rect.topLeft() + QPoint(2, 2), QString::fromStdString(control.Name()) + ": out of date");
  } else if (!drawn) {
    const QRect rect = item.rect.translated(offset);
    Outline(painter, rect, Qt::DashLine);
    Label(painter, rect.topLeft() + QPoint(2, 2), QString::fromStdString(control.Name()));
  }
}

void PaintWindowed(QPainter& painter, const SurfaceItem& item, QPoint offset) {
  const QRect rect = item.rect.translated(offset);
  const auto& control = static_cast<const TControl&>(*item.component);
  // A hidden control is left unfilled, so what lies behind it stays visible through the dashed
  // outline.
  if (item.visible) painter.fillRect(rect, ToQColor(control.Color()));
  Outline(painter, rect, item.visible ? Qt::SolidLine : Qt::DashLine);
  Label(painter, rect.topLeft() + QPoint(2, 2), Caption(control) + (item.visible ? "" : " (hidden)"));
}

void PaintSymbol(QPainter& painter, const SurfaceItem& item, QPoint offset) {
  const QRect rect = item.rect.translated(offset);
  painter.fillRect(rect, QColor(212, 208, 200));
  // Light edges at the top and left and dark ones at the bottom and right make the symbol look
  // raised.
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
  const std::string cls = StoredClassName(*item.component);
  painter.setPen(kLabelInk);
  // Two letters after the first: TTimer gives "Ti". Starting at 1 in an empty string would throw,
  // hence the 0.
  painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(cls.substr(cls.empty() ? 0 : 1, 2)));
  Label(painter, rect.bottomLeft() + QPoint(0, 3), QString::fromStdString(item.component->Name()));
}

// Hollow handles on the one the others follow, filled on the others.
void PaintSelection(QPainter& painter, const QRect& rect, bool followed) {
  painter.setPen(QPen(kSelection, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // As drawRect reaches one pixel further right and down, the dotted line runs two pixels outside
  // the item on every side, with one pixel left free between.
  painter.drawRect(rect.adjusted(-2, -2, 1, 1));
  painter.setPen(QPen(kSelection, 1));
  painter.setBrush(followed ? QColor(Qt::white) : kSelection);
  for (const QRect& handle : SelectionHandles(rect)) painter.drawRect(handle.adjusted(0, 0, -1, -1));
}

}  // namespace

void PaintSurface(QPainter& painter, const SurfacePaint& paint) {
  const auto* window = dynamic_cast<const TControl*>(paint.root);
  const QColor background = window != nullptr ? ToQColor(window->Color()) : QColor(Qt::white);
  const QRect client(QPoint(0, 0), ClientSize(*paint.root));
  painter.fillRect(paint.canvas, kOffWindow);
  painter.fillRect(client, background);
  const auto dragged = [&](const TComponent* c) {
    return std::find(paint.dragged.begin(), paint.dragged.end(), c) != paint.dragged.end();
  };
  // What is inside a dragged control goes with it.
  const auto offsetOf = [&](const SurfaceItem& item) {
    // The offset is applied once, even when an item and its parent are both being dragged.
    const bool moving = dragged(item.component) || std::any_of(item.parents.begin(), item.parents.end(), dragged);
    return moving ? paint.dragOffset : QPoint();
  };
  // The clip belongs to the parents: it moves when one of them is dragged, but stays when the item
  // alone moves inside them.
  const auto parentOffsetOf = [&](const SurfaceItem& item) {
    return std::any_of(item.parents.begin(), item.parents.end(), dragged) ? paint.dragOffset : QPoint();
  };
  for (const SurfaceItem& item : *paint.items) {
    const QPoint offset = offsetOf(item);
    painter.save();
    if (!item.clip.isNull()) painter.setClipRect(item.clip.translated(parentOffsetOf(item)));
    if (item.kind == ItemKind::Graphic) PaintGraphicItem(painter, item, offset);
    if (item.kind == ItemKind::Windowed) PaintWindowed(painter, item, offset);
    if (item.kind == ItemKind::NonVisual) PaintSymbol(painter, item, offset);
    painter.restore();
  }
  // What the window will not show is seen, but as lying off it.
  painter.save();
  painter.setClipRegion(QRegion(paint.canvas).subtracted(QRegion(client)));
  painter.fillRect(paint.canvas, kOffWindowVeil);
  painter.restore();
  // A second pass without the parents' clip, so handles stay visible on an item that is partly cut
  // off or covered.
  for (const SurfaceItem& item : *paint.items) {
    const auto at = std::find(paint.selection.begin(), paint.selection.end(), item.component);
    if (at != paint.selection.end())
      PaintSelection(painter, item.rect.translated(offsetOf(item)), at == paint.selection.begin());
  }
  if (!paint.outline.isNull()) {
    painter.setPen(QPen(kSelection, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(paint.outline.adjusted(0, 0, -1, -1));
  }
}

void PaintGrid(QPainter& painter, const QRect& area, int step) {
  QPolygon dots;
  // Rounds up to a grid line: 17 with step 8 gives 24 / 8 * 8 = 24. Callers here pass at least 0,
  // because negative values would round differently. The step must be positive; zero would divide
  // by zero.
  const auto first = [step](int from) { return (from + step - 1) / step * step; };
  for (int y = first(std::max(area.top(), 0)); y <= area.bottom(); y += step)
    for (int x = first(std::max(area.left(), 0)); x <= area.right(); x += step) dots << QPoint(x, y);
  painter.setPen(QColor(0, 0, 0));
  painter.drawPoints(dots);
}

}  // namespace designer
