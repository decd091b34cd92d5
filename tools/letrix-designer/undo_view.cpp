/*
 * Lists the history with row n meaning n steps done, so that a chosen row goes straight to GoTo,
 * and refills itself on every Changed.
 */
#include "undo_view.h"

#include <QSignalBlocker>

namespace designer {

UndoView::UndoView(UndoHistory& history, QWidget* parent) : QListWidget(parent), FHistory(history) {
  setAccessibleName("Undo history");
  connect(&history, &UndoHistory::Changed, this, [this] { Rebuild(); });
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) FHistory.GoTo(row);
  });
  Rebuild();
}

void UndoView::Rebuild() {
  // Otherwise clear and setCurrentRow would call GoTo from within a rebuild.
  const QSignalBlocker block(this);
  clear();
  addItem("<as opened>");
  for (int i = 0; i < FHistory.Count(); ++i) addItem(FHistory.Text(i));
  setCurrentRow(FHistory.Index());
}

}  // namespace designer
