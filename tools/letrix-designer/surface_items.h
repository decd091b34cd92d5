#pragma once
// What the design surface shows, where, and in which order: the window's
// graphic controls in component order, then its windowed controls, which a
// window shows above them, each followed by what it holds, placed and
// clipped in it in the same order, then a symbol for each component that
// has no place of its own at run time (a timer, a non-visual component of
// an unknown class).
#include <array>
#include <vector>

#include <QRect>
#include <QSize>

#include <letrix/core/component.h>

namespace designer {

enum class ItemKind { Graphic, Windowed, NonVisual };

struct SurfaceItem {
  TComponent* component;
  QRect rect;  // in the window's client coordinates
  ItemKind kind;
  bool visible;            // a hidden control is still shown while designing, as an outline
  bool outOfDate = false;  // a picture that no longer follows its properties
  // Nested in windowed controls: where the parent's client area starts, in
  // the window's client coordinates, and the part of the window it shows
  // through, the parents' rectangles intersected (null at the top).
  QPoint origin{};
  QRect clip{};
  std::vector<const TComponent*> parents{};  // outermost first; empty at the top
  // Whether point falls on the item where it shows.
  bool Shows(QPoint point) const { return rect.contains(point) && (clip.isNull() || clip.contains(point)); }
};

constexpr int kSymbolSize = 28;
// Around the window on the canvas, so that its edge is seen.
constexpr int kCanvasMargin = 16;

// The root's client area, at most 32,767 pixels a side; a root that is not
// a window gets a default.
QSize ClientSize(const TComponent& root);
std::vector<SurfaceItem> SurfaceItems(const TComponent& root);
// What the canvas shows, in client coordinates: the client area and what
// lies off it (a banner placed left of the window), within reach, with a
// margin around; at most 32,767 pixels a side.
QRect CanvasBounds(QSize client, const std::vector<SurfaceItem>& items);
// The topmost shown item at point. A hidden control is not there at run
// time, so a click passes through it (the component list still reaches it).
const SurfaceItem* ItemAt(const std::vector<SurfaceItem>& items, QPoint point);
// The selection's handles around an item's rectangle: top left, top right,
// bottom left, bottom right.
std::array<QRect, 4> SelectionHandles(const QRect& rect);
// rect with the corner of handle (an index into SelectionHandles) moved by
// delta, never smaller than a pixel.
QRect ResizedBy(const QRect& rect, int handle, QPoint delta);
// A published integer property by name, or fallback when there is none.
int IntegerProperty(const TPersistent& object, const char* name, int fallback);

}  // namespace designer
