#pragma once
// An undoable step as the document's bytes before and after it.
#include <string>

#include <QUndoCommand>

namespace designer {

class DesignSession;

struct SessionState {
  std::string bytes;      // the document by the storing rules
  std::string selection;  // the selected component's name
};

class SnapshotCommand : public QUndoCommand {
 public:
  // The step has already been made when the command is pushed.
  SnapshotCommand(DesignSession& session, const QString& label, SessionState before, SessionState after);

  void undo() override;
  void redo() override;

 private:
  DesignSession& FSession;
  SessionState FBefore, FAfter;
  bool FFirstRedo = true;
};

}  // namespace designer
