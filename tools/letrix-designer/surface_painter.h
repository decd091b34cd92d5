#pragma once
// Paints the window as it will look at run time, with what only the designer
// shows on top: outlines and names of controls without a picture, of hidden
// controls and of non-visual components, what lies off the window under a
// veil, and the selection. The painter is in client coordinates.
#include <vector>

#include <QPainter>

#include "surface_items.h"

namespace designer {

struct SurfacePaint {
  QRect canvas;  // what the canvas shows, in client coordinates
  const TComponent* root;
  const std::vector<SurfaceItem>* items;
  std::vector<TComponent*> selection;  // the one the others follow first
  std::vector<TComponent*> dragged;    // drawn at dragOffset from their places
  QPoint dragOffset;
  QRect outline;  // being drawn: a rubber band, or the size a handle gives
};

void PaintSurface(QPainter& painter, const SurfacePaint& paint);
// A dot at each crossing of the grid inside area.
void PaintGrid(QPainter& painter, const QRect& area, int step);

}  // namespace designer
