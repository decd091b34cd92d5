#pragma once
// The undo history as a list: the document as opened, then each step; the
// current row is where the document stands, and choosing a row undoes or
// redoes to it.
#include <QListWidget>

#include "undo_history.h"

namespace designer {

class UndoView : public QListWidget {
  Q_OBJECT

 public:
  explicit UndoView(UndoHistory& history, QWidget* parent = nullptr);

 private:
  void Rebuild();
  UndoHistory& FHistory;
};

}  // namespace designer
