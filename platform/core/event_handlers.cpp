#include <letrix/core/event_handlers.h>

#include <algorithm>
#include <utility>

const EventHandler& EventHandlers::Get(EventSlot slot) const {
  static const EventHandler unset;
  for (const Entry& e : FEntries)
    if (e.slot == slot) return e.handler;
  return unset;
}

void EventHandlers::Set(EventSlot slot, EventHandler handler) {
  if (!handler.name.empty() || handler.Assigned()) {
    Slot(slot) = std::move(handler);
    return;
  }
  std::erase_if(FEntries, [slot](const Entry& e) { return e.slot == slot; });
  if (FEntries.empty()) FEntries.shrink_to_fit();
}

EventHandler& EventHandlers::Slot(EventSlot slot) {
  for (Entry& e : FEntries)
    if (e.slot == slot) return e.handler;
  return FEntries.emplace_back(Entry{slot, {}}).handler;
}
