/*
 * Keeps a component's properties as a list and holds that list and the control's geometry in step,
 * both ways. Kept values reach the bounds through TakeBoundsFromKept, after loading or when
 * SetProperty sets a bound; later changes of geometry return through BoundsChanged. FTakingBounds
 * stops the first direction from setting off the second.
 */
#include "placeholder.h"

#include <array>
#include <climits>
#include <memory>

#include <letrix/core/exceptions.h>

namespace design {
namespace {
// The order is shared with the bounds arrays below, where index 2 and up means a size.
constexpr std::array<std::string_view, 4> kBoundNames = {"Left", "Top", "Width", "Height"};

bool IsBoundName(std::string_view name) {
  for (std::string_view bound : kBoundNames)
    if (SameIdent(bound, name)) return true;
  return false;
}
}  // namespace

const ClassInfo& TPlaceholder::StaticClass() {
  static const ClassInfo info("TPlaceholder", &TWinControl::StaticClass(), nullptr, {});
  return info;
}

TPlaceholder::TPlaceholder(TComponent* owner) : TWinControl(owner) {
  // The other methods use Kept() without a null check, so it is set from construction on.
  auto kept = std::make_unique<KeptProperties>();
  kept->whole = true;
  SetKept(std::move(kept));
}

TComponent* MakePlaceholder(TComponent* owner) { return new TPlaceholder(owner); }

const std::string& TPlaceholder::StoredClassName() const { return Kept()->className; }

const std::vector<KeptProperty>& TPlaceholder::Properties() const { return Kept()->properties; }

bool TPlaceholder::HasBounds() const { return Kept()->Find("Width") != nullptr || Kept()->Find("Height") != nullptr; }

void TPlaceholder::SetProperty(const std::string& name, const stream::Value& value) {
  if (stream::Property* kept = Kept()->Find(name)) {
    kept->value = value;
  } else {
    Kept()->properties.push_back({stream::Property(name, value, {}), KeptProperty::Kind::Unknown});
  }
  if (IsBoundName(name)) TakeBoundsFromKept();
}

void TPlaceholder::Loaded() {
  TWinControl::Loaded();
  TakeBoundsFromKept();
}

// A bound not read, or not an integer an int holds, stays as it is.
void TPlaceholder::TakeBoundsFromKept() {
  std::array<int, 4> bounds = {Left(), Top(), Width(), Height()};
  for (size_t i = 0; i < kBoundNames.size(); ++i) {
    const stream::Property* kept = Kept()->Find(kBoundNames[i]);
    if (kept == nullptr || !kept->value.IsInteger()) continue;
    const int64_t v = kept->value.integer;
    // A kept Width of 3000000000 is past the int limit of 2147483647, so the current width stands
    // while the other bounds are still applied.
    if (v >= INT32_MIN && v <= INT32_MAX) bounds[i] = static_cast<int>(v);
  }
  // Without this, BoundsChanged would overwrite a kept value that could not be applied with the
  // bound now in use.
  FTakingBounds = true;
  try {
    SetBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
  } catch (const Exception&) {
    // Bounds that overflow are drawn where they were, and kept as read.
  }
  FTakingBounds = false;
}

void TPlaceholder::BoundsChanged(const TRect& oldBounds) {
  TWinControl::BoundsChanged(oldBounds);
  if (FTakingBounds || IsLoading()) return;
  const std::array<int, 4> bounds = {Left(), Top(), Width(), Height()};
  for (size_t i = 0; i < kBoundNames.size(); ++i) {
    stream::Property* kept = Kept()->Find(kBoundNames[i]);
    // Adding a size here would make HasBounds true for a component read without one. If just Width
    // was kept, a missing Height is added.
    const bool sizeOfNonVisual = i >= 2 && !HasBounds();
    if (sizeOfNonVisual) continue;
    if (kept == nullptr) {
      Kept()->properties.push_back({stream::Property(std::string(kBoundNames[i]), stream::Value::Integer(bounds[i]), {}), KeptProperty::Kind::Unknown});
    } else if (!kept->value.IsInteger() || kept->value.integer != bounds[i]) {
      // Reached only for a value that differs or is not an integer: moving Left from 10 to 30
      // leaves an equal kept Top untouched.
      kept->value = stream::Value::Integer(bounds[i]);
    }
  }
}

}  // namespace design
