/*
 * Turns a stream value into display text and typed text into Windows-1252, summing up bulky values
 * by their size and refusing characters that cannot be encoded.
 */
#include "value_text.h"

#include <QStringList>

#include <letrix/core/exceptions.h>

namespace designer {
namespace {
// Names a and b give "[a, b]"; an empty set gives "[]".
QString FormatSet(const std::vector<std::string>& names) {
  QStringList parts;
  for (const std::string& name : names) parts << QString::fromStdString(name);
  return "[" + parts.join(", ") + "]";
}
}  // namespace

QString FormatValue(const stream::Value& value) {
  using stream::Tag;
  if (value.IsInteger()) return QString::number(value.integer);
  if (value.IsString()) return QString::fromStdString(Win1252ToUtf8(value.AnsiText()));
  switch (value.tag) {
    case Tag::Ident: return QString::fromStdString(value.bytes);
    case Tag::True: return "True";
    case Tag::False: return "False";
    case Tag::Nil: return "nil";
    case Tag::Set: return FormatSet(value.set);
    case Tag::Binary: return QString("(%1 bytes)").arg(value.Data().size());
    case Tag::List: return QString("(%1 lines)").arg(value.list.size());
    default: return QString("(%1)").arg(QString::fromStdString(value.KindName()));
  }
}

AnsiString ToAnsiStrict(const QString& text) {
  AnsiString out;
  // Going by code points keeps a character made of two UTF-16 units whole, so the error can name
  // it.
  for (const char32_t cp : text.toUcs4()) {
    const unsigned char c = CodePointToWin1252(cp);
    // The conversion answers '?' for a character without a code, so that result is accepted only
    // when '?' itself was typed.
    if (c == '?' && cp != U'?')
      throw EConvertError("the character '" + QString::fromUcs4(&cp, 1).toStdString() + "' has no Windows-1252 code");
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace designer
