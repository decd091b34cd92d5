#pragma once
// Values as the inspector shows them and text as it takes it in.
#include <string>

#include <QString>

#include <letrix/core/value_tree.h>
#include <letrix/core/win1252.h>

namespace designer {

// Numbers, identifiers and sets in the text form's syntax, so that what is
// shown can be typed back; strings as their plain text.
QString FormatValue(const stream::Value& value);

// Typed text in Windows-1252; throws EConvertError naming the first
// character that Windows-1252 cannot hold, instead of turning it into '?'.
AnsiString ToAnsiStrict(const QString& text);

}  // namespace designer
