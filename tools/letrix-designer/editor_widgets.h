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

// A line edit whose typed value is applied by Return and by leaving the
// field (Tab, a click elsewhere, the window saving or closing); Escape puts
// the current value back. Refused text stays in red, the reason in its tool
// tip, until it is corrected or Escape restores. While nothing is being
// typed, the document's undo and redo keys are not taken.
class CommitLine : public QLineEdit {
 public:
  struct Hooks {
    std::function<QString()> shown;              // the property's current value
    std::function<bool(const QString&)> commit;  // false when refused
    std::function<QString()> refusal;            // why the last commit was refused
  };
  CommitLine(Hooks hooks, QWidget* parent);
  // Shows the current value, dropping any typed or refused text.
  void Revert();
  // Typed text not yet applied, or refused.
  bool HasPending() const { return isModified(); }
  // Applies what is typed; false when it is refused.
  bool ApplyPending();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Hooks FHooks;
};

// A row of widgets filling the editor.
QHBoxLayout* TightLayout(QWidget* widget);
// The property's value as the inspector shows it.
QString CurrentText(const EditorContext& context);
// The line hooks of a row whose value is typed in the text form's syntax.
CommitLine::Hooks TextHooks(const EditorContext& context);

PropertyEditor* MakeTextEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeStringEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeBooleanEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeEnumEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeSetEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeColorEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeFontEditor(const EditorContext& context, QWidget* parent);
PropertyEditor* MakeSummary(const EditorContext& context, QWidget* parent);

}  // namespace designer
