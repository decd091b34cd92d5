#pragma once
// Window layer: how graphic controls are painted with Qt, by the form's
// window and by the designer's surface alike.
#include <memory>

#include <letrix/controls/control_peer.h>

class QPainter;
class TGraphicControl;
class TImage;
class TWinControl;

// Paints control in its parent's client coordinates; the painter is
// already clipped to the control's bounds. False when it drew nothing: a
// class the window layer does not draw, an image without a picture.
bool PaintGraphic(TGraphicControl& control, QPainter& painter);

// The peer of an image: its picture as the screen shows it.
std::unique_ptr<ControlPeer> MakeScreenImage(TImage& image);
// Makes the screen images of parent's images and of its windowed
// children's that are not made yet, as their first paint would.
void PrepareScreenImages(const TWinControl& parent);
// An image's painter (window_classes.h).
bool PaintImage(TImage& image, QPainter& painter);
