#pragma once
// A sub-object made on first write, such as a control's font: most
// components never change theirs, so until then one takes a pointer and
// reads show a default that every holder shares and none may change.
#include <memory>

template <class T>
class MadeOnWrite {
 public:
  const T& View(const T& defaults) const { return FObject ? *FObject : defaults; }
  // Made as a copy of defaults on first call, then given to connect, which
  // ties it to its holder.
  template <class Connect>
  T& Get(const T& defaults, Connect connect) const {
    if (!FObject) {
      FObject = std::make_unique<T>(defaults);
      connect(*FObject);
    }
    return *FObject;
  }

 private:
  // Mutable: the holder's accessors are const, as callers have always
  // called them, and making the object changes no value they can see.
  mutable std::unique_ptr<T> FObject;
};
