/*
 * Draws the session's document as a widget and turns mouse, keyboard and drop input into session
 * calls. Relayout rebuilds the item list and canvas bounds from the session, and painting, hit
 * testing and announcements to assistive tools read them. The surface does not edit components
 * itself: a gesture ends in a call on the session, whose signals lead back to Relayout or a
 * repaint. A press records a drag, moves update its offset, and only the release changes the
 * document. Stored rectangles and places are in client coordinates, which Scale and the canvas
 * origin convert to and from widget coordinates.
 */
#include "design_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <letrix/component/Letrix.h>
#include "component_palette.h"
#include <letrix/controls/control.h>
#include "surface_accessible.h"
#include "surface_grid.h"
#include "surface_painter.h"
#include <letrix/window/window_peers.h>

namespace designer {
namespace {
// Its window places an aligned control; a place given by hand would be
// stored beside an edge that overrides it.
bool IsAligned(const TComponent& component) {
  // A component that is not a TControl gives null here and counts as not aligned, so it stays
  // movable.
  const auto* control = dynamic_cast<const TControl*>(&component);
  return control != nullptr && control->Align() != TAlign::alNone;
}

// A picture's size is what its rendering gives, and a symbol has none.
bool IsResizable(const SurfaceItem& item) {
  return item.kind != ItemKind::NonVisual && dynamic_cast<const TLetrix*>(item.component) == nullptr &&
         !IsAligned(*item.component);
}
}  // namespace

DesignSurface::DesignSurface(DesignSession& session, QWidget* parent) : QWidget(parent), FSession(session) {
  // Pictures are painted through the window layer's screen images.
  UseWindowPeers();
  setFocusPolicy(Qt::StrongFocus);
  // The window's actions on the selection, added to the canvas.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // A running drag holds component pointers that die with the old document, so it is dropped
  // before anything is laid out or painted again.
  connect(&session, &DesignSession::DocumentReplaced, this, [this] {
    FDrag.reset();
    Relayout();
  });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Relayout(); });
  // Selecting moves nothing, so a repaint is enough and the items are kept.
  connect(&session, &DesignSession::SelectionChanged, this, [this] {
    update();
    AnnounceSelection();
  });
  InstallSurfaceAccessibility();
  setAcceptDrops(true);
  Relayout();
}

// Must run whenever the document, its bounds or the scale changes, since the widget's fixed size
// comes from all three. Without a document the items and canvas are empty.
void DesignSurface::Relayout() {
  const std::vector<SurfaceItem> before = std::move(FItems);
  FItems = FSession.HasDocument() ? SurfaceItems(*FSession.Root()) : std::vector<SurfaceItem>();
  FCanvas = FSession.HasDocument() ? CanvasBounds(ClientSize(*FSession.Root()), FItems) : QRect();
  setFixedSize(sizeHint());
  update();
  AnnounceChanges(before);
}

// Only pointers of before are compared: its components may be gone.
void DesignSurface::AnnounceChanges(const std::vector<SurfaceItem>& before) {
  if (!QAccessible::isActive()) return;
  auto* self = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(this));
  if (self == nullptr) return;
  bool sameSet = before.size() == FItems.size();
  for (const SurfaceItem& item : FItems) {
    const auto was =
        std::find_if(before.begin(), before.end(), [&](const SurfaceItem& b) { return b.component == item.component; });
    // Equal sizes alone do not prove the same set: with one component removed and another added,
    // the counts match, but the new one is not found in before and clears sameSet.
    if (was == before.end()) sameSet = false;
    else if (was->rect != item.rect) {
      QAccessibleEvent moved(self->ChildFor(item.component), QAccessible::LocationChanged);
      QAccessible::updateAccessibility(&moved);
    }
  }
  if (sameSet) return;
  QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&reordered);
}

// Announces both the components that were selected and those that are now, so that a deselection
// is heard too. The remembered pointers may belong to components that are gone, so they are only
// compared with the current items and never followed.
void DesignSurface::AnnounceSelection() {
  std::vector<TComponent*> changed = FAnnouncedSelection;
  // Stored even while no assistive tool is active, so that the first announcement after one starts
  // compares with the real previous selection.
  FAnnouncedSelection = FSession.HasDocument() ? FSession.Selection() : std::vector<TComponent*>();
  changed.insert(changed.end(), FAnnouncedSelection.begin(), FAnnouncedSelection.end());
  if (!QAccessible::isActive()) return;
  auto* self = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(this));
  if (self == nullptr) return;
  // The event's state names which state changed, not its new value, so the same mask serves for
  // selecting and deselecting.
  QAccessible::State selected;
  selected.selected = true;
  for (const SurfaceItem& item : FItems)
    if (std::find(changed.begin(), changed.end(), item.component) != changed.end()) {
      QAccessibleStateChangeEvent event(self->ChildFor(item.component), selected);
      QAccessible::updateAccessibility(&event);
    }
}

QSize DesignSurface::sizeHint() const {
  const double scale = Scale();
  // Rounded up so that a fractional scale does not cut off the last row or column.
  return {static_cast<int>(std::ceil(FCanvas.width() * scale)), static_cast<int>(std::ceil(FCanvas.height() * scale))};
}

double DesignSurface::Scale() const { return FActualPixels ? 1 / devicePixelRatioF() : 1; }

// Grows outward to whole units so that the result covers the rectangle: at scale 2/3, a span from
// 10 to 14 past the canvas edge becomes 6.67 to 9.33 and is widened to 6 to 10.
QRect DesignSurface::ToWidget(const QRect& client) const {
  return QRectF(ToWidget(client.topLeft()), QSizeF(client.size()) * Scale()).toAlignedRect();
}

QPoint DesignSurface::FormOrigin() const { return ToWidget({0, 0}).toPoint(); }

// The canvas may begin left of or above the client origin: with its corner at (-20, -10) and scale
// 1, client (0, 0) lies at widget (20, 10).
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

// For distances, which must not have the canvas origin added as ToClient does for points.
QPoint DesignSurface::CanvasDelta(QPoint widgetDelta) const { return (QPointF(widgetDelta) / Scale()).toPoint(); }

QPoint DesignSurface::ClientPoint(const QMouseEvent& event) const { return ToClient(event.position().toPoint()); }

QPoint DesignSurface::ToClient(QPoint widget) const {
  return (QPointF(widget) / Scale()).toPoint() + FCanvas.topLeft();
}

void DesignSurface::paintEvent(QPaintEvent* event) {
  if (!FSession.HasDocument()) return;
  QPainter painter(this);
  // The painter applies the later translation to points first, so this order subtracts the canvas
  // corner and then scales, just as ToWidget does.
  painter.scale(Scale(), Scale());
  painter.translate(-FCanvas.topLeft());
  const bool moving = FDrag && FDrag->moving && FDrag->gesture == Gesture::Move;
  PaintSurface(painter,
               {FCanvas, FSession.Root(), &FItems, FSession.Selection(),
                moving ? FDrag->components : std::vector<TComponent*>(), moving ? FDrag->offset : QPoint(), Outline()});
  // Only while a drag snaps to it: otherwise the window is shown as it will look.
  if (moving && FSnap)
    PaintGrid(painter,
              painter.transform().inverted().mapRect(QRect(event->rect())) &
                  QRect(QPoint(0, 0), ClientSize(*FSession.Root())),
              kGridStep);
}

std::vector<TComponent*> DesignSurface::Movable() const {
  std::vector<TComponent*> movable = FSession.Selection();
  // The window itself and aligned controls stay selected but are left out of moves, so a mixed
  // selection still moves its other members.
  std::erase_if(movable, [this](TComponent* c) { return c == FSession.Root() || IsAligned(*c); });
  return movable;
}

void DesignSurface::Arm(const ClassInfo* cls) {
  FArmed = cls;
  if (cls != nullptr) setCursor(Qt::CrossCursor);
  else unsetCursor();
}

TComponent* DesignSurface::PlaceAtPointer(const ClassInfo& cls) {
  Arm(nullptr);
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  // With the pointer outside the surface, as when the class is chosen from elsewhere, the
  // component goes to client (8, 8).
  const QPoint at = rect().contains(pointer) ? ToClient(pointer) : QPoint(8, 8);
  return FSession.AddComponent(cls, at.x(), at.y());
}

void DesignSurface::dragEnterEvent(QDragEnterEvent* event) {
  if (FSession.HasDocument() && event->mimeData()->hasFormat(kClassMime)) event->acceptProposedAction();
  else event->ignore();
}

void DesignSurface::dropEvent(QDropEvent* event) {
  const ClassInfo* cls = ClassRegistry::Find(event->mimeData()->data(kClassMime).toStdString());
  if (cls == nullptr) return event->ignore();
  event->acceptProposedAction();
  const QPoint at = ToClient(event->position().toPoint());
  FSession.AddComponent(*cls, at.x(), at.y());
}

// Finds the resize handle under the point among the selected, resizable items. Where handles
// overlap, the first item in item order wins. The drag keeps the item's starting rectangle, so
// each later outline is worked out from it and not from the previous outline.
std::optional<DesignSurface::Drag> DesignSurface::HandleAt(QPoint client, QPoint widget) const {
  const std::vector<TComponent*> selection = FSession.Selection();
  for (const SurfaceItem& item : FItems) {
    if (std::find(selection.begin(), selection.end(), item.component) == selection.end() || !IsResizable(item))
      continue;
    const std::array<QRect, 4> handles = SelectionHandles(item.rect);
    for (int h = 0; h < 4; ++h)
      if (handles[static_cast<size_t>(h)].contains(client))
        return Drag{Gesture::Resize, {item.component}, widget, {}, false, h, item.rect};
  }
  return std::nullopt;
}

void DesignSurface::mousePressEvent(QMouseEvent* event) {
  const bool right = event->button() == Qt::RightButton;
  if (!FSession.HasDocument() || (event->button() != Qt::LeftButton && !right)) return;
  const QPoint at = ClientPoint(*event);
  const QPoint widget = event->position().toPoint();
  if (FArmed != nullptr) {
    // Either button uses up the armed class, so it is copied before disarming; the right button
    // only cancels.
    const ClassInfo* cls = FArmed;
    Arm(nullptr);
    if (!right) FSession.AddComponent(*cls, at.x(), at.y());
    return;
  }
  // Handles are tried before items, so one lying over another component still resizes. For the
  // left button the assignment also clears an earlier drag when no handle is hit.
  if (!right && (FDrag = HandleAt(at, widget))) return;
  const SurfaceItem* item = ItemAt(FItems, at);
  TComponent* component = item != nullptr ? item->component : nullptr;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (!right && component == nullptr) {
    if (!ctrl) FSession.Select(nullptr);
    FDrag = Drag{Gesture::Band, {}, widget, {}, false, -1, QRect(at, QSize(1, 1)), ctrl};
    return;
  }
  // Toggling starts no drag, so a Ctrl+click cannot move what it picked.
  if (!right && ctrl) return FSession.ToggleSelected(component);
  // The right button selects what its context menu is about, and keeps a
  // selection it falls in; the left one makes the picture clicked current.
  const std::vector<TComponent*> selection = FSession.Selection();
  if (std::find(selection.begin(), selection.end(), component) == selection.end()) FSession.Select(component);
  else if (!right) FSession.MakeCurrent(component);
  // Movable is asked only after the selection was updated above, so the drag carries the component
  // just pressed. The list may be empty, which the release checks for.
  if (!right) FDrag = Drag{Gesture::Move, Movable(), widget, {}, false, -1, {}, false};
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
  if (!FDrag || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint moved = event->position().toPoint() - FDrag->start;
  FDrag->offset = CanvasDelta(moved);
  // The threshold is measured in widget units, whatever the scale. Once passed it stays passed, so
  // returning close to the start does not turn the drag back into a click.
  if (moved.manhattanLength() >= QApplication::startDragDistance()) FDrag->moving = true;
  if (FDrag->moving) update();
}

// The rectangle being resized or banded, in client coordinates; null for a move, whose components
// are painted at the drag's offset instead.
QRect DesignSurface::Outline() const {
  if (!FDrag || !FDrag->moving) return {};
  if (FDrag->gesture == Gesture::Resize) return ResizedBy(FDrag->from, FDrag->handle, FDrag->offset);
  if (FDrag->gesture == Gesture::Band)
    return QRect(FDrag->from.topLeft(), FDrag->from.topLeft() + FDrag->offset).normalized();
  return {};
}

void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (!FDrag || event->button() != Qt::LeftButton) return;
  // Taken while FDrag is still set, since Outline reads it. The drag is then copied and reset
  // before the session is called, because its signals repaint and may reset FDrag themselves.
  const QRect outline = Outline();
  const Drag drag = *FDrag;
  FDrag.reset();
  update();
  if (!drag.moving) return;
  if (drag.gesture == Gesture::Band) {
    // A band begun with Ctrl adds to the selection; otherwise it replaces it, and one that touches
    // nothing leaves the window selected.
    std::vector<TComponent*> touched = drag.adding ? FSession.SelectedComponents() : std::vector<TComponent*>();
    for (const SurfaceItem& item : FItems)
      if (item.visible && item.rect.intersects(outline) &&
          std::find(touched.begin(), touched.end(), item.component) == touched.end())
        touched.push_back(item.component);
    return FSession.SetSelection(touched);
  }
  if (drag.gesture == Gesture::Resize) {
    // All four values go in one call, so a resize from the left or top edge is undone together
    // with the shift of its place.
    FSession.SetProperties(*drag.components.front(), {{"Left", stream::Value::Integer(outline.left())},
                                                      {"Top", stream::Value::Integer(outline.top())},
                                                      {"Width", stream::Value::Integer(outline.width())},
                                                      {"Height", stream::Value::Integer(outline.height())}});
    return;
  }
  // A drag brought back to where it began records no step.
  if (drag.offset.isNull() || drag.components.empty()) return;
  // In 64 bits: a stored place near the end of the range must not wrap.
  const int step = FSnap ? kGridStep : 1;
  MoveSelection(
      drag.components,
      [&](int value, int by) {
        // A stored 2147483640 moved by 20 is held at 2147483647.
        return Snapped(static_cast<int>(std::clamp<int64_t>(int64_t{value} + by, INT32_MIN, INT32_MAX)), step);
      },
      drag.offset.x(), drag.offset.y(), false);
}

void DesignSurface::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Escape gives up a class armed from the palette.
  if (key == Qt::Key_Escape && FArmed != nullptr) return Arm(nullptr);
  const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  // Shift picks the larger step and the keypad flag comes with keypad arrows, so both are allowed;
  // arrows with Ctrl, Alt or another modifier go to the base class.
  const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const std::vector<TComponent*> movable = FSession.HasDocument() ? Movable() : std::vector<TComponent*>();
  if ((dx == 0 && dy == 0) || others != Qt::NoModifier || movable.empty()) return QWidget::keyPressEvent(event);
  const int step = event->modifiers() & Qt::ShiftModifier ? kGridStep : 1;
  MoveSelection(
      movable, [step](int value, int by) { return Nudged(value, by, step); }, dx, dy, true);
}

// Works out each new place from the stored Left and Top, with 0 for a missing one, and hands them
// all over as one step. moved gets the value and its change and is called for both axes, even
// where the change is 0.
void DesignSurface::MoveSelection(const std::vector<TComponent*>& components, const std::function<int(int, int)>& moved,
                                  int dx, int dy, bool nudge) {
  std::vector<DesignSession::Placement> places;
  QStringList names;
  for (TComponent* c : components) {
    places.push_back({c, moved(IntegerProperty(*c, "Left", 0), dx), moved(IntegerProperty(*c, "Top", 0), dy)});
    names << QString::fromStdString(c->Name());
  }
  FSession.MoveAll("Move " + names.join(", "), places, nudge);
}

void DesignSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers the first click's press before the double click, so the selection already reflects
  // that click.
  if (event->button() == Qt::LeftButton && FSession.Selected() != FSession.Root()) emit EditRequested();
}

}  // namespace designer
