#include <letrix/designing/design_host.h>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/forms/form.h>
#include <letrix/forms/standard_classes.h>
#include <letrix/streaming/byte_output.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include <letrix/streaming/component_writer.h>
#include <letrix/designing/placeholder.h>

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

Encoding DetectEncoding(std::string_view bytes) {
  return stream::LooksBinary(bytes) ? Encoding::Binary : Encoding::Text;
}

namespace {
// A description's entries one by one, from the reader of its encoding; the
// notation a text is written in is told once it is read.
void ReadEntries(std::string_view bytes, stream::EntrySink& sink, stream::TextNotation& notation,
                 stream::InputRelease* release) {
  notation = stream::TextNotation::Standard;
  if (stream::LooksBinary(bytes)) stream::ReadBinaryEntries(bytes, sink, release);
  else stream::ReadTextEntries(bytes, sink, notation, release);
}

void Encode(const stream::EntrySource& entries, Encoding encoding, bool withHeader, stream::TextNotation notation,
            stream::ByteOutput& output) {
  if (encoding == Encoding::Text) stream::WriteText(entries, notation, output);
  else stream::WriteBinary(entries, withHeader, output);
}

// Room for the output at once, so that it is never copied as it grows:
// binary is mostly shorter than its text, and text at most a little over
// twice its binary (data in hexadecimal, laid out in lines).
size_t ConvertedSizeHint(size_t inputSize, Encoding to) {
  return to == Encoding::Binary ? inputSize : inputSize * 9 / 4;
}
}  // namespace

std::string ConvertDescription(const std::string& bytes, const std::string& sourceName, Encoding to,
                               stream::TextNotation notation) {
  stream::StringOutput output(ConvertedSizeHint(bytes.size(), to));
  ConvertDescription(bytes, sourceName, to, notation, output);
  return output.Take();
}

namespace {
// Entry by entry from the reader to the writer: the window is never held as
// a tree, and with release not even the input is whole.
void Convert(std::string_view bytes, const std::string& sourceName, Encoding to, stream::TextNotation notation,
             stream::ByteOutput& output, stream::InputRelease* release) {
  const bool withHeader = !stream::LooksBinary(bytes) || stream::HasResourceHeader(bytes);
  const auto entries = [&](stream::EntrySink& sink) {
    stream::ReadNamed(bytes, sourceName, [&](std::string_view input) {
      stream::TextNotation notationRead;
      ReadEntries(input, sink, notationRead, release);
      return stream::ObjectNode{};
    });
  };
  Encode(entries, to, withHeader, notation, output);
}

Document Open(std::string_view bytes, const std::string& sourceName, stream::InputRelease* release) {
  RegisterDesignClasses();
  // Told before reading, as the bytes read are given back behind the reader.
  const Encoding encoding = DetectEncoding(bytes);
  const bool resourceHeader = encoding == Encoding::Text || stream::HasResourceHeader(bytes);
  // Each component is made as its entry is read: the window is never held
  // as a tree beside its components.
  stream::TextNotation notation;
  auto result = stream::ReadRoot([&](stream::EntrySink& sink) { ReadEntries(bytes, sink, notation, release); },
                                 TForm::StaticClass(), DesignReadOptions(sourceName));
  return {std::move(result.root), std::move(result.className), encoding, notation, resourceHeader};
}
}  // namespace

void ConvertDescription(const std::string& bytes, const std::string& sourceName, Encoding to,
                        stream::TextNotation notation, stream::ByteOutput& output) {
  Convert(bytes, sourceName, to, notation, output, nullptr);
}

void ConvertDescription(stream::InputBuffer& input, const std::string& sourceName, Encoding to,
                        stream::TextNotation notation, stream::ByteOutput& output) {
  Convert(input.View(), sourceName, to, notation, output, &input);
}

stream::ReadOptions DesignReadOptions(const std::string& sourceName) {
  return {.designing = true, .sourceName = sourceName, .placeholder = MakePlaceholder};
}

Document OpenDocument(const std::string& bytes, const std::string& sourceName) {
  return Open(bytes, sourceName, nullptr);
}

Document OpenDocument(stream::InputBuffer& input, const std::string& sourceName) {
  return Open(input.View(), sourceName, &input);
}

namespace {
void CollectAll(const TComponent& owner, std::vector<TComponent*>& all) {
  for (TComponent* c : owner.Components()) {
    all.push_back(c);
    CollectAll(*c, all);
  }
}
}  // namespace

std::vector<TComponent*> AllComponents(const TComponent& root) {
  std::vector<TComponent*> all;
  all.reserve(root.Components().size());
  CollectAll(root, all);
  return all;
}

void RenderAll(Document& document) {
  for (TComponent* c : AllComponents(*document.root)) {
    auto* letrix = dynamic_cast<TLetrix*>(c);
    if (letrix == nullptr) continue;
    try {
      letrix->RenderTitle(letrix);
    } catch (const Exception& e) {
      throw Exception((c->Name().empty() ? "an unnamed " + c->ClassName() : c->Name()) + ": " + e.Message());
    }
  }
}

std::string SaveDocument(const Document& document, Encoding encoding, bool withHeader, stream::TextNotation notation) {
  stream::StringOutput output;
  SaveDocument(document, encoding, withHeader, notation, output);
  return output.Take();
}

void SaveDocument(const Document& document, Encoding encoding, bool withHeader, stream::TextNotation notation,
                  stream::ByteOutput& output) {
  // Written as the components are visited, so the window is never held
  // twice, once as components and once as a tree.
  const std::string& className = document.className.empty() ? document.root->ClassName() : document.className;
  Encode([&](stream::EntrySink& sink) { stream::WriteComponents(*document.root, className, sink); }, encoding,
         withHeader, notation, output);
}

bool IsAssignment(const std::string& argument) {
  const size_t eq = argument.find('=');
  // The name must not be empty but the value may be: "Titre=" passes, "=5" does not.
  return eq != std::string::npos && eq != 0;
}

void ApplyAssignment(TComponent& component, const std::string& assignment) {
  if (!IsAssignment(assignment)) throw EConvertError(QuotedValue(assignment) + ": PROPERTY=VALUE expected");
  const size_t eq = assignment.find('=');
  const std::string argument = "argument " + QuotedValue(assignment) + ": ";
  stream::Property property;
  property.name = assignment.substr(0, eq);
  try {
    property.value = stream::ReadTextValue(assignment.substr(eq + 1));
  } catch (const EReadError& e) {
    throw EConvertError(argument + "cannot read the value: " + e.Message());
  }
  try {
    stream::AssignProperty(component, property, {true, ""});
  } catch (const Exception& e) {
    throw EConvertError(argument + "cannot assign it to " + component.Name() + "." + property.name + ": " +
                        e.Message());
  }
}

}  // namespace design
