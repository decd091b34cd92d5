/*
 * Gathers notices into a single queued pass over the form's accessible children. The pass compares
 * each painted child's snapshot with the one kept under its accessible id and sends events for the
 * differences. FPending is cleared as the pass begins, so a notice during it queues another.
 */
#include <letrix/window/accessible_changes.h>

#include <QMetaObject>

namespace {
// A control of the form's own, not a widget: Qt tells of widgets itself.
bool IsPainted(QAccessibleInterface* child) { return child != nullptr && child->object() == nullptr; }

// A bit set in changed means that this state differs, not that it is now true; the new value is
// read from the child.
void TellState(QAccessibleInterface* child, void (*mark)(QAccessible::State&)) {
  QAccessible::State changed;
  mark(changed);
  QAccessibleStateChangeEvent event(child, changed);
  QAccessible::updateAccessibility(&event);
}

void Tell(QAccessibleInterface* child, QAccessible::Event type) {
  QAccessibleEvent event(child, type);
  QAccessible::updateAccessibility(&event);
}
}  // namespace

void AccessibleChanges::Noticed() {
  if (!QAccessible::isActive() || FPending || !FWindow) return;
  FPending = true;
  // The window is the context, so Qt drops the queued call if the window is destroyed first.
  QMetaObject::invokeMethod(
      FWindow.data(), [this] { TellChanges(); }, Qt::QueuedConnection);
}

void AccessibleChanges::TellChanges() {
  FPending = false;
  QAccessibleInterface* form = FWindow ? QAccessible::queryAccessibleInterface(FWindow.data()) : nullptr;
  if (form == nullptr) return;
  for (int i = 0, count = form->childCount(); i < count; ++i) {
    QAccessibleInterface* child = form->child(i);
    if (!IsPainted(child)) continue;
    const QAccessible::State state = child->state();
    const Told now{child->rect(), !state.invisible && !state.offscreen, !state.disabled};
    // An id already present keeps its old snapshot here, which the comparison below needs.
    const auto [told, first] = FTold.try_emplace(QAccessible::uniqueId(child), now);
    // What assistive technology has not heard of yet, it asks for.
    if (first) continue;
    const Told before = std::exchange(told->second, now);
    if (before.showing != now.showing) {
      TellState(child, [](QAccessible::State& s) { s.invisible = s.offscreen = true; });
      Tell(child, now.showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
    if (before.enabled != now.enabled) TellState(child, [](QAccessible::State& s) { s.disabled = true; });
    if (before.rect != now.rect) Tell(child, QAccessible::LocationChanged);
  }
}
