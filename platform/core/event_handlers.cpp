#include <letrix/core/event_handlers.h>

#include <utility>

const EventHandler& EventHandlers::Get(EventSlot slot) const {
  static const EventHandler unset;
  if (FEntries)
    for (const Entry& e : *FEntries)
      if (e.slot == slot) return e.handler;
  return unset;
}

void EventHandlers::Set(EventSlot slot, EventHandler handler) {
  if (!handler.name.empty() || handler.Assigned()) {
    Slot(slot) = std::move(handler);
    return;
  }
  if (!FEntries) return;
  std::erase_if(*FEntries, [slot](const Entry& e) { return e.slot == slot; });
  if (FEntries->empty()) FEntries.reset();
}

EventHandler& EventHandlers::Slot(EventSlot slot) {
  if (!FEntries) FEntries = std::make_unique<std::vector<Entry>>();
  for (Entry& e : *FEntries)
    if (e.slot == slot) return e.handler;
  return FEntries->emplace_back(Entry{slot, {}}).handler;
}
