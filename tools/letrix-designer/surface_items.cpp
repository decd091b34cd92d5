#include "surface_items.h"

#include <algorithm>

#include "controls/control.h"
#include "design_session.h"

namespace designer {

QSize ClientSize(const TComponent& root) {
  if (const auto* window = dynamic_cast<const TWinControl*>(&root))
    return {window->ClientWidth(), window->ClientHeight()};
  return {400, 300};
}

int IntegerProperty(const TPersistent& object, const char* name, int fallback) {
  const PropInfo* prop = object.ClassType().FindProperty(name);
  if (prop == nullptr || prop->kind != PropKind::Integer) return fallback;
  return static_cast<int>(prop->ordinal(object));
}

namespace {
SurfaceItem ItemFor(TComponent* c) {
  if (auto* control = dynamic_cast<TControl*>(c)) {
    const QRect rect(control->Left(), control->Top(), control->Width(), control->Height());
    const ItemKind kind = dynamic_cast<TWinControl*>(c) != nullptr ? ItemKind::Windowed : ItemKind::Graphic;
    return {c, rect, kind, control->Visible(), PictureOutOfDate(*c)};
  }
  const QRect rect(IntegerProperty(*c, "Left", 0), IntegerProperty(*c, "Top", 0), kSymbolSize, kSymbolSize);
  return {c, rect, ItemKind::NonVisual, true};
}
}  // namespace

std::vector<SurfaceItem> SurfaceItems(const TComponent& root) {
  std::vector<SurfaceItem> items;
  for (TComponent* c : root.Components()) items.push_back(ItemFor(c));
  std::stable_sort(items.begin(), items.end(),
                   [](const SurfaceItem& a, const SurfaceItem& b) { return a.kind < b.kind; });
  return items;
}

const SurfaceItem* ItemAt(const std::vector<SurfaceItem>& items, QPoint point) {
  const auto hit = [&](bool hidden) -> const SurfaceItem* {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->rect.contains(point) && (it->kind == ItemKind::Windowed && !it->visible) == hidden) return &*it;
    return nullptr;
  };
  const SurfaceItem* shown = hit(false);
  return shown != nullptr ? shown : hit(true);
}

}  // namespace designer
