/*
 * Each change to the steps, the place or the saved mark runs inside Moving, which compares the
 * clean state on both sides and signals afterwards, so listeners read the finished state. FIndex
 * splits the deque: steps before it can be undone, the rest redone. Push cuts off the redoable
 * part, merges or appends, then trims from the oldest end.
 */
#include "undo_history.h"

#include <algorithm>

namespace designer {

UndoHistory::UndoHistory(Apply apply, QObject* parent) : QObject(parent), FApply(std::move(apply)) {}

// Runs move and says what it changed.
template <class F>
void UndoHistory::Moving(F move) {
  const bool wasClean = IsClean();
  move();
  emit Changed();
  if (IsClean() != wasClean) emit CleanChanged(IsClean());
}

int UndoHistory::Push(UndoStep step, const BitmapSet& shown) {
  int dropped = 0;
  Moving([&] {
    FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FIndex), FSteps.end());
    // With 5 steps, 3 done and the save at 4, the step leading to the saved state has just been
    // erased.
    if (FClean > static_cast<std::ptrdiff_t>(FIndex)) FClean = -1;
    // MergeInto comes last because it alters the older step. Merging into the step that ends at
    // the saved state would leave changed content marked clean.
    const bool joins = FIndex > 0 && !step.mergeKey.empty() && FSteps.back().mergeKey == step.mergeKey &&
                       FClean != static_cast<std::ptrdiff_t>(FIndex) && MergeInto(FSteps.back(), step);
    if (!joins) {
      FSteps.push_back(std::move(step));
      ++FIndex;
    }
    while (!FSteps.empty() && HeldBytes(shown) > FBudget) {
      FSteps.pop_front();
      --FIndex;
      // A save at 3 moves to 2; one at 0 lay before the dropped step and is lost.
      FClean = FClean > 0 ? FClean - 1 : -1;
      ++dropped;
    }
  });
  return dropped;
}

void UndoHistory::Undo() {
  if (!CanUndo()) return;
  Moving([&] {
    --FIndex;
    FApply(FSteps[FIndex], true);
  });
}

void UndoHistory::Redo() {
  if (!CanRedo()) return;
  Moving([&] {
    FApply(FSteps[FIndex], false);
    ++FIndex;
  });
}

void UndoHistory::GoTo(int index) {
  const size_t target = static_cast<size_t>(std::clamp(index, 0, Count()));
  while (FIndex > target) Undo();
  while (FIndex < target) Redo();
}

void UndoHistory::Clear() {
  Moving([&] {
    FSteps.clear();
    FIndex = 0;
    FClean = 0;
  });
}

void UndoHistory::SetClean() {
  Moving([&] { FClean = static_cast<std::ptrdiff_t>(FIndex); });
}

size_t UndoHistory::HeldBytes(const BitmapSet& shown) const {
  size_t bytes = 0;
  BitmapSet counted;
  for (const UndoStep& step : FSteps) {
    bytes += step.ValueBytes();
    for (const TBitmap* bitmap : step.Bitmaps())
      if (!shown.contains(bitmap) && counted.insert(bitmap).second) bytes += designer::HeldBytes(*bitmap);
  }
  return bytes;
}

}  // namespace designer
