#pragma once
// Window layer: what it knows of each class it shows, registered once per
// class in UseWindowPeers (window_peers.cpp): how its peer is made, and,
// where the class needs them, how it is painted and what assistive
// technology is given of it. The program and the designer both go through
// these, so that a new class is its own files plus one registration.
#include <functional>
#include <memory>

#include <letrix/controls/peer_factory.h>
#include <letrix/core/class_info.h>

class QPainter;
class TComponent;

template <class Model, class Peer>
struct WindowClass {
  std::unique_ptr<Peer> (*makePeer)(Model& model) = nullptr;
  // A graphic control's painter, in its parent's client coordinates with
  // the painter clipped to the control: true when it drew something.
  bool (*paint)(Model& model, QPainter& painter) = nullptr;
  // Makes what assistive technology lists of a control, shown or not.
  void (*listed)(const Model& model) = nullptr;
};

// The painter and lister of a registered class, without their types.
struct WindowClassHooks {
  std::function<bool(TComponent&, QPainter&)> paint;
  std::function<void(const TComponent&)> listed;
};
void RegisterWindowClassHooks(const ClassInfo& cls, WindowClassHooks hooks);
// The hooks of the nearest class up from the component's own that has
// them, or null: a class registered without hooks takes its base's.
const WindowClassHooks* WindowClassHooksOf(const TComponent& component);

// The one registration of a class; calling it again replaces the last.
template <class Model, class Peer>
void RegisterWindowClass(const WindowClass<Model, Peer>& shown) {
  PeerFactory<Model, Peer>::Install(shown.makePeer);
  WindowClassHooks hooks;
  // The hooks are found by the component's class table, which is Model's
  // or one below it, so the component is a Model.
  if (auto* paint = shown.paint)
    hooks.paint = [paint](TComponent& c, QPainter& painter) { return paint(static_cast<Model&>(c), painter); };
  if (auto* listed = shown.listed)
    hooks.listed = [listed](const TComponent& c) { listed(static_cast<const Model&>(c)); };
  RegisterWindowClassHooks(Model::StaticClass(), std::move(hooks));
}

// Paints a graphic control with its class's painter; false when there is
// none or it had nothing to show.
bool PaintWithClassPainter(TComponent& control, QPainter& painter);
// Makes what assistive technology lists of the control, if its class says.
void MakeListedParts(const TComponent& control);
