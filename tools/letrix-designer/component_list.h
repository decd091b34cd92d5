#pragma once
// Every component of the window by name and class as a tree: the window
// first, each component under the one it is nested in, in component order;
// the row follows the session's selection and sets it.
#include <unordered_map>

#include <QTreeWidget>

#include "design_session.h"

namespace designer {

class ComponentList : public QTreeWidget {
 public:
  explicit ComponentList(DesignSession& session, QWidget* parent = nullptr);

  // The row of a component; null when it is not listed.
  QTreeWidgetItem* ItemOf(const TComponent* component) const;

 private:
  void Rebuild();
  void ShowSelection();
  DesignSession& FSession;
  std::unordered_map<const TComponent*, QTreeWidgetItem*> FItems;
  std::unordered_map<const QTreeWidgetItem*, TComponent*> FComponentOf;
};

}  // namespace designer
