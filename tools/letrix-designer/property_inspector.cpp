/*
 * Lists the selected component's properties as tree rows with an editor in the second column.
 * Session signals drive it: a new document or selection rebuilds the rows, while a change within
 * the document only refreshes the editors in place. Edits leave through the callbacks that
 * ContextFor binds to the session and the component. FRows records each row's name, item and
 * editor, and must be emptied together with the tree, which owns the last two.
 */
#include "property_inspector.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace designer {

PropertyInspector::PropertyInspector(DesignSession& session, QWidget* parent) : QTreeWidget(parent), FSession(session) {
  setColumnCount(2);
  setHeaderLabels({"Property", "Value"});
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header()->setStretchLastSection(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  connect(&session, &DesignSession::DocumentReplaced, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::SelectionChanged, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Refresh(); });
  Rebuild();
}

EditorContext PropertyInspector::ContextFor(TComponent& component, const PropertyRow& row) {
  DesignSession* session = &FSession;
  // The callbacks keep this raw pointer, so they may run only while the component exists; Rebuild
  // detaches the old editors for that reason.
  TComponent* target = &component;
  return {row,
          [session, target](const std::vector<Assignment>& assignments) {
            return session->SetProperties(*target, assignments);
          },
          [session, target, name = row.name](const std::string& text) {
            return session->SetPropertyText(*target, name, text);
          },
          [session, target, name = row.name](const QString& input, const std::string& reason) {
            emit session->Failed(QString::fromStdString(target->Name() + "." + name + " = ") + input + " : " +
                                 QString::fromStdString(reason));
          }};
}

QTreeWidgetItem* PropertyInspector::AddRow(const QString& label, QTreeWidgetItem* parent, const std::string& name,
                                           PropertyEditor* editor) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, label);
  setItemWidget(item, 1, editor);
  // A value changes only in an editor that has the focus: the wheel neither
  // gives it nor changes a value on its way through the list.
  for (QWidget* widget : editor->findChildren<QWidget*>()) {
    // Only the children present now are covered: one that an editor creates later would still take
    // the wheel. StrongFocus keeps focus by Tab and click.
    widget->installEventFilter(this);
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
  }
  FRows.push_back({name, item, editor});
  return item;
}

bool PropertyInspector::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The view watches its own scroll bars too; those are left to it.
  if (event->type() != QEvent::Wheel || widget == nullptr || !viewport()->isAncestorOf(widget) || widget->hasFocus())
    return QTreeWidget::eventFilter(watched, event);
  // The scroll bar is not inside the viewport, so the event sent to it takes the branch above and
  // does not come back here.
  QApplication::sendEvent(verticalScrollBar(), event);
  return true;
}

void PropertyInspector::Rebuild() {
  // The same component made anew (undo, redo) keeps its place in the list
  // and the row being edited.
  std::string focused;
  for (const Row& row : FRows)
    if (row.editor->isAncestorOf(QApplication::focusWidget())) focused = row.name;
  const int scrolled = verticalScrollBar()->value();
  // Silencing must come before clear(), because removing a focused editor takes its focus away and
  // could trigger a commit.
  for (const Row& row : FRows) row.editor->Detach();
  clear();
  FRows.clear();
  TComponent* component = FSession.Selected();
  // Names are compared, not pointers, since undo and redo make new objects. A component whose name
  // has changed since the last rebuild counts as another one, and the list starts from the top.
  const bool same = component != nullptr && component->Name() == FShown;
  FShown = component != nullptr ? component->Name() : std::string();
  if (component == nullptr) return;
  BuildRows(component);
  if (!same) return;
  // Item views put off their layout. Without this call the scroll bar would still have its old
  // range and could cut the restored position short.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scrolled);
  // The lookup goes by name because the former editor is gone; if no row has that name now, the
  // focus is left alone.
  if (const Row* row = Find(focused)) row->editor->FocusValue();
}

void PropertyInspector::BuildRows(TComponent* component) {
  DesignSession* session = &FSession;
  AddRow("Name", nullptr, "Name",
         MakeNameEditor(
             *component, [session, component](const std::string& name) { return session->Rename(*component, name); },
             [session, component](const QString& typed) {
               emit session->Failed(QString::fromStdString(component->Name() + ".Name = ") + typed + " : " +
                                    kNotApplied);
             },
             this));
  std::vector<QTreeWidgetItem*> parents;  // the last item at each depth
  for (const PropertyRow& row : PropertyRows(*component)) {
    // Cutting the list to the row's depth leaves its parent last. After Font at depth 0, Font.Name
    // at depth 1 keeps one entry and goes under Font; a following row at depth 0 empties the list
    // and becomes top-level.
    parents.resize(static_cast<size_t>(row.depth));
    QTreeWidgetItem* parent = parents.empty() ? nullptr : parents.back();
    parents.push_back(AddRow(QString::fromStdString(row.prop->name), parent, row.name,
                             MakePropertyEditor(ContextFor(*component, row), this)));
  }
  expandAll();
}

void PropertyInspector::Refresh() {
  for (const Row& row : FRows) row.editor->Refresh();
}

// The first match wins, and BuildRows adds the component's own "Name" row first. The pointer is
// good only until FRows next changes.
const PropertyInspector::Row* PropertyInspector::Find(const std::string& name) const {
  for (const Row& row : FRows)
    if (row.name == name) return &row;
  return nullptr;
}

PropertyEditor* PropertyInspector::Editor(const std::string& name) const {
  const Row* row = Find(name);
  return row != nullptr ? row->editor : nullptr;
}

bool PropertyInspector::FocusEditor(const std::string& name) {
  const Row* row = Find(name);
  if (row == nullptr) return false;
  scrollToItem(row->item, QAbstractItemView::PositionAtTop);
  row->editor->FocusValue();
  return true;
}

}  // namespace designer
