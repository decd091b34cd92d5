#include <filesystem>

#include "core/exceptions.h"
#include "design_host.h"
#include "file_io.h"
#include "picture_faces.h"
#include "picture_output.h"
#include "verbs.h"

namespace design {
namespace {

const std::string& OnlyInput(const CommandLine& cmd) {
  if (cmd.operands.size() != 1) throw UsageError{cmd.verb + " takes exactly one input file"};
  return cmd.operands.front();
}

const std::string& Output(const CommandLine& cmd) {
  if (!cmd.output) throw UsageError{cmd.verb + " needs -o OUT"};
  return *cmd.output;
}

Encoding TargetEncoding(const CommandLine& cmd, Encoding from) {
  if (!cmd.to) return from == Encoding::Binary ? Encoding::Text : Encoding::Binary;
  if (*cmd.to == "text") return Encoding::Text;
  if (*cmd.to == "binary") return Encoding::Binary;
  throw UsageError{"--to takes text or binary, not " + *cmd.to};
}

stream::TextNotation Notation(const CommandLine& cmd) {
  return cmd.exact ? stream::TextNotation::Exact : stream::TextNotation::Format;
}

Document Open(const CommandLine& cmd) {
  const std::string& in = OnlyInput(cmd);
  return OpenDocument(ReadFile(in), in);
}

}  // namespace

int Convert(const CommandLine& cmd, Streams io) {
  const std::string& in = OnlyInput(cmd);
  const std::string& out = Output(cmd);
  const std::string bytes = ReadFile(in);
  WriteOutput(out, ConvertDescription(bytes, in, TargetEncoding(cmd, DetectEncoding(bytes)), Notation(cmd)), io);
  return 0;
}

int Resave(const CommandLine& cmd, Streams io) {
  const std::string& out = Output(cmd);
  const Document doc = Open(cmd);
  WriteOutput(out, SaveDocument(doc, doc.encoding, true, Notation(cmd)), io);
  return 0;
}

int Build(const CommandLine& cmd, Streams io) {
  const std::string& out = Output(cmd);
  UseFontDirectory(cmd.fonts);
  Document doc = Open(cmd);
  RenderAll(doc);
  WriteOutput(out, SaveDocument(doc, Encoding::Binary, true), io);
  WarnOfSubstitutes(RenderedPictureFaces(*doc.root), io.err);
  return 0;
}

int Extract(const CommandLine& cmd, Streams io) {
  const std::filesystem::path dir = Output(cmd);
  const Document doc = Open(cmd);
  std::filesystem::create_directories(dir);
  for (const TComponent* c : doc.root->Components()) {
    const auto* letrix = dynamic_cast<const TLetrix*>(c);
    if (letrix == nullptr || letrix->Picture()->Empty()) continue;
    const TBitmap& bitmap = *letrix->Picture()->Graphic();
    WriteOutput((dir / (c->Name() + ".bmp")).string(), bitmap.SaveToBmp(), io);
    WriteOutput((dir / (c->Name() + ".png")).string(), EncodePng(bitmap), io);
  }
  return 0;
}

}  // namespace design
