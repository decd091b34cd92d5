#pragma once
// The event handlers a component has been given. A class publishes several
// events and most components have none of them set, so only those set take
// room.
#include <cstdint>
#include <memory>
#include <string>

#include <letrix/core/object.h>

// The value of an event property: the stored handler name and, once bound
// by name to a method of the root, the handler itself.
struct EventHandler {
  std::string name;
  TNotifyEvent call;
  bool Assigned() const { return static_cast<bool>(call); }
  void operator()(TObject* sender) const {
    if (call) call(sender);
  }
};

// An event of a class tree, numbered so that a class goes on from its
// base's last number.
using EventSlot = uint8_t;

class EventHandlers {
 public:
  // The handler set in slot, or an unset one.
  const EventHandler& Get(EventSlot slot) const;
  // One without a name or a call takes no room.
  void Set(EventSlot slot, EventHandler handler);
  // The handler of slot, made unset if there was none, for binding.
  EventHandler& Slot(EventSlot slot);

 private:
  // One allocation a handler set, and one pointer for a component with none.
  struct Entry {
    EventSlot slot;
    EventHandler handler;
    std::unique_ptr<Entry> next;
  };
  std::unique_ptr<Entry> FFirst;
};
