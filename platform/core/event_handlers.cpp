/*
 * Keeps the handlers that are set in a singly linked list searched by slot number. Setting an
 * empty handler unlinks its entry, which ends any reference to it handed out earlier.
 */
#include <letrix/core/event_handlers.h>

#include <utility>

const EventHandler& EventHandlers::Get(EventSlot slot) const {
  // Shared by all callers, so a reference to it stays good after the call.
  static const EventHandler unset;
  for (const Entry* e = FFirst.get(); e != nullptr; e = e->next.get())
    if (e->slot == slot) return e->handler;
  return unset;
}

void EventHandlers::Set(EventSlot slot, EventHandler handler) {
  if (!handler.name.empty() || handler.Assigned()) {
    Slot(slot) = std::move(handler);
    return;
  }
  // Walks the owning links rather than the entries, so that removing the first needs no special
  // case.
  for (std::unique_ptr<Entry>* link = &FFirst; *link != nullptr; link = &(*link)->next)
    if ((*link)->slot == slot) {
      *link = std::move((*link)->next);
      return;
    }
}

EventHandler& EventHandlers::Slot(EventSlot slot) {
  for (Entry* e = FFirst.get(); e != nullptr; e = e->next.get())
    if (e->slot == slot) return e->handler;
  // The old head moves into the new entry before FFirst is replaced, so the rest of the list is
  // kept.
  FFirst = std::make_unique<Entry>(Entry{slot, {}, std::move(FFirst)});
  return FFirst->handler;
}
