#include <letrix/window/window_classes.h>

#include <unordered_map>

#include <letrix/core/component.h>

namespace {
// Never destroyed: peers and paints may come after the statics made after
// the application object, which registers before main.
std::unordered_map<const ClassInfo*, WindowClassHooks>& Registered() {
  static auto* registered = new std::unordered_map<const ClassInfo*, WindowClassHooks>;
  return *registered;
}
}  // namespace

// A class without hooks of its own takes those of the class above it.
void RegisterWindowClassHooks(const ClassInfo& cls, WindowClassHooks hooks) {
  if (hooks.paint || hooks.listed) Registered()[&cls] = std::move(hooks);
  else Registered().erase(&cls);
}

const WindowClassHooks* WindowClassHooksOf(const TComponent& component) {
  for (const ClassInfo* cls = &component.ClassType(); cls != nullptr; cls = cls->Parent()) {
    const auto found = Registered().find(cls);
    if (found != Registered().end()) return &found->second;
  }
  return nullptr;
}

bool PaintWithClassPainter(TComponent& control, QPainter& painter) {
  const WindowClassHooks* hooks = WindowClassHooksOf(control);
  return hooks != nullptr && hooks->paint && hooks->paint(control, painter);
}

void MakeListedParts(const TComponent& control) {
  const WindowClassHooks* hooks = WindowClassHooksOf(control);
  if (hooks != nullptr && hooks->listed) hooks->listed(control);
}
