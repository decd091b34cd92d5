#pragma once
// TObject and TPersistent: the roots of the class tree, with the class
// information that reading, writing and inspecting properties go through.
#include <functional>
#include <string>

class ClassInfo;
class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;

class TObject {
 public:
  virtual ~TObject() = default;
  virtual const ClassInfo& ClassType() const = 0;
  bool InheritsFrom(const ClassInfo& cls) const;
  std::string ClassName() const;
};

class TPersistent : public TObject {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  // Copies the values of source into this object; the base refuses.
  virtual void Assign(const TPersistent* source);
};

// The class test of the platform's "as": raises EInvalidCast on a mismatch.
template <typename T>
T* As(TObject* object);
