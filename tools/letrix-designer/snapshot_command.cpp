#include "snapshot_command.h"

#include "design_session.h"

namespace designer {

SnapshotCommand::SnapshotCommand(DesignSession& session, const QString& label, SessionState before,
                                 SessionState after)
    : QUndoCommand(label), FSession(session), FBefore(std::move(before)), FAfter(std::move(after)) {}

void SnapshotCommand::undo() {
  FSession.Restore(FBefore.bytes, FBefore.selection);
  FSession.SayOutOfDate("Undone: " + text());
}

void SnapshotCommand::redo() {
  // QUndoStack::push redoes at once; the first time the step is already made.
  if (FFirstRedo) {
    FFirstRedo = false;
    return;
  }
  FSession.Restore(FAfter.bytes, FAfter.selection);
  FSession.SayOutOfDate("Redone: " + text());
}

}  // namespace designer
