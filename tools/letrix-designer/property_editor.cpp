/*
 * Maps a property's kind to the function that makes its editor, and silences an editor that is
 * about to go.
 */
#include "property_editor.h"

#include "editor_widgets.h"
#include <letrix/graphics/font.h>

namespace designer {

void PropertyEditor::Detach() {
  // The search is recursive, so deeply nested inputs fall silent too; the editor's own signals are
  // not blocked.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

PropertyEditor* MakePropertyEditor(const EditorContext& context, QWidget* parent) {
  const PropInfo& prop = *context.row.prop;
  switch (prop.kind) {
    case PropKind::String: return MakeStringEditor(context, parent);
    case PropKind::Boolean: return MakeBooleanEditor(context, parent);
    case PropKind::Enum: return MakeEnumEditor(context, parent);
    case PropKind::Set: return MakeSetEditor(context, parent);
    case PropKind::Color: return MakeColorEditor(context, parent);
    case PropKind::Object:
      // objectClass is tested before it is called, as it may be unset; such a property gets the
      // summary.
      if (prop.objectClass != nullptr && prop.objectClass().InheritsFrom(TFont::StaticClass()))
        return MakeFontEditor(context, parent);
      return MakeSummary(context, parent);
    case PropKind::Strings:
    case PropKind::Binary: return MakeSummary(context, parent);
    case PropKind::Integer:
    case PropKind::Event:
    case PropKind::Reference: return MakeTextEditor(context, parent);
  }
  // With no default label above, compilers that check switches can report an unhandled kind.
  return MakeSummary(context, parent);
}

}  // namespace designer
