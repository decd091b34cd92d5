#pragma once
// The stand-in the designing state reads a component of an unknown class
// as: it keeps the entry whole (class name, properties with their values
// and tags, in order) and is a windowed control, so that the known
// components read inside it are its children, placed in it. Its bounds
// come from the kept Left, Top, Width and Height, and moving it writes them
// back there.
#include <string>
#include <string_view>

#include <letrix/controls/control.h>
#include <letrix/core/value_tree.h>

namespace design {

class TPlaceholder final : public TWinControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  explicit TPlaceholder(TComponent* owner);

  // The class named where it was read.
  const std::string& StoredClassName() const;
  // Whether a size was read: a control, drawn as a box; without one a
  // component that is not drawn, shown at its design position.
  bool HasBounds() const;

  const std::vector<KeptProperty>& Properties() const;
  // Replaces the value of a kept property (ignoring ASCII case), or adds it
  // at the end; the bounds follow a new Left, Top, Width or Height.
  void SetProperty(const std::string& name, const stream::Value& value);

  void Loaded() override;
  // Its children stand where the tool that wrote them laid them out, by
  // rules of a class unknown here.
  void Realign() override {}

 protected:
  void BoundsChanged(const TRect& oldBounds) override;

 private:
  void TakeBoundsFromKept();
  bool FTakingBounds = false;
};

// The maker the reader is given (ReadOptions::placeholder).
TComponent* MakePlaceholder(TComponent* owner);

}  // namespace design
