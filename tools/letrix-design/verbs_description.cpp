/*
 * Runs the verbs that make one description from another. Each settles its input, its output and
 * the encoding to write, then hands WriteOutput a function that produces the bytes. Convert works
 * on the input's bytes directly, while Resave and Build go through the Document that OpenInput
 * gives, and Build draws the pictures anew in between. The usage errors found here are thrown
 * before writing starts.
 */
#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include "description_start.h"
#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>
#include <letrix/designing/file_target.h>
#include <letrix/designing/picture_faces.h>
#include "picture_output.h"
#include <letrix/designing/font_folder.h>
#include "verbs.h"

namespace design {
namespace {

const std::string& OnlyInput(const CommandLine& cmd) {
  if (cmd.operands.size() != 1) throw UsageError{cmd.verb + " takes exactly one input file"};
  return cmd.operands.front();
}

std::string SourceName(const std::string& input) { return input == "-" ? "standard input" : QuotedName(input); }

// Given back page by page as it is read.
stream::InputBuffer ReadInput(const std::string& input) {
  const std::string name = SourceName(input);
  const StartCheck check = [&](std::string_view start) { return CheckDescriptionStart(name, start); };
  return input == "-" ? ReadStandardInputToRelease(kMaxDescriptionBytes, check)
                      : ReadFileToRelease(input, kMaxDescriptionBytes, check);
}

std::optional<Encoding> EncodingNamedBy(const std::string& path) {
  const std::string extension = ExtensionOf(path);
  if (extension == "txt") return Encoding::Text;
  if (extension == "bin") return Encoding::Binary;
  return std::nullopt;
}

const char* NameOf(Encoding encoding) { return encoding == Encoding::Text ? "text" : "binary"; }

// --to, else the output's extension, else the verb's own choice; --to and
// the extension must agree.
Encoding OutputEncoding(const CommandLine& cmd, Encoding fallback) {
  // Reads cmd.output without testing it, so a verb has to call Output first, which throws when -o
  // is missing.
  const std::optional<Encoding> named = EncodingNamedBy(*cmd.output);
  if (!cmd.to) return named.value_or(fallback);
  if (*cmd.to != "text" && *cmd.to != "binary")
    throw UsageError{"--to takes text or binary, not " + QuotedValue(*cmd.to)};
  const Encoding to = *cmd.to == "text" ? Encoding::Text : Encoding::Binary;
  // For example, --to text with a.bin throws, but with a.dat it passes, since only txt and bin
  // name an encoding.
  if (named && *named != to)
    throw UsageError{"--to " + *cmd.to + " contradicts the output's name " + QuotedName(*cmd.output) + ", which says " +
                     NameOf(*named)};
  return to;
}

stream::TextNotation Notation(const CommandLine& cmd) {
  return cmd.exact ? stream::TextNotation::Exact : stream::TextNotation::Standard;
}

}  // namespace

Document OpenInput(const CommandLine& cmd) {
  const std::string& in = OnlyInput(cmd);
  stream::InputBuffer bytes = ReadInput(in);
  return OpenDocument(bytes, SourceName(in));
}

const std::string& Output(const CommandLine& cmd) {
  if (!cmd.output) throw UsageError{cmd.verb + " needs -o OUT"};
  return *cmd.output;
}

int Convert(const CommandLine& cmd, Streams io) {
  const std::string& in = OnlyInput(cmd);
  const std::string& out = Output(cmd);
  stream::InputBuffer bytes = ReadInput(in);
  const Encoding from = DetectEncoding(bytes.View());
  // The input's form decides only the fallback: a binary input with -o copy.bin stays binary.
  const Encoding to = OutputEncoding(cmd, from == Encoding::Binary ? Encoding::Text : Encoding::Binary);
  WriteOutput(
      out, [&](stream::ByteOutput& output) { ConvertDescription(bytes, SourceName(in), to, Notation(cmd), output); },
      io);
  return 0;
}

int Resave(const CommandLine& cmd, Streams io) {
  // Asked for first, so that a missing -o is reported before any input is read.
  const std::string& out = Output(cmd);
  const Document doc = OpenInput(cmd);
  const Encoding to = OutputEncoding(cmd, doc.encoding);
  WriteOutput(
      out, [&](stream::ByteOutput& output) { SaveDocument(doc, to, doc.resourceHeader, Notation(cmd), output); }, io);
  return 0;
}

int Build(const CommandLine& cmd, Streams io) {
  const std::string& out = Output(cmd);
  // With Binary as the fallback, Text comes back only when --to or the output's name asks for it.
  if (OutputEncoding(cmd, Encoding::Binary) == Encoding::Text)
    throw UsageError{"build writes a binary description, and " + QuotedName(out) + " says text"};
  // Has to precede RenderAll, which draws with these fonts.
  UseFontDirectory(cmd.fonts);
  Document doc = OpenInput(cmd);
  try {
    RenderAll(doc);
  } catch (const Exception& e) {
    // Puts the input's name before an error from drawing. OpenInput stays outside the try because
    // it passes that name on itself.
    throw Exception(SourceName(OnlyInput(cmd)) + ": " + e.Message());
  }
  WriteOutput(
      out,
      [&](stream::ByteOutput& output) {
        SaveDocument(doc, Encoding::Binary, doc.resourceHeader, stream::TextNotation::Standard, output);
      },
      io);
  // Comes after the write, so a failed write throws without these warnings, and they leave the
  // exit status at 0.
  const std::vector<PictureFace> faces = RenderedPictureFaces(*doc.root);
  WarnOfSubstitutes(faces, io.err);
  WarnOfMissingGlyphs(faces, io.err);
  return 0;
}

}  // namespace design
