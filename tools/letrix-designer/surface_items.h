#pragma once
// What the design surface shows, where, and in which order: the window's
// graphic controls in component order, then its windowed controls, which a
// window shows above them, then a symbol for each component that has no
// place of its own at run time (a timer).
#include <vector>

#include <QRect>
#include <QSize>

#include "core/component.h"

namespace designer {

enum class ItemKind { Graphic, Windowed, NonVisual };

struct SurfaceItem {
  TComponent* component;
  QRect rect;  // in the window's client coordinates
  ItemKind kind;
  bool visible;            // a hidden control is still shown while designing, as an outline
  bool outOfDate = false;  // a picture that no longer follows its properties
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
// The topmost item at point. Hidden windowed controls come last: at run time
// they do not exist, so they must not hide the pictures under them.
const SurfaceItem* ItemAt(const std::vector<SurfaceItem>& items, QPoint point);
// A published integer property by name, or fallback when there is none.
int IntegerProperty(const TPersistent& object, const char* name, int fallback);

}  // namespace designer
