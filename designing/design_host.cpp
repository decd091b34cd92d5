/*
 * Opens, converts, edits, renders and saves window descriptions. ConvertDescription goes from
 * bytes to a node tree and back without making components, while OpenDocument builds components
 * from such a tree and SaveDocument writes them out again; both ways share Parse and Encode. The
 * Document remembers encoding, notation and header as read, but SaveDocument follows its
 * arguments, so a caller who wants the same form back passes them on. Pictures are not rendered
 * during loading, which is what RenderAll is for.
 */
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
  // Without an owner component, the returned pointer alone is responsible for deleting it.
  auto letrix = std::make_unique<TLetrix>(nullptr);
  letrix->SetDesigning(true);
  return letrix;
}

Encoding DetectEncoding(const std::string& bytes) {
  return stream::LooksBinary(bytes) ? Encoding::Binary : Encoding::Text;
}

namespace {
stream::ObjectNode Parse(const std::string& bytes, const std::string& sourceName, stream::TextNotation& notation) {
  // Set first because the binary branch returns without touching it; the text reader receives it
  // by reference.
  notation = stream::TextNotation::Format;
  if (DetectEncoding(bytes) == Encoding::Binary) return stream::ReadNamed(bytes, sourceName, stream::ReadBinary);
  return stream::ReadNamed(bytes, sourceName, [&](std::string_view text) { return stream::ReadText(text, notation); });
}

// The entries come from a callback that feeds a sink, so a parsed tree and live components go
// through the same code. Text ignores withHeader, and binary ignores notation.
std::string Encode(const stream::EntrySource& entries, const std::string& rootClassName, Encoding encoding,
                   bool withHeader, stream::TextNotation notation) {
  if (encoding == Encoding::Text) return stream::WriteText(entries, notation);
  const std::string bytes = stream::WriteBinary(entries);
  return withHeader ? stream::WithResourceHeader(rootClassName, bytes) : bytes;
}
}  // namespace

std::string ConvertDescription(const std::string& bytes, const std::string& sourceName, Encoding to,
                               stream::TextNotation notation) {
  stream::TextNotation readIn;  // the output's notation is the caller's choice
  // Text input gives true, binary input keeps what it had: a header stays and a bare stream stays
  // bare.
  const bool withHeader = !stream::LooksBinary(bytes) || stream::HasResourceHeader(bytes);
  const stream::ObjectNode root = Parse(bytes, sourceName, readIn);
  return Encode([&](stream::EntrySink& sink) { stream::SendEntries(root, sink); }, root.className, to, withHeader,
                notation);
}

Document OpenDocument(const std::string& bytes, const std::string& sourceName) {
  RegisterDesignClasses();
  stream::TextNotation notation;
  // The root is built on TForm whatever class the description names; that name travels separately
  // in className.
  auto result = stream::ReadRoot(Parse(bytes, sourceName, notation), TForm::StaticClass(), {true, sourceName});
  const Encoding encoding = DetectEncoding(bytes);
  return {std::move(result.root), std::move(result.className), encoding, notation,
          encoding == Encoding::Text || stream::HasResourceHeader(bytes)};
}

void RenderAll(Document& document) {
  for (TComponent* c : document.root->Components()) {
    auto* letrix = dynamic_cast<TLetrix*>(c);
    if (letrix == nullptr) continue;
    try {
      // The call is needed for components just read, since their setters rendered nothing while
      // loading. The first failure ends the loop, with the earlier pictures already rendered.
      letrix->RenderTitle(letrix);
    } catch (const Exception& e) {
      // Gives for example "Letrix3: Taille d'image incorrecte : -10 x 24". The specific exception
      // type is replaced by Exception.
      throw Exception((c->Name().empty() ? "an unnamed " + c->ClassName() : c->Name()) + ": " + e.Message());
    }
  }
}

std::string SaveDocument(const Document& document, Encoding encoding, bool withHeader, stream::TextNotation notation) {
  // Written as the components are visited, so the window is never held
  // twice, once as components and once as a tree.
  const std::string& className = document.className.empty() ? document.root->ClassName() : document.className;
  // The stored name takes precedence over the root's own, so a TForm1 that was read into a TForm
  // is written as TForm1 again.
  return Encode([&](stream::EntrySink& sink) { stream::WriteComponents(*document.root, className, sink); }, className,
                encoding, withHeader, notation);
}

bool IsAssignment(const std::string& argument) {
  const size_t eq = argument.find('=');
  // The name must not be empty but the value may be: "Titre=" passes, "=5" does not.
  return eq != std::string::npos && eq != 0;
}

void ApplyAssignment(TComponent& component, const std::string& assignment) {
  if (!IsAssignment(assignment)) throw EConvertError("'" + assignment + "': PROPERTY=VALUE expected");
  // The first "=" separates, so later ones belong to the value: "Titre='a=b'" assigns 'a=b' to
  // Titre.
  const size_t eq = assignment.find('=');
  const std::string argument = "argument '" + assignment + "': ";
  stream::Property property;
  property.name = assignment.substr(0, eq);
  try {
    property.value = stream::ReadTextValue(assignment.substr(eq + 1));
  } catch (const EReadError& e) {
    throw EConvertError(argument + "cannot read the value: " + e.Message());
  }
  // Errors from rendering arrive here too, because a TLetrix setter renders at once while
  // designing; a margin that leaves no width is reported with the argument that caused it.
  try {
    stream::AssignProperty(component, property, {true, ""});
  } catch (const Exception& e) {
    throw EConvertError(argument + "cannot assign it to " + component.Name() + "." + property.name + ": " +
                        e.Message());
  }
}

}  // namespace design
