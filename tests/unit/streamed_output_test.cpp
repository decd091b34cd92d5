// Output handed on as it is made: the pieces add up to what the whole
// writer gives, a write that fails part way reaches the caller as it is,
// and a file whose bytes fail part way stays as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>
#include <letrix/streaming/byte_output.h>
#include <letrix/streaming/codecs.h>
#include "tool_process.h"

namespace {

// Many small entries and, unless for components, one picture larger than a
// piece, so that the writers hand on both between entries and inside a value.
stream::ObjectNode LargeWindow(bool withPicture = true) {
  stream::ObjectNode root;
  root.className = "TForm1";
  root.name = "Form1";
  for (int i = 1; i <= 10000; ++i) {
    stream::ObjectNode& child = root.children.emplace_back();
    child.className = "TLetrix";
    child.name = std::string("Letrix").append(std::to_string(i));
    child.properties.emplace_back("Left", stream::Value::Integer(i % 500), stream::SourcePosition{});
    child.properties.emplace_back("Titre", stream::Value::Str(std::string("x").append(std::to_string(i))),
                                  stream::SourcePosition{});
  }
  if (!withPicture) return root;
  std::string picture(3 * stream::kOutputPieceBytes, '\0');
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7);
  root.children[5000].properties.emplace_back("Picture.Data", stream::Value::Bytes(picture), stream::SourcePosition{});
  return root;
}

std::string LargeWindowText() {
  static const std::string text = stream::WriteText(LargeWindow(), stream::TextNotation::Standard);
  return text;
}

class RecordedOutput final : public stream::ByteOutput {
 public:
  void Write(std::string_view bytes) override {
    ++pieces;
    largest = std::max(largest, bytes.size());
    all += bytes;
  }
  void Overwrite(size_t offset, std::string_view bytes) override {
    ASSERT_LE(offset + bytes.size(), all.size()) << "only what was written is overwritten";
    all.replace(offset, bytes.size(), bytes);
  }
  std::string all;
  size_t pieces = 0, largest = 0;
};

// Refuses the write that would take it past room bytes, as a full disk does.
class FullOutput final : public stream::ByteOutput {
 public:
  explicit FullOutput(size_t room) : FRoom(room) {}
  void Write(std::string_view bytes) override {
    if (written + bytes.size() > FRoom) throw Exception("out of room");
    written += bytes.size();
  }
  void Overwrite(size_t, std::string_view) override {}
  size_t written = 0;

 private:
  const size_t FRoom;
};

struct WriterCase {
  const char* name;
  std::function<std::string(const stream::EntrySource&)> whole;
  std::function<void(const stream::EntrySource&, stream::ByteOutput&)> streamed;
  bool piecesBounded;  // whether even a large value is handed on in pieces
};

TEST(StreamedOutput, EachWriterHandsOnInPiecesWhatItWritesWhole) {
  using stream::TextNotation;
  const WriterCase cases[] = {
      {"text, the format's notations", [](auto& e) { return stream::WriteText(e, TextNotation::Standard); },
       [](auto& e, auto& out) { stream::WriteText(e, TextNotation::Standard, out); }, true},
      {"text, exact", [](auto& e) { return stream::WriteText(e, TextNotation::Exact); },
       [](auto& e, auto& out) { stream::WriteText(e, TextNotation::Exact, out); }, true},
      {"binary, bare", [](auto& e) { return stream::WriteBinary(e); },
       [](auto& e, auto& out) { stream::WriteBinary(e, false, out); }, false},
      {"binary, with the resource header", [](auto& e) { return stream::WriteBinaryWithHeader(e); },
       [](auto& e, auto& out) { stream::WriteBinary(e, true, out); }, false},
  };
  const stream::ObjectNode root = LargeWindow();
  const stream::EntrySource entries = [&](stream::EntrySink& sink) { stream::SendEntries(root, sink); };
  for (const WriterCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedOutput output;
    c.streamed(entries, output);
    EXPECT_TRUE(output.all == c.whole(entries)) << "the same bytes, the header's length included";
    EXPECT_GT(output.pieces, 4u);
    if (c.piecesBounded) {
      EXPECT_LT(output.largest, 2 * stream::kOutputPieceBytes);
    }
  }
  // The header's length, put in at the end, is the stream's.
  RecordedOutput withHeader;
  stream::WriteBinary(entries, true, withHeader);
  EXPECT_EQ(stream::WriteText(stream::ReadBinary(withHeader.all), TextNotation::Standard), LargeWindowText());
}

// Where a write fails part way, the error reaches the caller as it was
// raised: not taken for the input's fault, with its position, nor dropped.
TEST(StreamedOutput, AWriteThatFailsPartWayStopsTheWritingAndReachesTheCaller) {
  const std::string text = LargeWindowText();
  const std::string binary =
      stream::WriteBinaryWithHeader([&](stream::EntrySink& sink) { stream::ReadTextEntries(text, sink); }, text.size());
  const design::Document doc =
      design::OpenDocument(stream::WriteText(LargeWindow(false), stream::TextNotation::Standard), "large.txt");
  using Write = std::function<void(stream::ByteOutput&)>;
  const std::pair<const char*, Write> cases[] = {
      {"convert text to binary",
       [&](auto& out) { design::ConvertDescription(text, "large.txt", design::Encoding::Binary, {}, out); }},
      {"convert binary to text",
       [&](auto& out) { design::ConvertDescription(binary, "large.bin", design::Encoding::Text, {}, out); }},
      {"resave as text", [&](auto& out) { design::SaveDocument(doc, design::Encoding::Text, false, {}, out); }},
      {"resave as binary", [&](auto& out) { design::SaveDocument(doc, design::Encoding::Binary, true, {}, out); }},
  };
  for (const auto& [name, write] : cases) {
    SCOPED_TRACE(name);
    FullOutput output(3 * stream::kOutputPieceBytes);
    try {
      write(output);
      ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
      ADD_FAILURE() << "taken for a read error: " << e.Message();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "out of room");
    }
    EXPECT_GT(output.written, 0u) << "some pieces went before the one refused";
  }
}

class StreamedFile : public ToolFolderTest {};

// A file made from pieces: the producer's failure part way leaves the target
// as it was (or absent) and nothing beside it; its success, the new bytes
// with the target's mode and links. Both for a file replaced and for one
// rewritten in place (it has another link).
TEST_F(StreamedFile, AFailurePartWayLeavesTheTargetAsItWasAndSuccessReplacesIt) {
  struct Case {
    const char* name;
    std::function<void(StreamedFile&)> arrange;
    design::PendingFile::Kind kind;
  };
  const Case cases[] = {
      {"a new file", [](StreamedFile&) {}, design::PendingFile::Kind::Replace},
      {"a file replaced",
       [](StreamedFile& t) {
         t.Write("out.bin", "previous");
         ::chmod(t.Path("out.bin").c_str(), 0640);
       },
       design::PendingFile::Kind::Replace},
      {"a file with another link",
       [](StreamedFile& t) {
         t.Write("out.bin", "previous");
         ::chmod(t.Path("out.bin").c_str(), 0640);
         std::filesystem::create_hard_link(t.Path("out.bin"), t.Path("link.bin"));
       },
       design::PendingFile::Kind::InPlace},
  };
  const stream::ObjectNode root = LargeWindow();
  const std::string expected = stream::WriteBinaryWithHeader([&](auto& sink) { stream::SendEntries(root, sink); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir);
    c.arrange(*this);
    const auto before = Contents(FDir.string());
    const std::string target = Path("out.bin");
    const auto failing = [&](stream::ByteOutput& out) {
      out.Write(expected.substr(0, 5 * stream::kOutputPieceBytes));
      throw Exception("the disk is full");
    };
    try {
      design::WriteFileSafely(target, failing);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "the disk is full");
    }
    EXPECT_EQ(Contents(FDir.string()), before) << "the target as it was, and no unfinished file";

    design::PendingFile file(target, [&](stream::ByteOutput& out) {
      stream::WriteBinary([&](auto& sink) { stream::SendEntries(root, sink); }, true, out);
    });
    EXPECT_EQ(file.HowCommitted(), c.kind);
    file.Commit();
    EXPECT_TRUE(Read("out.bin") == expected);
    const struct stat st = Stat(target);
    EXPECT_EQ(st.st_nlink, before.count(Path("link.bin")) != 0 ? 2u : 1u);
    if (!before.empty()) {
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
    for (const auto& entry : std::filesystem::directory_iterator(FDir))
      EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos) << entry.path();
  }
}

}  // namespace
