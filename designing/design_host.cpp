#include "design_host.h"

#include "core/exceptions.h"
#include "forms/form.h"
#include "forms/standard_classes.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"
#include "streaming/component_writer.h"

namespace design {

void RegisterDesignClasses() {
  RegisterStandardClasses();
  ClassRegistry::Register(TLetrix::StaticClass());
}

std::unique_ptr<TLetrix> NewLetrix() {
  auto letrix = std::make_unique<TLetrix>(nullptr);
  letrix->SetDesigning(true);
  return letrix;
}

Encoding DetectEncoding(const std::string& bytes) {
  return stream::LooksBinary(bytes) ? Encoding::Binary : Encoding::Text;
}

namespace {
stream::ObjectNode Parse(const std::string& bytes, const std::string& sourceName, stream::TextNotation& notation) {
  notation = stream::TextNotation::Format;
  if (DetectEncoding(bytes) == Encoding::Binary) return stream::ReadNamed(bytes, sourceName, stream::ReadBinary);
  return stream::ReadNamed(bytes, sourceName, [&](std::string_view text) { return stream::ReadText(text, notation); });
}

std::string Encode(const stream::ObjectNode& node, Encoding encoding, bool withHeader, stream::TextNotation notation) {
  if (encoding == Encoding::Text) return stream::WriteText(node, notation);
  const std::string bytes = stream::WriteBinary(node);
  return withHeader ? stream::WithResourceHeader(node, bytes) : bytes;
}
}  // namespace

std::string ConvertDescription(const std::string& bytes, const std::string& sourceName, Encoding to,
                               stream::TextNotation notation) {
  stream::TextNotation readIn;  // the output's notation is the caller's choice
  return Encode(Parse(bytes, sourceName, readIn), to, true, notation);
}

Document OpenDocument(const std::string& bytes, const std::string& sourceName) {
  RegisterDesignClasses();
  stream::TextNotation notation;
  auto result = stream::ReadRoot(Parse(bytes, sourceName, notation), TForm::StaticClass(), {true, sourceName});
  return {std::move(result.root), std::move(result.className), DetectEncoding(bytes), notation};
}

void RenderAll(Document& document) {
  for (TComponent* c : document.root->Components())
    if (auto* letrix = dynamic_cast<TLetrix*>(c)) letrix->RenderTitle(letrix);
}

std::string SaveDocument(const Document& document, Encoding encoding, bool withHeader, stream::TextNotation notation) {
  return Encode(stream::WriteComponents(*document.root, document.className), encoding, withHeader, notation);
}

void ApplyAssignment(TComponent& component, const std::string& assignment) {
  const size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0)
    throw EConvertError("'" + assignment + "': PROPERTY=VALUE expected");
  stream::Property property;
  property.name = assignment.substr(0, eq);
  try {
    property.value = stream::ReadTextValue(assignment.substr(eq + 1));
  } catch (const EReadError& e) {
    throw EConvertError(property.name + " : " + e.Message());
  }
  stream::ApplyProperty(component, property, {true, "argument '" + assignment + "'"});
}

}  // namespace design
