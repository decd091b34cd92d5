#pragma once
// The editors in the inspector's value column, one per published property,
// chosen by the property's kind.
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "design_session.h"
#include "property_rows.h"

namespace designer {

struct EditorContext {
  PropertyRow row;
  // Through the properties' writers, as one undoable step; false when refused
  // or when the rendering failed (the session has said why).
  std::function<bool(const std::vector<Assignment>&)> apply;
  // One value in the text form's syntax, for this row's property.
  std::function<bool(const std::string& text)> applyText;
  // Input refused before it reached a writer, and why.
  std::function<void(const QString& input, const std::string& reason)> fail;
  // Why the last value was refused, as the session said it.
  std::function<QString()> refusal;
};

class PropertyEditor : public QWidget {
 public:
  using QWidget::QWidget;
  // Shows the property's current value, dropping any refused input.
  virtual void Refresh() = 0;
  // Puts the keyboard focus where a value is typed, its text selected.
  virtual void FocusValue() { setFocus(); }
  // Silences the editor before it goes: losing the focus as it is hidden
  // must not commit to a component that may no longer exist.
  void Detach();
};

PropertyEditor* MakePropertyEditor(const EditorContext& context, QWidget* parent);
// The component's name, under the identifier and uniqueness rules.
PropertyEditor* MakeNameEditor(TComponent& component, std::function<bool(const std::string&)> rename,
                               std::function<QString()> refusal, QWidget* parent);

}  // namespace designer
