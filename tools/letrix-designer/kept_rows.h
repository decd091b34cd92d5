#pragma once
// What a component keeps as read beyond its class table, in the inspector:
// all of a placeholder's properties, or a known class's unknown ones, each
// value in the text form's syntax and read back by the text reader.
#include <string>

#include <QString>

#include <letrix/core/value_tree.h>
#include "design_session.h"
#include "property_editor.h"

namespace designer {

// One value as the text form writes it, on one line.
QString KeptValueText(const stream::Value& value);

PropertyEditor* MakeKeptEditor(DesignSession& session, TComponent& component, const std::string& name,
                               QWidget* parent);

}  // namespace designer
