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

// A line edit with one way to apply a typed value: Return. Escape, and
// leaving the field, put the current value back (leaving says so); refused
// text stays in red while the field keeps the focus, to be corrected. While
// nothing is being typed, the document's undo and redo keys are not taken.
class CommitLine : public QLineEdit {
 public:
  struct Hooks {
    std::function<QString()> shown;              // the property's current value
    std::function<bool(const QString&)> commit;  // false when refused
    std::function<void(const QString&)> discarded;
  };
  CommitLine(Hooks hooks, QWidget* parent);
  // Shows the current value, dropping any typed or refused text.
  void Revert();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Commit();
  Hooks FHooks;
};

// A row of widgets filling the editor.
QHBoxLayout* TightLayout(QWidget* widget);
// The property's value as the inspector shows it.
QString CurrentText(const EditorContext& context);
// What a line of this row says when a typed value is left unapplied.
std::function<void(const QString&)> SayDiscarded(const EditorContext& context);

PropertyEditor* MakeTextEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeStringEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeBooleanEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeEnumEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeSetEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeColorEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeFontEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeSummary(const EditorContext& context, QWidget* parent);

}  // namespace designer
