#pragma once
// How a model object gets its peer, the window layer's object that shows it
// (a window, a widget, a screen image, an event-loop timer). The window
// layer installs one factory per shown class; without one, as in the
// authoring tool and most tests, no object gets a peer and nothing is shown.
#include <functional>
#include <memory>
#include <utility>

template <class Model, class Peer>
class PeerFactory {
 public:
  using Make = std::function<std::unique_ptr<Peer>(Model& model)>;
  // Returns the factory it replaces.
  static Make Install(Make make) { return std::exchange(Slot(), std::move(make)); }
  // The peer for model, or null when no factory is installed.
  static std::unique_ptr<Peer> MakeFor(Model& model) { return Slot() ? Slot()(model) : nullptr; }

 private:
  static Make& Slot() {
    static Make make;
    return make;
  }
};
