/*
 * Shows the session's components as a tree and keeps the current row and the session's selection
 * in step, both ways. A replaced or changed document rebuilds all the rows; a changed selection
 * only moves the current row. Two maps, row by component and component by row, are refilled
 * together on each rebuild. Signals are blocked while the code itself moves rows, so that only the
 * user's choice reaches the session.
 */
#include "component_list.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "document_state.h"

namespace designer {

ComponentList::ComponentList(DesignSession& session, QWidget* parent) : QTreeWidget(parent), FSession(session) {
  setColumnCount(1);
  setHeaderHidden(true);
  connect(&session, &DesignSession::DocumentReplaced, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::SelectionChanged, this, [this] { ShowSelection(); });
  // The item is null when the tree has no current row; the map then finds nothing and the
  // selection stays.
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    const auto found = FComponentOf.find(item);
    if (FSession.HasDocument() && found != FComponentOf.end()) FSession.Select(found->second);
  });
  Rebuild();
}

QTreeWidgetItem* ComponentList::ItemOf(const TComponent* component) const {
  const auto found = FItems.find(component);
  return found == FItems.end() ? nullptr : found->second;
}

void ComponentList::Rebuild() {
  // Without the block, clear() and the new rows could change the current row, and the
  // constructor's handler would overwrite the session's selection with it.
  const QSignalBlocker block(this);
  clear();
  FItems.clear();
  FComponentOf.clear();
  if (!FSession.HasDocument()) return;
  TComponent* root = FSession.Root();
  const auto add = [this](TComponent& c, const std::string& cls, QTreeWidgetItem* under) {
    auto* item = under != nullptr ? new QTreeWidgetItem(under) : new QTreeWidgetItem(this);
    item->setText(0, QString::fromStdString(c.Name() + " : " + cls));
    FItems.emplace(&c, item);
    FComponentOf.emplace(item, &c);
    if (!PictureOutOfDate(c)) return;
    item->setText(0, item->text(0) + " — out of date");
    item->setForeground(0, QColor(192, 0, 0));
    item->setToolTip(0, "The Titre is empty: the picture is the last one rendered and no longer follows the properties");
  };
  add(*root, FSession.RootClassName(), nullptr);
  // Under the component its entry is nested in, as the description has it;
  // one nested in nothing listed goes under its owner.
  for (TComponent* c : design::AllComponents(*root)) {
    QTreeWidgetItem* under = ItemOf(c->ParentComponent());
    if (under == nullptr || c->ParentComponent() == c) under = ItemOf(c->Owner());
    // The window's own row, added first, takes whatever has neither a listed parent nor a listed
    // owner.
    add(*c, StoredClassName(*c), under != nullptr ? under : ItemOf(root));
  }
  expandAll();
  ShowSelection();
}

void ComponentList::ShowSelection() {
  const QSignalBlocker block(this);
  if (!FSession.HasDocument()) return;
  QTreeWidgetItem* item = ItemOf(FSession.Selected());
  setCurrentItem(item != nullptr ? item : ItemOf(FSession.Root()));
}

}  // namespace designer
