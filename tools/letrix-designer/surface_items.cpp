/*
 * Turns a component tree into a flat list of rectangles in painting order and answers geometric
 * questions about it. SurfaceItems picks the components at the top, and AddItems makes items of
 * one level, sorts them by kind and descends into windowed controls. Later items lie above earlier
 * ones, which is why ItemAt searches from the end.
 */
#include "surface_items.h"

#include <algorithm>
#include <cstdint>

#include <QWidget>

#include <letrix/controls/control.h>
#include "design_session.h"
#include "placeholder.h"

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

// QRect's corners are inclusive, hence the -1: left 10 with width 5 ends at 14. A negative size
// counts as 0 and gives an empty rectangle. The sums are made in 64 bits, before clamping, so an
// edge near the 32-bit limit cannot overflow.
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

// A property of that name but of another kind also gives the fallback.
int IntegerProperty(const TPersistent& object, const char* name, int fallback) {
  const PropInfo* prop = object.ClassType().FindProperty(name);
  if (prop == nullptr || prop->kind != PropKind::Integer) return fallback;
  return static_cast<int>(prop->ordinal(object));
}

namespace {
SurfaceItem ItemFor(TComponent* c) {
  const auto* placeholder = dynamic_cast<const design::TPlaceholder*>(c);
  // A placeholder without bounds falls through to the symbol below, placed by its published Left
  // and Top, or at 0, 0 when it has none.
  if (auto* control = dynamic_cast<TControl*>(c); control != nullptr && (placeholder == nullptr || placeholder->HasBounds())) {
    const QRect rect = ClampedRect(control->Left(), control->Top(), control->Width(), control->Height());
    const ItemKind kind = dynamic_cast<TWinControl*>(c) != nullptr ? ItemKind::Windowed : ItemKind::Graphic;
    return {c, rect, kind, control->Visible(), PictureOutOfDate(*c)};
  }
  const QRect rect =
      ClampedRect(IntegerProperty(*c, "Left", 0), IntegerProperty(*c, "Top", 0), kSymbolSize, kSymbolSize);
  // Counted as visible so that ItemAt can pick it.
  return {c, rect, ItemKind::NonVisual, true};
}

// Graphic controls, then windowed ones each followed by what it holds,
// then symbols; those inside a parent placed and clipped in it.
void AddItems(const std::vector<TComponent*>& components, const SurfaceItem* parent, std::vector<SurfaceItem>& items) {
  std::vector<SurfaceItem> level;
  level.reserve(components.size());
  for (TComponent* c : components) {
    SurfaceItem item = ItemFor(c);
    if (parent != nullptr) {
      // Left and Top count from the parent's corner, which is already in window coordinates: a
      // child at 5, 5 in a parent at 100, 50 lands at 105, 55.
      item.origin = parent->rect.topLeft();
      item.rect.translate(item.origin);
      item.clip = parent->clip.isNull() ? parent->rect : parent->clip & parent->rect;
      item.parents = parent->parents;
      item.parents.push_back(parent->component);
    }
    level.push_back(std::move(item));
  }
  // Kinds compare in the order the enum declares them. The sort must be stable, or controls of one
  // kind would lose their component order and with it their stacking.
  std::stable_sort(level.begin(), level.end(),
                   [](const SurfaceItem& a, const SurfaceItem& b) { return a.kind < b.kind; });
  for (SurfaceItem& item : level) {
    items.push_back(std::move(item));
    const auto* window = dynamic_cast<const TWinControl*>(items.back().component);
    if (window == nullptr || window->Controls().empty() || items.back().kind != ItemKind::Windowed) continue;
    // A copy, because the recursion appends to items and may reallocate it, leaving a reference
    // into it dangling.
    const SurfaceItem holder = items.back();
    AddItems(std::vector<TComponent*>(window->Controls().begin(), window->Controls().end()), &holder, items);
  }
}

// A control whose parent is another control is that parent's to show.
bool AtTheTop(const TComponent& c, const TComponent& root) {
  // AddItems reaches the other controls through their parent's Controls(); listing them here too
  // would show them twice.
  const auto* control = dynamic_cast<const TControl*>(&c);
  return control == nullptr || control->Parent() == nullptr || control->Parent() == &root;
}
}  // namespace

std::vector<SurfaceItem> SurfaceItems(const TComponent& root) {
  std::vector<TComponent*> top;
  for (TComponent* c : design::AllComponents(root))
    if (AtTheTop(*c, root)) top.push_back(c);
  std::vector<SurfaceItem> items;
  items.reserve(top.size());
  AddItems(top, nullptr, items);
  return items;
}

QRect CanvasBounds(QSize client, const std::vector<SurfaceItem>& items) {
  // Items are cut to this before they are joined, so one stray control cannot stretch the canvas.
  // With a client width of 400 it runs from -4096 to 4495; an item wholly outside adds nothing.
  const QRect reach(-kFarthest, -kFarthest, client.width() + 2 * kFarthest, client.height() + 2 * kFarthest);
  QRect bounds(QPoint(0, 0), client);
  for (const SurfaceItem& item : items) bounds |= item.rect.intersected(reach);
  bounds.adjust(-kCanvasMargin, -kCanvasMargin, kCanvasMargin, kCanvasMargin);
  // Setting the width moves the right edge, so an oversized canvas is cut at the right and bottom.
  bounds.setWidth(std::min(bounds.width(), kLargestCanvas));
  bounds.setHeight(std::min(bounds.height(), kLargestCanvas));
  return bounds;
}

// The result points into items and lasts only while that vector is unchanged.
const SurfaceItem* ItemAt(const std::vector<SurfaceItem>& items, QPoint point) {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->visible && it->Shows(point)) return &*it;
  return nullptr;
}

std::array<QRect, 4> SelectionHandles(const QRect& rect) {
  // Outside the item, so that its own edge (a picture's frame) stays seen.
  const QRect around = rect.adjusted(-2, -2, 1, 1);
  constexpr int s = 5;
  // For a rectangle from 0 to 9, around runs from -2 to 10: the top left handle covers -6 to -2
  // and the bottom right one 10 to 14.
  return {QRect(around.topLeft() + QPoint(1 - s, 1 - s), QSize(s, s)),
          QRect(around.topRight() + QPoint(0, 1 - s), QSize(s, s)),
          QRect(around.bottomLeft() + QPoint(1 - s, 0), QSize(s, s)), QRect(around.bottomRight(), QSize(s, s))};
}

// The opposite edge stays put and stops the moving one: dragging the left edge of 0 to 9 by 20
// gives min(20, 9) = 9, one pixel wide.
QRect ResizedBy(const QRect& rect, int handle, QPoint delta) {
  QRect resized = rect;
  if (handle == 0 || handle == 2) resized.setLeft(std::min(rect.left() + delta.x(), rect.right()));
  else resized.setRight(std::max(rect.right() + delta.x(), rect.left()));
  if (handle == 0 || handle == 1) resized.setTop(std::min(rect.top() + delta.y(), rect.bottom()));
  else resized.setBottom(std::max(rect.bottom() + delta.y(), rect.top()));
  return resized;
}

}  // namespace designer
