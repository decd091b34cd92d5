#pragma once
// What the editors of the inspector share, and each kind's maker.
#include <functional>

#include <QHBoxLayout>
#include <QLineEdit>

#include "property_editor.h"

namespace designer {

// An editor of one row's property.
class ValueEditor : public PropertyEditor {
 public:
  ValueEditor(const EditorContext& context, QWidget* parent) : PropertyEditor(parent), FContext(context) {}

 protected:
  stream::Value Current() const { return FContext.row.prop->get(*FContext.row.object); }
  bool Apply(const stream::Value& value) { return FContext.apply({{FContext.row.name, value}}); }
  EditorContext FContext;
};

// A line edit that hands over its text once editing ends with a change, and
// shows refused text in red until the next refresh.
class CommitLine : public QLineEdit {
 public:
  CommitLine(std::function<bool(const QString&)> commit, QWidget* parent);
  void Show(const QString& text);

 private:
  std::function<bool(const QString&)> FCommit;
};

// A row of widgets filling the editor.
QHBoxLayout* TightLayout(QWidget* widget);
// The property's value as the inspector shows it.
QString CurrentText(const EditorContext& context);

PropertyEditor* MakeTextEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeStringEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeBooleanEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeEnumEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeSetEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeColorEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeFontEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeSummary(const EditorContext& context, QWidget* parent);

}  // namespace designer
