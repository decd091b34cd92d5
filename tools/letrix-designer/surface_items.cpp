/*
 * Lists the root's components as rectangles with a kind, and works out the canvas and the hit test
 * from that list. Its order is the stacking order, bottom first: the painter draws it forwards and
 * ItemAt searches it backwards. Geometry is clamped before it reaches QRect, whose int arithmetic
 * could overflow on extreme stored values.
 */
#include "surface_items.h"

#include <algorithm>
#include <cstdint>

#include <QWidget>

#include "controls/control.h"
#include "design_session.h"

namespace designer {

namespace {
// Stored geometry may lie anywhere in 32 bits; a rectangle's own
// arithmetic must not overflow, and a canvas is at most what a painter and
// the window system draw.
constexpr int64_t kLargestExtent = QWIDGETSIZE_MAX;
constexpr int kLargestCanvas = 32767;
// Farther off the window, the component list reaches what lies there.
constexpr int kFarthest = 4096;

int Clamped(int64_t value) { return static_cast<int>(std::clamp(value, -kLargestExtent, kLargestExtent)); }

// Built from two corners, the right edge being left + width - 1: left 10 and width 5 give columns
// 10 to 14. A negative width counts as 0 and leaves an empty rectangle.
QRect ClampedRect(int64_t left, int64_t top, int64_t width, int64_t height) {
  const QPoint topLeft(Clamped(left), Clamped(top));
  return {topLeft,
          QPoint(Clamped(left + std::max<int64_t>(width, 0) - 1), Clamped(top + std::max<int64_t>(height, 0) - 1))};
}
}  // namespace

QSize ClientSize(const TComponent& root) {
  if (const auto* window = dynamic_cast<const TWinControl*>(&root))
    return {std::clamp(window->ClientWidth(), 0, kLargestCanvas),
            std::clamp(window->ClientHeight(), 0, kLargestCanvas)};
  return {400, 300};
}

int IntegerProperty(const TPersistent& object, const char* name, int fallback) {
  const PropInfo* prop = object.ClassType().FindProperty(name);
  if (prop == nullptr || prop->kind != PropKind::Integer) return fallback;
  return static_cast<int>(prop->ordinal(object));
}

namespace {
SurfaceItem ItemFor(TComponent* c) {
  if (auto* control = dynamic_cast<TControl*>(c)) {
    const QRect rect = ClampedRect(control->Left(), control->Top(), control->Width(), control->Height());
    const ItemKind kind = dynamic_cast<TWinControl*>(c) != nullptr ? ItemKind::Windowed : ItemKind::Graphic;
    return {c, rect, kind, control->Visible(), PictureOutOfDate(*c)};
  }
  const QRect rect =
      ClampedRect(IntegerProperty(*c, "Left", 0), IntegerProperty(*c, "Top", 0), kSymbolSize, kSymbolSize);
  return {c, rect, ItemKind::NonVisual, true};
}
}  // namespace

std::vector<SurfaceItem> SurfaceItems(const TComponent& root) {
  std::vector<SurfaceItem> items;
  for (TComponent* c : root.Components()) items.push_back(ItemFor(c));
  // Sorts by the enum's order Graphic, Windowed, NonVisual, so changing that order changes the
  // stacking; the stable sort keeps component order within a kind.
  std::stable_sort(items.begin(), items.end(),
                   [](const SurfaceItem& a, const SurfaceItem& b) { return a.kind < b.kind; });
  return items;
}

QRect CanvasBounds(QSize client, const std::vector<SurfaceItem>& items) {
  const QRect reach(-kFarthest, -kFarthest, client.width() + 2 * kFarthest, client.height() + 2 * kFarthest);
  QRect bounds(QPoint(0, 0), client);
  // An item wholly beyond reach intersects to a null rectangle, which leaves bounds as they are;
  // one partly beyond it adds only its near part.
  for (const SurfaceItem& item : items) bounds |= item.rect.intersected(reach);
  bounds.adjust(-kCanvasMargin, -kCanvasMargin, kCanvasMargin, kCanvasMargin);
  // setWidth and setHeight keep the top left corner, so an oversized canvas loses its right and
  // bottom.
  bounds.setWidth(std::min(bounds.width(), kLargestCanvas));
  bounds.setHeight(std::min(bounds.height(), kLargestCanvas));
  return bounds;
}

const SurfaceItem* ItemAt(const std::vector<SurfaceItem>& items, QPoint point) {
  const auto hit = [&](bool hidden) -> const SurfaceItem* {
    // Hidden graphic controls still count in the first search; only hidden windowed ones wait for
    // the second. The result points into items.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->rect.contains(point) && (it->kind == ItemKind::Windowed && !it->visible) == hidden) return &*it;
    return nullptr;
  };
  const SurfaceItem* shown = hit(false);
  return shown != nullptr ? shown : hit(true);
}

}  // namespace designer
