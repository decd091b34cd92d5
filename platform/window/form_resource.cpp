// Window layer: window descriptions read from the program's Qt resources.
#include <QFile>

#include "core/exceptions.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"
#include "window/application.h"

void ReadFormDescription(TForm& form, std::string_view bytes, const std::string& sourceName) {
  stream::ReadInto(stream::ReadNamed(bytes, sourceName, stream::ReadBinary), form, {false, sourceName});
}

// Raw-data resources live under ":/RCDATA/", named in upper case.
void ReadFormResource(TForm& form) {
  const std::string name = stream::ResourceName(form.ClassName());
  QFile file(QString::fromStdString(":/RCDATA/" + name));
  if (!file.open(QIODevice::ReadOnly)) throw EResNotFound(form.ClassName());
  const QByteArray bytes = file.readAll();
  ReadFormDescription(form, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), name);
}
