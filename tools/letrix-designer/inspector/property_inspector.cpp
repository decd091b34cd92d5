/*
 * Lists the selection's properties as tree rows, each with an editor widget whose writes go
 * through the session. A replaced document or a new selection leads to Rebuild, which makes all
 * rows anew, while a changed document leads to Refresh, which keeps the rows and reads their
 * values again. FRows ties each dotted name to its item and editor, and the lookups, marks, filter
 * and menu work from it. Text still being typed is applied on SelectionChanging, before the rows
 * it belongs to are dropped.
 */
#include "inspector/property_inspector.h"

#include <algorithm>

#include "undo/document_state.h"
#include "inspector/editor_widgets.h"
#include "inspector/kept_rows.h"
#include "inspector/value_text.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace designer {

PropertyInspector::PropertyInspector(DesignSession& session, QWidget* parent) : QTreeWidget(parent), FSession(session) {
  setColumnCount(2);
  setHeaderLabels({"Property", "Value"});
  setAccessibleName("Properties");
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header()->setStretchLastSection(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  connect(&session, &DesignSession::DocumentReplaced, this, [this] { Rebuild(); });
  // What is typed goes to the component it was typed for, before another is shown.
  connect(&session, &DesignSession::SelectionChanging, this, [this] { ApplyPending(); });
  connect(&session, &DesignSession::SelectionChanged, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Refresh(); });
  Rebuild();
}

// The callbacks hold their own copies of the targets and the name, because they run long after the
// caller's vector and row are gone. targets must not be empty: the first one names the component
// in a failure message, as in "Letrix2.Font.Height is not set to ...".
EditorContext PropertyInspector::ContextFor(const std::vector<TComponent*>& targets, const PropertyRow& row) {
  DesignSession* session = &FSession;
  return {row,
          [session, targets](const std::vector<Assignment>& assignments) {
            return session->SetProperties(targets, assignments);
          },
          [session, targets, name = row.name](const std::string& text) {
            return session->SetPropertyText(targets, name, text);
          },
          [session, target = targets.front(), name = row.name](const QString& input, const std::string& reason) {
            emit session->Failed(QString::fromStdString(target->Name() + "." + name + " is not set to ") + input +
                                 ": " + QString::fromStdString(reason));
          },
          [session] { return session->LastFailure(); }};
}

namespace {
// What the editor shows of the value, as a screen reader is to read the cell.
QString ShownValue(const PropertyEditor& editor) {
  // The line edit is looked for first, as an editable combo box holds one too and its text is then
  // what is shown.
  if (const auto* line = editor.findChild<QLineEdit*>()) return line->text();
  if (const auto* combo = editor.findChild<QComboBox*>()) return combo->currentText();
  if (const auto* box = editor.findChild<QCheckBox*>()) return box->isChecked() ? "True" : "False";
  if (const auto* label = editor.findChild<QLabel*>()) return label->text();
  if (const auto* button = editor.findChild<QToolButton*>()) return button->text();
  return {};
}

// Every part of the editor is named after the property, a dialog's button
// after what it does.
void NameEditor(PropertyEditor& editor, const QString& property) {
  editor.setAccessibleName(property);
  for (QWidget* widget : editor.findChildren<QWidget*>()) {
    const auto* button = qobject_cast<QToolButton*>(widget);
    widget->setAccessibleName(button != nullptr && button->text() == "…" ? "Choose " + property + "…" : property);
  }
}

// Whether every one of others has the row's property, of the same kind.
bool Shared(const PropertyRow& row, const std::vector<TComponent*>& others) {
  // With no others this is true, so a single component shows all its rows.
  return std::all_of(others.begin(), others.end(), [&](TComponent* other) {
    const PropertyTarget target = ResolveProperty(*other, row.name);
    return target.prop != nullptr && target.prop->kind == row.prop->kind;
  });
}

// Whether one of others holds another value than the row's own.
bool Mixed(const PropertyRow& row, const std::vector<TComponent*>& others) {
  // A sub-object has no value of its own to compare; the rows under it are marked instead.
  if (row.prop->kind == PropKind::Object || !row.prop->get) return false;
  const stream::Value mine = row.prop->get(*row.object);
  return std::any_of(others.begin(), others.end(), [&](TComponent* other) {
    const PropertyTarget target = ResolveProperty(*other, row.name);
    return target.prop != nullptr && target.prop->get && !SameValue(target.prop->get(*target.object), mine);
  });
}
}  // namespace

// Makes the item, puts the editor in its value cell and records both in FRows. The item is created
// inside the tree first, since setItemWidget needs an item that belongs to the view; the view then
// owns the editor.
QTreeWidgetItem* PropertyInspector::AddRow(const QString& label, QTreeWidgetItem* parent, const std::string& name,
                                           PropertyEditor* editor, std::optional<PropertyRow> property) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, label);
  setItemWidget(item, 1, editor);
  NameEditor(*editor, QString::fromStdString(name));
  // The value cell has no text, only a widget on top, so a screen reader is given the text here;
  // Refresh has to renew it after each change.
  item->setData(1, Qt::AccessibleTextRole, ShownValue(*editor));
  // A value changes only in an editor that has the focus: the wheel neither
  // gives it nor changes a value on its way through the list.
  for (QWidget* widget : editor->findChildren<QWidget*>()) {
    widget->installEventFilter(this);
    // StrongFocus still allows Tab and a click, and leaves out only the wheel.
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
  }
  FRows.push_back({name, item, editor, std::move(property)});
  return item;
}

bool PropertyInspector::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The view watches its own scroll bars too; those are left to it.
  if (event->type() != QEvent::Wheel || widget == nullptr || !viewport()->isAncestorOf(widget) || widget->hasFocus())
    return QTreeWidget::eventFilter(watched, event);
  // The scroll bar gets the wheel event instead, and returning true keeps it from the editor under
  // the pointer. The bar lies outside the viewport, so the event is not caught here a second time.
  QApplication::sendEvent(verticalScrollBar(), event);
  return true;
}

void PropertyInspector::Rebuild() {
  // The same components made anew (undo, redo) keep their place in the list
  // and the row being edited.
  std::string focused;
  for (const Row& row : FRows)
    if (row.editor->isAncestorOf(QApplication::focusWidget())) focused = row.name;
  // The focused row and the scroll position are read before clear(), which loses both.
  const int scrolled = verticalScrollBar()->value();
  for (const Row& row : FRows) row.editor->Detach();
  clear();
  FRows.clear();
  const std::vector<TComponent*> selection = FSession.HasDocument() ? FSession.Selection() : std::vector<TComponent*>();
  std::string shown;
  // Names are compared, not pointers, since undo may have made the components anew. Two selected
  // components give "Letrix1\nLetrix2\n", and ApplyPending later takes the names for its message
  // from this text.
  for (const TComponent* c : selection) shown += c->Name() + "\n";
  const bool same = !selection.empty() && shown == FShown;
  FShown = shown;
  if (selection.empty()) return;
  BuildRows(selection);
  if (!same) return;
  // The layout of new items is delayed; without running it now, the scroll bar would lack its new
  // range and cut the old position short.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scrolled);
  // A property that is no longer listed finds no row, and the focus is left alone.
  if (const Row* row = Find(focused)) row->editor->FocusValue();
}

// Expects at least one component. The first gives the rows and the values shown; the others only
// decide which rows stay.
void PropertyInspector::BuildRows(const std::vector<TComponent*>& selection) {
  DesignSession* session = &FSession;
  TComponent* component = selection.front();
  const std::vector<TComponent*> others(selection.begin() + 1, selection.end());
  // Names are each component's own: several have no Name row.
  if (others.empty())
    AddRow("Name", nullptr, "Name",
           MakeNameEditor(
               *component, [session, component](const std::string& name) { return session->Rename(*component, name); },
               [session] { return session->LastFailure(); }, this),
           std::nullopt);
  std::vector<QTreeWidgetItem*> parents;  // the last item at each depth
  std::vector<std::string> skipped;       // sub-objects not shared, and so none of theirs
  const KeptProperties* kept = others.empty() ? component->Kept() : nullptr;
  // A placeholder's stand-in class publishes nothing of what it stands for.
  const bool whole = component->Kept() != nullptr && component->Kept()->whole;
  // A parent must come before its children in this list, as the depth bookkeeping below relies on
  // it.
  for (const PropertyRow& row : whole ? std::vector<PropertyRow>() : OwnPropertiesFirst(*component)) {
    // The added dot keeps a skipped "Font" from also hiding a property whose name merely begins
    // with those letters.
    const bool under = std::any_of(skipped.begin(), skipped.end(),
                                   [&](const std::string& s) { return row.name.starts_with(s + "."); });
    if (under || !Shared(row, others)) {
      skipped.push_back(row.name);
      continue;
    }
    // Cutting to the row's depth leaves just its ancestors. Font at depth 0 leaves none and
    // becomes a top item; Font.Height at depth 1 keeps Font, which is then its parent; the next
    // row at depth 0 drops Font again.
    parents.resize(static_cast<size_t>(row.depth));
    QTreeWidgetItem* parent = parents.empty() ? nullptr : parents.back();
    QTreeWidgetItem* item = AddRow(QString::fromStdString(row.prop->name), parent, row.name,
                                   MakePropertyEditor(ContextFor(selection, row), this), row);
    parents.push_back(item);
  }
  if (kept != nullptr)
    for (const KeptProperty& k : kept->properties)
      if (k.kind == KeptProperty::Kind::Unknown)
        AddRow(QString::fromStdString(k.property.name), nullptr, k.property.name,
               MakeKeptEditor(FSession, *component, k.property.name, this), std::nullopt);
  ShowMixed();
  expandAll();
  ShowStored();
  ApplyFilter();
  // Needs all the editors in place, so it comes last.
  ChainFields();
}

void PropertyInspector::ChainFields() {
  // Made after the rest of the window, the fields would come last in Tab's
  // order, after the palette and the other docks: they follow the list.
  QWidget* previous = this;
  for (const Row& row : FRows)
    for (QWidget* widget : row.editor->findChildren<QWidget*>())
      if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
        // Each field is put right after the one before it, which makes one chain beginning at the
        // list itself.
        setTabOrder(previous, widget);
        previous = widget;
      }
}

void PropertyInspector::ShowMixed() {
  const std::vector<TComponent*> selection = FSession.Selection();
  const std::vector<TComponent*> others(selection.begin() + 1, selection.end());
  for (const Row& row : FRows) {
    if (!row.property) continue;
    const bool mixed = Mixed(*row.property, others);
    // The label is built from the property's name each time, so the mark never piles up and goes
    // away once the values agree. IsMixed recognises a mixed row by this very ending, so the two
    // must change together.
    row.item->setText(0, QString::fromStdString(row.property->prop->name) + (mixed ? " (mixed)" : ""));
    row.item->setToolTip(
        0, mixed ? "The selected components hold different values; the one shown is the first one's" : QString());
  }
}

bool PropertyInspector::IsMixed(const std::string& name) const {
  const Row* row = Find(name);
  return row != nullptr && row->item->text(0).endsWith(" (mixed)");
}

// Rows and editors stay in place; values, accessible texts, bold names and mixed marks are read
// again.
void PropertyInspector::Refresh() {
  for (const Row& row : FRows) {
    row.editor->Refresh();
    row.item->setData(1, Qt::AccessibleTextRole, ShownValue(*row.editor));
  }
  ShowStored();
  ShowMixed();
  // The lists rebuilt after a change tell a screen reader of their current
  // item as focused; once they are done, the editor the keys still go to
  // is told of again.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The focus is looked up when the queued call runs, since it may have moved by then.
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || !isAncestorOf(focused)) return;
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

void PropertyInspector::ShowStored() {
  for (const Row& row : FRows) {
    QFont font = row.item->font(0);
    // Rows without a property, such as Name, are never bold.
    font.setBold(row.property && RowStored(*row.property));
    row.item->setFont(0, font);
  }
}

void PropertyInspector::SetFilter(const QString& text) {
  // An empty filter is contained in every name and so shows all rows.
  FFilter = text.trimmed();
  ApplyFilter();
}

void PropertyInspector::ApplyFilter() {
  // The whole dotted name is searched: "font" keeps Font and everything under it. "height" keeps
  // Font.Height but hides Font, which the second loop shows again so that its child can be seen.
  for (const Row& row : FRows)
    row.item->setHidden(!QString::fromStdString(row.name).contains(FFilter, Qt::CaseInsensitive));
  for (const Row& row : FRows)
    if (!row.item->isHidden())
      for (QTreeWidgetItem* up = row.item->parent(); up != nullptr; up = up->parent()) up->setHidden(false);
}

bool PropertyInspector::IsShown(const std::string& name) const {
  const Row* row = Find(name);
  return row != nullptr && !row->item->isHidden();
}

bool PropertyInspector::IsBold(const std::string& name) const {
  const Row* row = Find(name);
  return row != nullptr && row->item->font(0).bold();
}

std::vector<std::string> PropertyInspector::RowNames() const {
  std::vector<std::string> names;
  for (const Row& row : FRows) names.push_back(row.name);
  return names;
}

std::unique_ptr<QMenu> PropertyInspector::MenuFor(const std::string& name) {
  const Row* row = Find(name);
  TComponent* component = FSession.Selected();
  if (row == nullptr || component == nullptr) return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  // Rows without a property have no default, so their reset entry is present but disabled.
  const std::optional<stream::Value> value = row->property ? DefaultValue(*component, name) : std::nullopt;
  QString shown = value ? FormatValue(*value) : QString();
  // A text of 41 characters or more becomes 39 and the ellipsis, 40 in all.
  if (shown.size() > 40) shown = shown.left(39) + "…";
  QAction* reset = menu->addAction(value ? "Reset to the default (" + shown + ")" : "Reset to the default");
  const PropertyRow* property = row->property ? &*row->property : nullptr;
  // value is set only for a row with a property, so testing it first also guards the use of
  // property.
  reset->setEnabled(value && !SameValue(property->prop->get(*property->object), *value));
  DesignSession* session = &FSession;
  // The selection, name and value are copied for the moment the entry is chosen. The reset goes to
  // every selected component, and value is there whenever it runs, as the entry is disabled
  // without one.
  connect(reset, &QAction::triggered, this, [session, selection = FSession.Selection(), name, value] {
    session->SetProperties(selection, {{name, *value}});
  });
  return menu;
}

void PropertyInspector::contextMenuEvent(QContextMenuEvent* event) {
  // itemAt expects viewport coordinates; below the last row it gives null, which matches no row
  // and opens no menu.
  QTreeWidgetItem* item = itemAt(viewport()->mapFromGlobal(event->globalPos()));
  for (const Row& row : FRows)
    if (row.item == item)
      if (std::unique_ptr<QMenu> menu = MenuFor(row.name)) menu->exec(event->globalPos());
}

std::optional<PropertyInspector::Refused> PropertyInspector::ApplyPending() {
  // Applying refreshes every field, so the rows are walked over names.
  for (const std::string& name : RowNames()) {
    // Looked up again for each name, so no Row pointer is held across an apply that might change
    // FRows.
    const Row* row = Find(name);
    for (CommitLine* line : row != nullptr ? row->editor->findChildren<CommitLine*>() : QList<CommitLine*>()) {
      if (!line->HasPending()) continue;
      // Taken before applying, so that the report holds what was typed whatever the attempt does
      // to the field.
      const QString typed = line->text();
      if (!line->ApplyPending()) {
        // The trailing line break is trimmed and the others become commas: "Letrix1\nLetrix2\n"
        // with the row Titre reads "Letrix1, Letrix2.Titre". The first refusal ends the walk, and
        // later fields stay pending.
        const QString components = QString::fromStdString(FShown).trimmed().replace('\n', ", ");
        return Refused{name, components + "." + QString::fromStdString(name), typed, FSession.LastFailure()};
      }
    }
  }
  return std::nullopt;
}

void PropertyInspector::DropPending() {
  for (const Row& row : FRows) row.editor->Refresh();
}

// The pointer is into FRows and holds only until rows are added or rebuilt, so callers use it at
// once and do not store it.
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
