#pragma once
// The selected component's published properties, from its class table, with
// an editor for each; sub-objects (Font) unfold into their own properties.
// With several selected, the properties they share, a value typed going to
// all of them, and the rows where they differ marked as mixed.
// The class's own properties come first, the names of values written to the
// description are bold, a filter keeps the rows whose name holds its text,
// and a row's context menu puts its value back to the class's default.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMenu>
#include <QString>
#include <QTreeWidget>

#include "design_session.h"
#include "inspector/property_editor.h"

namespace designer {

class PropertyInspector : public QTreeWidget {
 public:
  explicit PropertyInspector(DesignSession& session, QWidget* parent = nullptr);

  // By dotted name; "Name" is the component's name. Null when not shown.
  PropertyEditor* Editor(const std::string& name) const;
  // Puts the focus in that property's editor; false when it is not shown.
  bool FocusEditor(const std::string& name);
  // Keeps the rows whose dotted name holds text, whatever its case, and the
  // sub-objects above them.
  void SetFilter(const QString& text);
  bool IsShown(const std::string& name) const;
  bool IsBold(const std::string& name) const;
  // Whether the selected components hold different values there.
  bool IsMixed(const std::string& name) const;
  // The rows in the order shown.
  std::vector<std::string> RowNames() const;
  // What the row's context menu offers; null for no such row.
  std::unique_ptr<QMenu> MenuFor(const std::string& name);

  // A typed value its property refused, still in its field.
  struct Refused {
    std::string property;  // the row's dotted name
    QString what;          // "Letrix2.Titre"
    QString typed;
    QString reason;
  };
  // Applies every value typed and not yet applied; the first refused, if any.
  std::optional<Refused> ApplyPending();
  // Puts the current values back in every field.
  void DropPending();

 protected:
  // The wheel over an editor without the focus scrolls the inspector.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Rebuild();
  void BuildRows(const std::vector<TComponent*>& selection);
  // Marks the rows where the selected components hold different values.
  void ShowMixed();
  void ChainFields();
  void Refresh();
  void ShowStored();
  void ApplyFilter();
  QTreeWidgetItem* AddRow(const QString& label, QTreeWidgetItem* parent, const std::string& name,
                          PropertyEditor* editor, std::optional<PropertyRow> property);
  // Shown from the first of targets, written to all of them.
  EditorContext ContextFor(const std::vector<TComponent*>& targets, const PropertyRow& row);

  DesignSession& FSession;
  struct Row {
    std::string name;
    QTreeWidgetItem* item;
    PropertyEditor* editor;
    std::optional<PropertyRow> property;  // none for the Name row
  };
  const Row* Find(const std::string& name) const;
  std::vector<Row> FRows;
  std::string FShown;  // the names of the components whose rows are shown
  QString FFilter;
};

}  // namespace designer
