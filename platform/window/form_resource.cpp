// Window layer: window descriptions read from the program's Qt resources.
#include <QFile>

#include "core/exceptions.h"
#include "window/application.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"

namespace {
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}
}  // namespace

void ReadFormDescription(TForm& form, std::string_view bytes, const std::string& sourceName) {
  stream::ObjectNode node;
  try {
    node = stream::ReadBinary(bytes);
  } catch (const EReadError& e) {
    throw EReadError(sourceName + ": " + e.Message());
  }
  stream::ReadInto(node, form, {false, sourceName});
}

// Raw-data resources live under ":/RCDATA/", named in upper case.
void ReadFormResource(TForm& form) {
  const std::string name = UpperCase(form.ClassName());
  QFile file(QString::fromStdString(":/RCDATA/" + name));
  if (!file.open(QIODevice::ReadOnly)) throw EResNotFound(form.ClassName());
  const QByteArray bytes = file.readAll();
  ReadFormDescription(form, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), name);
}
