#pragma once
// An undoable step as what it changed: the values of the properties that
// changed, a picture only when it changed (shared, never copied), and the
// components that left or joined the document, whole.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "document_state.h"

namespace designer {

struct PropertyChange {
  std::string name;
  PropertyValue before, after;
};

struct PictureChange {
  std::string name;
  std::shared_ptr<const TBitmap> before, after;
};

// One component present before and after the step, by its place in each.
struct ComponentChange {
  size_t before, after;
  std::string nameBefore, nameAfter;
  std::vector<PropertyChange> properties;
  std::vector<PictureChange> pictures;
};

struct UndoStep {
  QString label;
  std::string selectionBefore, selectionAfter;                     // a component's name; empty for the root
  std::vector<std::string> alsoSelectedBefore, alsoSelectedAfter;  // the others selected with it
  std::vector<ComponentChange> changed;
  // By place in the document before (removed) or after (added) the step.
  std::vector<std::pair<size_t, ComponentState>> removed, added;
  // Steps with the same key that follow one another are one step (nudges
  // of one selection); empty for a step of its own.
  std::string mergeKey;

  bool Structural() const { return !removed.empty() || !added.empty(); }
  bool Empty() const { return changed.empty() && !Structural(); }
  // The bytes of the values held, pictures aside (the history counts those
  // once each, however many steps share them).
  size_t ValueBytes() const;
  std::vector<const TBitmap*> Bitmaps() const;
};

// newer folded into older, which then goes from older's before to newer's
// after; false, changing nothing, when either adds or removes components.
bool MergeInto(UndoStep& older, const UndoStep& newer);

// What changed in the document since before was packed: components are
// matched by identity, since a change runs between the two; each one's
// state now is made and compared one at a time.
UndoStep DiffStates(const PackedDocument& before, const TComponent& root);

// The state the document had before (undo) or after (redo) the step, made
// from its state now, which is the other side of the step.
DocumentState StateAcross(DocumentState now, const UndoStep& step, bool undo);

}  // namespace designer
