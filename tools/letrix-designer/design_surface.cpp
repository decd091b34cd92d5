/*
 * Shows the open document on a canvas and turns mouse and key input into selections and moves made
 * through the session. Relayout caches the items and the canvas rectangle, which painting, hit
 * testing and the conversions between widget and client coordinates all read, so it runs again
 * whenever the session says that the document changed. A press records a drag, moving the mouse
 * changes only the drag's offset, and the release hands the new places to the session. The
 * components therefore keep their stored places while they are dragged.
 */
#include "design_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include "surface_grid.h"
#include "surface_painter.h"
#include "window/window_peers.h"

namespace designer {

DesignSurface::DesignSurface(DesignSession& session, QWidget* parent) : QWidget(parent), FSession(session) {
  // Pictures are painted through the window layer's screen images.
  UseWindowPeers();
  // Without a focus policy the widget would get neither the arrow keys nor the shortcuts that work
  // only while it has the focus.
  setFocusPolicy(Qt::ClickFocus);
  // The window's actions on the selection, added to the canvas.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // The drag holds raw pointers to components that are gone once the document is replaced, so it
  // is dropped before anything is laid out or painted again.
  connect(&session, &DesignSession::DocumentReplaced, this, [this] {
    FDrag.reset();
    Relayout();
  });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Relayout(); });
  // Items and canvas do not depend on the selection, so a repaint is enough.
  connect(&session, &DesignSession::SelectionChanged, this, [this] { update(); });
  Relayout();
}

void DesignSurface::Relayout() {
  FItems = FSession.HasDocument() ? SurfaceItems(*FSession.Root()) : std::vector<SurfaceItem>();
  FCanvas = FSession.HasDocument() ? CanvasBounds(ClientSize(*FSession.Root()), FItems) : QRect();
  setFixedSize(sizeHint());
  update();
}

// Rounded up so that the last partial unit is not cut off: a canvas 500 wide at density 1.5 needs
// 333.3 units and gets 334.
QSize DesignSurface::sizeHint() const {
  const double scale = Scale();
  return {static_cast<int>(std::ceil(FCanvas.width() * scale)), static_cast<int>(std::ceil(FCanvas.height() * scale))};
}

// Widget units per canvas pixel: at density 2 this is 0.5, so that one canvas pixel covers one
// pixel of the screen.
double DesignSurface::Scale() const { return FActualPixels ? 1 / devicePixelRatioF() : 1; }

QPoint DesignSurface::FormOrigin() const { return ToWidget({0, 0}).toPoint(); }

// The canvas may start left of or above the client area: with its corner at (-16, -16) and a scale
// of 0.5, client (0, 0) lies at (8, 8).
QPointF DesignSurface::ToWidget(QPoint client) const { return QPointF(client - FCanvas.topLeft()) * Scale(); }

void DesignSurface::SetActualPixels(bool on) {
  FActualPixels = on;
  Relayout();
}

bool DesignSurface::event(QEvent* event) {
  // Moved to a screen of another density: the canvas takes its new size.
  if (event->type() == QEvent::ScreenChangeInternal) Relayout();
  return QWidget::event(event);
}

// A distance, so unlike ClientPoint it leaves the canvas's corner out: at a scale of 0.5, 10
// widget units are 20 canvas pixels.
QPoint DesignSurface::CanvasDelta(QPoint widgetDelta) const { return (QPointF(widgetDelta) / Scale()).toPoint(); }

QPoint DesignSurface::ClientPoint(const QMouseEvent& event) const {
  return (event.position() / Scale()).toPoint() + FCanvas.topLeft();
}

void DesignSurface::paintEvent(QPaintEvent* event) {
  if (!FSession.HasDocument()) return;
  QPainter painter(this);
  // QPainter applies the last transformation first: points are shifted by the canvas's corner and
  // then scaled, as in ToWidget. In the other order the shift would not be scaled.
  painter.scale(Scale(), Scale());
  painter.translate(-FCanvas.topLeft());
  const bool moving = FDrag && FDrag->moving;
  PaintSurface(painter, {FCanvas, FSession.Root(), &FItems, FSession.Selection(),
                         moving ? FDrag->components : std::vector<TComponent*>(), moving ? FDrag->offset : QPoint()});
  // Only while a drag snaps to it: otherwise the window is shown as it will look.
  if (moving && FSnap)
    PaintGrid(painter,
              painter.transform().inverted().mapRect(QRect(event->rect())) &
                  QRect(QPoint(0, 0), ClientSize(*FSession.Root())),
              kGridStep);
}

std::vector<TComponent*> DesignSurface::Movable() const {
  std::vector<TComponent*> movable = FSession.Selection();
  std::erase(movable, FSession.Root());
  return movable;
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
  const bool right = event->button() == Qt::RightButton;
  if (!FSession.HasDocument() || (event->button() != Qt::LeftButton && !right)) return;
  const SurfaceItem* item = ItemAt(FItems, ClientPoint(*event));
  TComponent* component = item != nullptr ? item->component : nullptr;
  if (!right && (event->modifiers() & Qt::ControlModifier)) return FSession.ToggleSelected(component);
  const std::vector<TComponent*> selection = Movable();
  // A press on a component that is already selected keeps the whole selection, so that several can
  // be dragged together.
  const bool inSelection = std::find(selection.begin(), selection.end(), component) != selection.end();
  // The right button selects what its context menu is about.
  if (!inSelection) FSession.Select(component);
  // Movable() is asked again because Select may just have changed the selection.
  if (component != nullptr && !right) FDrag = Drag{Movable(), event->position().toPoint(), {}};
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
  if (!FDrag || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint moved = event->position().toPoint() - FDrag->start;
  // Measured from the press each time, not added up from event to event, so rounding does not
  // accumulate.
  FDrag->offset = CanvasDelta(moved);
  // Once set it stays set, so a drag brought back near its start is still a drag.
  if (moved.manhattanLength() >= QApplication::startDragDistance()) FDrag->moving = true;
  if (FDrag->moving) update();
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (!FDrag || event->button() != Qt::LeftButton) return;
  const Drag drag = *FDrag;
  // Cleared before the move, since the session's signals can reach this widget while MoveSelection
  // runs.
  FDrag.reset();
  update();
  if (!drag.moving || drag.offset.isNull()) return;
  // In 64 bits: a stored place near the end of the range must not wrap.
  const int step = FSnap ? kGridStep : 1;
  MoveSelection(
      drag.components,
      [&](int value, int by) {
        // The new place is snapped, not the distance. A Left of 2147483640 dragged by 20 is held
        // at 2147483647 before the cast.
        return Snapped(static_cast<int>(std::clamp<int64_t>(int64_t{value} + by, INT32_MIN, INT32_MAX)), step);
      },
      drag.offset.x(), drag.offset.y());
}

void DesignSurface::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const std::vector<TComponent*> movable = FSession.HasDocument() ? Movable() : std::vector<TComponent*>();
  // The base class ignores the key, so it goes on to the parent widgets.
  if ((dx == 0 && dy == 0) || others != Qt::NoModifier || movable.empty()) return QWidget::keyPressEvent(event);
  const int step = event->modifiers() & Qt::ShiftModifier ? kGridStep : 1;
  MoveSelection(
      movable, [step](int value, int by) { return Nudged(value, by, step); }, dx, dy);
}

void DesignSurface::MoveSelection(const std::vector<TComponent*>& components, const std::function<int(int, int)>& moved,
                                  int dx, int dy) {
  // Both branches make one undoable step; the new places are worked out from the stored ones
  // before any is written.
  if (components.size() == 1) {
    TComponent& c = *components.front();
    FSession.MoveTo(c, moved(IntegerProperty(c, "Left", 0), dx), moved(IntegerProperty(c, "Top", 0), dy));
    return;
  }
  std::vector<DesignSession::Placement> places;
  QStringList names;
  for (TComponent* c : components) {
    places.push_back({c, moved(IntegerProperty(*c, "Left", 0), dx), moved(IntegerProperty(*c, "Top", 0), dy)});
    names << QString::fromStdString(c->Name());
  }
  FSession.MoveAll("Move " + names.join(", "), places);
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first click's press has already set the selection. The second click arrives here instead
  // of in mousePressEvent, so it starts no drag.
  if (event->button() == Qt::LeftButton && FSession.Selected() != FSession.Root()) emit EditRequested();
}

}  // namespace designer
