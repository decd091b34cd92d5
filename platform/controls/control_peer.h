#pragma once
// The peer of a control (controls/peer_factory.h): its widget, or its
// picture as the screen draws it. The control owns it and tells it of the
// changes it shows.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // What the control shows changed: its lines, say.
  virtual void ContentChanged() {}
  // Its place, its size or its visibility changed.
  virtual void PlaceChanged() {}
};
