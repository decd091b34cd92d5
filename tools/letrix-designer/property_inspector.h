#pragma once
// The selected component's published properties, from its class table, with
// an editor for each; sub-objects (Font) unfold into their own properties.
#include <string>
#include <vector>

#include <QTreeWidget>

#include "design_session.h"
#include "property_editor.h"

namespace designer {

class PropertyInspector : public QTreeWidget {
 public:
  explicit PropertyInspector(DesignSession& session, QWidget* parent = nullptr);

  // By dotted name; "Name" is the component's name. Null when not shown.
  PropertyEditor* Editor(const std::string& name) const;
  // Puts the focus in that property's editor; false when it is not shown.
  bool FocusEditor(const std::string& name);

 protected:
  // The wheel over an editor without the focus scrolls the inspector.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();
  void BuildRows(TComponent* component);
  void Refresh();
  QTreeWidgetItem* AddRow(const QString& label, QTreeWidgetItem* parent, const std::string& name,
                          PropertyEditor* editor);
  EditorContext ContextFor(TComponent& component, const PropertyRow& row);

  DesignSession& FSession;
  struct Row {
    std::string name;
    QTreeWidgetItem* item;
    PropertyEditor* editor;
  };
  const Row* Find(const std::string& name) const;
  std::vector<Row> FRows;
  std::string FShown;  // the name of the component whose rows are shown
};

}  // namespace designer
