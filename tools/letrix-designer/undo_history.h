#pragma once
// The steps that can be undone and redone, kept within a byte budget: past
// it the oldest steps are dropped, and a step larger than the whole budget
// is not kept at all. A picture is counted once however many steps share it,
// and not at all while the document shows it.
#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_set>

#include <QObject>
#include <QString>

#include "undo_step.h"

namespace designer {

using BitmapSet = std::unordered_set<const TBitmap*>;

class UndoHistory : public QObject {
  Q_OBJECT

 public:
  static constexpr size_t kDefaultBudget = size_t{1} << 30;

  // apply makes the document as it was before (undo) or after (redo) a step.
  using Apply = std::function<void(const UndoStep& step, bool undo)>;
  explicit UndoHistory(Apply apply, QObject* parent = nullptr);

  // The step has already been made; it joins the last one when both have
  // the same merge key and nothing was undone or saved in between. Returns
  // how many steps were dropped to stay within the budget, this one
  // included when it alone is too large.
  int Push(UndoStep step, const BitmapSet& shown);
  void Undo();
  void Redo();
  // Undoes or redoes until index steps are done.
  void GoTo(int index);
  void Clear();

  bool CanUndo() const { return FIndex > 0; }
  bool CanRedo() const { return FIndex < FSteps.size(); }
  QString UndoText() const { return CanUndo() ? FSteps[FIndex - 1].label : QString(); }
  QString RedoText() const { return CanRedo() ? FSteps[FIndex].label : QString(); }
  int Count() const { return static_cast<int>(FSteps.size()); }
  int Index() const { return static_cast<int>(FIndex); }
  QString Text(int step) const { return FSteps.at(static_cast<size_t>(step)).label; }

  bool IsClean() const { return FClean == static_cast<std::ptrdiff_t>(FIndex); }
  void SetClean();

  // What the steps hold that the document does not show.
  size_t HeldBytes(const BitmapSet& shown) const;
  size_t Budget() const { return FBudget; }
  void SetBudget(size_t bytes) { FBudget = bytes; }

 signals:
  void Changed();  // steps, place or clean state
  void CleanChanged(bool clean);

 private:
  template <class F>
  void Moving(F move);

  Apply FApply;
  std::deque<UndoStep> FSteps;
  size_t FIndex = 0;          // steps before it are done
  std::ptrdiff_t FClean = 0;  // the index of the saved state; -1 once it cannot come back
  size_t FBudget = kDefaultBudget;
};

}  // namespace designer
