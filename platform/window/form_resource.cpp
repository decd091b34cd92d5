// Window layer: window descriptions read from the program's Qt resources.
#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include <letrix/window/application.h>
#include <letrix/window/resource_bytes.h>

void ReadFormDescription(TForm& form, std::string_view bytes, const std::string& sourceName) {
  // Each entry is applied as it is read, within the bytes' life.
  stream::ReadInto([&](stream::EntrySink& sink) { stream::ReadBinaryEntriesInPlace(bytes, sink); }, form,
                   {false, sourceName});
}

// Raw-data resources live under ":/RCDATA/", named in upper case.
void ReadFormResource(TForm& form) {
  const std::string name = stream::ResourceName(form.ClassName());
  const auto bytes = ResourceBytes(QString::fromStdString(":/RCDATA/" + name));
  if (!bytes) throw EResNotFound(form.ClassName());
  ReadFormDescription(form, std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())), name);
}
