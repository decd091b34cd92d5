/*
 * Works out what an edit did to a document and replays it in either direction. DiffStates compares
 * the packed state from before with the live components, keeping value changes for those it can
 * match and whole states for the others. StateAcross carries a list of states over such a step,
 * and MergeInto folds two value-only steps into one. Places are indexes into the component list
 * with the root at 0, and removed and added stay in ascending order, which StateAcross depends on.
 */
#include "undo_step.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace designer {
namespace {

// The changes of one component; nullopt when its table does not line up,
// which makes it a component replaced rather than changed.
std::optional<ComponentChange> Compare(const ComponentState& before, const ComponentState& after, size_t from,
                                       size_t to) {
  // Nested elsewhere or entered otherwise, it is written in another place.
  if (before.properties.size() != after.properties.size() || before.pictures.size() != after.pictures.size() ||
      before.nestedIn != after.nestedIn || !(before.entry == after.entry) || !SameKept(before, after))
    return std::nullopt;
  ComponentChange change{from, to, before.name, after.name, {}, {}};
  for (size_t i = 0; i < before.properties.size(); ++i) {
    const PropertyValue& b = before.properties[i];
    const PropertyValue& a = after.properties[i];
    // Values are paired by position, so another name at the same position means the two tables
    // cannot be compared at all.
    if (b.name != a.name) return std::nullopt;
    if (b.stored != a.stored || !SameValue(b.value, a.value)) change.properties.push_back({b.name, b, a});
  }
  for (size_t i = 0; i < before.pictures.size(); ++i) {
    const PictureValue& b = before.pictures[i];
    const PictureValue& a = after.pictures[i];
    if (b.name != a.name) return std::nullopt;
    // Both bitmaps are alive here, so equal addresses are the same bitmap.
    if (b.bitmap != a.bitmap) change.pictures.push_back({b.name, b.bitmap, a.bitmap});
  }
  return change;
}

// Places are left out of the test: when the component at 1 is removed, the one at 2 moves to 1,
// and that alone is no change to record.
bool Unchanged(const ComponentChange& change) {
  return change.nameBefore == change.nameAfter && change.properties.empty() && change.pictures.empty();
}

void SetValues(ComponentState& state, const ComponentChange& change, bool undo) {
  state.name = undo ? change.nameBefore : change.nameAfter;
  for (const PropertyChange& p : change.properties)
    for (PropertyValue& v : state.properties)
      if (v.name == p.name) v = undo ? p.before : p.after;
  for (const PictureChange& p : change.pictures)
    for (PictureValue& v : state.pictures)
      if (v.name == p.name) v.bitmap = undo ? p.before : p.after;
}

}  // namespace

size_t UndoStep::ValueBytes() const {
  size_t bytes = sizeof(*this) + selectionBefore.capacity() + selectionAfter.capacity();
  for (const auto* names : {&alsoSelectedBefore, &alsoSelectedAfter})
    for (const std::string& name : *names) bytes += sizeof(name) + name.capacity();
  for (const ComponentChange& c : changed) {
    bytes += sizeof(c) + c.nameBefore.capacity() + c.nameAfter.capacity();
    // The name is held three times: in the change itself and in its before and after values.
    for (const PropertyChange& p : c.properties)
      bytes += sizeof(p) + 3 * p.name.capacity() + HeldBytes(p.before.value) + HeldBytes(p.after.value);
    for (const PictureChange& p : c.pictures) bytes += sizeof(p) + p.name.capacity();
  }
  for (const auto* side : {&removed, &added})
    for (const auto& [place, state] : *side) bytes += sizeof(place) + HeldBytes(state);
  return bytes;
}

// The same bitmap can be listed more than once, so UndoHistory::HeldBytes counts through a set.
// The pointers are borrowed from the step's shared pointers and own nothing.
std::vector<const TBitmap*> UndoStep::Bitmaps() const {
  std::vector<const TBitmap*> bitmaps;
  for (const ComponentChange& c : changed)
    for (const PictureChange& p : c.pictures)
      for (const TBitmap* b : {p.before.get(), p.after.get()})
        if (b != nullptr) bitmaps.push_back(b);
  for (const auto* side : {&removed, &added})
    for (const auto& entry : *side)
      for (const PictureValue& p : entry.second.pictures)
        if (p.bitmap) bitmaps.push_back(p.bitmap.get());
  return bitmaps;
}

bool MergeInto(UndoStep& older, const UndoStep& newer) {
  if (older.Structural() || newer.Structural()) return false;
  for (const ComponentChange& c : newer.changed) {
    // The place after the older step is the place before the newer one, which identifies the
    // component. Only the after side is then overwritten: 10 to 11 followed by 11 to 12 becomes 10
    // to 12.
    const auto same = std::find_if(older.changed.begin(), older.changed.end(),
                                   [&](const ComponentChange& o) { return o.after == c.before; });
    if (same == older.changed.end()) {
      // The older step did not touch this component, so its before values also hold for the start
      // of the merged step.
      older.changed.push_back(c);
      continue;
    }
    same->nameAfter = c.nameAfter;
    for (const PropertyChange& p : c.properties) {
      const auto prop = std::find_if(same->properties.begin(), same->properties.end(),
                                     [&](const PropertyChange& o) { return o.name == p.name; });
      if (prop == same->properties.end()) same->properties.push_back(p);
      else prop->after = p.after;
    }
    for (const PictureChange& p : c.pictures) {
      const auto picture = std::find_if(same->pictures.begin(), same->pictures.end(),
                                        [&](const PictureChange& o) { return o.name == p.name; });
      if (picture == same->pictures.end()) same->pictures.push_back(p);
      else picture->after = p.after;
    }
  }
  older.label = newer.label;
  older.selectionAfter = newer.selectionAfter;
  older.alsoSelectedAfter = newer.alsoSelectedAfter;
  return true;
}

UndoStep DiffStates(const PackedDocument& before, const TComponent& root) {
  UndoStep step;
  std::vector<const TComponent*> after{&root};
  after.insert(after.end(), root.Components().begin(), root.Components().end());
  std::unordered_map<const TComponent*, size_t> placeAfter;
  for (size_t j = 0; j < after.size(); ++j) placeAfter.emplace(after[j], j);
  // Marks the live components that were matched. One found by address but refused by Compare stays
  // unmarked and so ends up in both removed and added.
  std::vector<bool> kept(after.size(), false);
  bool inOrder = true;
  size_t lastPlace = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    // The old address serves only as a lookup key here, since the component may no longer exist.
    const auto found = placeAfter.find(before[i].head.component);
    std::optional<ComponentChange> change;
    // A removed component's address may be taken again by a new one of another class.
    if (found != placeAfter.end() && after[found->second]->ClassName() == before[i].head.className)
      change = Compare(Unpack(before[i]), CaptureComponent(*after[found->second], root), i, found->second);
    if (!change) {
      step.removed.emplace_back(i, Unpack(before[i]));
      continue;
    }
    kept[change->after] = true;
    // Matched components must keep rising places. If A and B go from places 1 and 2 to 2 and 1, A
    // sets lastPlace to 2 and B's 1 is not above it, so the order has changed.
    inOrder = inOrder && (i == 0 || change->after > lastPlace);
    lastPlace = change->after;
    if (!Unchanged(*change)) step.changed.push_back(std::move(*change));
  }
  for (size_t j = 0; j < after.size(); ++j)
    if (!kept[j]) step.added.emplace_back(j, CaptureComponent(*after[j], root));
  if (inOrder) return step;
  // Components in another order: all of them leave and come back, the root aside.
  std::erase_if(step.changed, [](const ComponentChange& c) { return c.before != 0; });
  step.removed.clear();
  step.added.clear();
  for (size_t i = 1; i < before.size(); ++i) step.removed.emplace_back(i, Unpack(before[i]));
  for (size_t j = 1; j < after.size(); ++j) step.added.emplace_back(j, CaptureComponent(*after[j], root));
  return step;
}

DocumentState StateAcross(DocumentState now, const UndoStep& step, bool undo) {
  // Going from R, A, B, C to R, B, the removed places are 1 and 3. Redo erases 3 before 1, so that
  // the first erase does not shift the second. Undo inserts A at 1 and then C at 3, each place
  // being right once the lower ones are filled.
  const auto& leaving = undo ? step.added : step.removed;
  const auto& coming = undo ? step.removed : step.added;
  for (auto it = leaving.rbegin(); it != leaving.rend(); ++it)
    now.erase(now.begin() + static_cast<std::ptrdiff_t>(it->first));
  for (const auto& [place, state] : coming) now.insert(now.begin() + static_cast<std::ptrdiff_t>(place), state);
  // Done last, because c.before and c.after are places in the finished list, not in the one passed
  // in.
  for (const ComponentChange& c : step.changed) SetValues(now[undo ? c.before : c.after], c, undo);
  return now;
}

}  // namespace designer
