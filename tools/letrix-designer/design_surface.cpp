#include "design_surface.h"

#include <algorithm>
#include <cstdint>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "surface_grid.h"
#include "surface_painter.h"

namespace designer {

DesignSurface::DesignSurface(DesignSession& session, QWidget* parent) : QWidget(parent), FSession(session) {
  setFocusPolicy(Qt::ClickFocus);
  // The window's actions on the selection, added to the canvas.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(&session, &DesignSession::DocumentReplaced, this, [this] {
    FDrag.reset();
    Relayout();
  });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Relayout(); });
  connect(&session, &DesignSession::SelectionChanged, this, [this] { update(); });
  Relayout();
}

void DesignSurface::Relayout() {
  FItems = FSession.HasDocument() ? SurfaceItems(*FSession.Root()) : std::vector<SurfaceItem>();
  FCanvas = FSession.HasDocument() ? CanvasBounds(ClientSize(*FSession.Root()), FItems) : QRect();
  setFixedSize(sizeHint());
  update();
}

QSize DesignSurface::sizeHint() const {
  return FCanvas.size();
}

QPoint DesignSurface::ClientPoint(const QMouseEvent& event) const {
  return event.position().toPoint() + FCanvas.topLeft();
}

void DesignSurface::paintEvent(QPaintEvent* event) {
  if (!FSession.HasDocument()) return;
  QPainter painter(this);
  painter.translate(FormOrigin());
  const TComponent* dragged = FDrag && FDrag->moving ? FDrag->component : nullptr;
  PaintSurface(painter, {FCanvas, FSession.Root(), &FItems, FSession.Selected(), dragged, FDrag ? FDrag->offset : QPoint()});
  // Only while a drag snaps to it: otherwise the window is shown as it will look.
  if (dragged != nullptr && FSnap)
    PaintGrid(painter, event->rect().translated(-FormOrigin()) & QRect(QPoint(0, 0), ClientSize(*FSession.Root())),
              kGridStep);
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
  const bool right = event->button() == Qt::RightButton;
  if (!FSession.HasDocument() || (event->button() != Qt::LeftButton && !right)) return;
  const SurfaceItem* item = ItemAt(FItems, ClientPoint(*event));
  TComponent* component = item != nullptr ? item->component : nullptr;
  // The right button selects what its context menu is about.
  FSession.Select(component);
  if (component != nullptr && !right) FDrag = Drag{component, event->position().toPoint(), {}};
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
  if (!FDrag || !(event->buttons() & Qt::LeftButton)) return;
  FDrag->offset = event->position().toPoint() - FDrag->start;
  if (FDrag->offset.manhattanLength() >= QApplication::startDragDistance()) FDrag->moving = true;
  if (FDrag->moving) update();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (!FDrag || event->button() != Qt::LeftButton) return;
  const Drag drag = *FDrag;
  FDrag.reset();
  update();
  if (!drag.moving || drag.offset.isNull()) return;
  // In 64 bits: a stored place near the end of the range must not wrap.
  const auto moved = [&](const char* name, int by) {
    const int64_t to = int64_t{IntegerProperty(*drag.component, name, 0)} + by;
    return Snapped(static_cast<int>(std::clamp<int64_t>(to, INT32_MIN, INT32_MAX)), FSnap ? kGridStep : 1);
  };
  FSession.MoveTo(*drag.component, moved("Left", drag.offset.x()), moved("Top", drag.offset.y()));
}

void DesignSurface::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  TComponent* selected = FSession.HasDocument() ? FSession.Selected() : nullptr;
  if ((dx == 0 && dy == 0) || others != Qt::NoModifier || selected == nullptr || selected == FSession.Root())
    return QWidget::keyPressEvent(event);
  const int step = event->modifiers() & Qt::ShiftModifier ? kGridStep : 1;
  FSession.MoveTo(*selected, Nudged(IntegerProperty(*selected, "Left", 0), dx, step),
                  Nudged(IntegerProperty(*selected, "Top", 0), dy, step));
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && FSession.Selected() != FSession.Root()) emit EditRequested();
}

}  // namespace designer
