#pragma once
// What the window layer keeps for a control to show it on the screen: its
// widget, or its picture as the screen draws it. The control owns it and
// tells it of the changes it shows. Without a window layer, as in the
// authoring tool, no control has one and nothing is shown.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // What the control shows changed: its lines, say.
  virtual void ContentChanged() {}
  // Its place, its size or its visibility changed.
  virtual void PlaceChanged() {}
};
