// Input given back page by page behind the readers: what is read, and every
// error with its place, is what reading the input whole gives; and a view
// kept into the input past its entry reads memory that is gone, so that
// such a fault crashes here rather than passing unseen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>
#include <letrix/streaming/byte_output.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/input_buffer.h>

namespace {

constexpr int kPictures = 20000;  // about 1.7 MB of text

// Every entry's lines, the window's as the memory benchmark makes it, with
// binary data in every tenth so that the binary reader copies payloads too.
std::string ManyPictures(bool withData) {
  std::string text = "object Form1: TForm1\n";
  for (int i = 1; i <= kPictures; ++i) {
    text.append("  object Letrix").append(std::to_string(i)).append(": TLetrix\n    Left = ");
    text.append(std::to_string(i % 500)).append("\n    Titre = 'x").append(std::to_string(i)).append("'\n");
    if (withData && i % 10 == 0) text.append("    Data = {0102030405060708090A0B0C0D0E0F}\n");
    text.append("  end\n");
  }
  return text.append("end\n");
}

// Given back as soon as a whole page is done, the strictest a reader meets.
stream::InputBuffer Buffered(std::string_view bytes) {
  stream::InputBuffer input(1);
  input.resize(bytes.size());
  std::memcpy(input.data(), bytes.data(), bytes.size());
  return input;
}

// Copies of the entries as given, put back together as a tree, so that
// anything in them still pointing into the input is read after reading.
class KeepingSink final : public stream::EntrySink {
 public:
  void Begin(const stream::ObjectNode& entry) override { FOpen.push_back(entry); }
  void End() override {
    stream::ObjectNode done = std::move(FOpen.back());
    FOpen.pop_back();
    if (FOpen.empty()) FRoot = std::move(done);
    else FOpen.back().children.push_back(std::move(done));
  }
  const stream::ObjectNode& Root() const { return FRoot; }

 private:
  std::vector<stream::ObjectNode> FOpen;
  stream::ObjectNode FRoot;
};

std::string ReadMessage(const std::function<void()>& read) {
  try {
    read();
  } catch (const EReadError& e) {
    return e.what();
  }
  return "no error";
}

std::string Saved(const design::Document& document) {
  return design::SaveDocument(document, document.encoding, document.resourceHeader, document.notation);
}

std::string Converted(stream::InputBuffer& input, design::Encoding to) {
  stream::StringOutput output;
  design::ConvertDescription(input, "w", to, stream::TextNotation::Exact, output);
  return output.Take();
}

TEST(InputRelease, ReadersGiveBackWhatTheyPassedAndKeepNoViewOfIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string text = ManyPictures(true);
  const std::string binary = stream::WriteBinary(stream::ReadText(text));
  const std::string whole = stream::WriteText(stream::ReadText(text));
  for (const std::string* bytes : {&text, &binary}) {
    SCOPED_TRACE(bytes == &text ? "text" : "binary");
    stream::InputBuffer input = Buffered(*bytes);
    KeepingSink sink;
    stream::TextNotation notation;
    if (bytes == &text) stream::ReadTextEntries(input.View(), sink, notation, &input);
    else stream::ReadBinaryEntries(input.View(), sink, &input);
    EXPECT_EQ(stream::WriteText(sink.Root()), whole);
    const char* late = input.data() + input.size() * 3 / 4;
    EXPECT_DEATH((void)*static_cast<const volatile char*>(late), "");
  }
}

// The check above would see a reader that left views in its entries: the
// in-place reader does, and reading them once the input is given back dies.
TEST(InputRelease, AViewKeptPastItsEntryIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  stream::InputBuffer input = Buffered(stream::WriteBinary(stream::ReadText(ManyPictures(true))));
  KeepingSink sink;
  stream::ReadBinaryEntriesInPlace(input.View(), sink);
  input.DoneBelow(input.data() + input.size());
  EXPECT_DEATH(stream::WriteText(sink.Root()), "");
}

TEST(InputRelease, DocumentsAndConversionsAreThoseOfTheWholeInput) {
  const std::string text = ManyPictures(false);
  const design::Document whole = design::OpenDocument(text, "w");
  stream::InputBuffer input = Buffered(text);
  EXPECT_EQ(Saved(design::OpenDocument(input, "w")), Saved(whole));

  const std::string binary =
      design::ConvertDescription(text, "w", design::Encoding::Binary, stream::TextNotation::Exact);
  stream::InputBuffer textInput = Buffered(text);
  EXPECT_EQ(Converted(textInput, design::Encoding::Binary), binary);
  stream::InputBuffer binaryInput = Buffered(binary);
  EXPECT_EQ(Converted(binaryInput, design::Encoding::Text),
            design::ConvertDescription(binary, "w", design::Encoding::Text, stream::TextNotation::Exact));
}

// Errors found far into a long input, where most of it is given back.
TEST(InputRelease, LateErrorsNameTheSamePlace) {
  const std::string text = ManyPictures(false);
  const std::string atLastLine = std::string("w: line ").append(std::to_string(4 * kPictures + 3));
  const std::string binary =
      design::ConvertDescription(text, "w", design::Encoding::Binary, stream::TextNotation::Exact);
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"string not closed", text.substr(0, text.size() - 4) + "  object X: TLetrix\n    Titre = 'x\n",
       std::string(atLastLine).append(", column 13: the string is not closed on its line")},
      {"bad number", text.substr(0, text.size() - 4) + "  object X: TLetrix\n    Left = 12x\n  end\nend\n",
       std::string(atLastLine).append(", column 14: unexpected character 'x' in a number")},
      {"binary cut", binary.substr(0, binary.size() - 3), "w: offset "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string expected = ReadMessage([&] { design::OpenDocument(c.bytes, "w"); });
    EXPECT_EQ(expected.rfind(c.message, 0), 0u) << expected;
    stream::InputBuffer input = Buffered(c.bytes);
    EXPECT_EQ(ReadMessage([&] { design::OpenDocument(input, "w"); }), expected);
    const auto to = stream::LooksBinary(c.bytes) ? design::Encoding::Text : design::Encoding::Binary;
    stream::InputBuffer converted = Buffered(c.bytes);
    EXPECT_EQ(ReadMessage([&] { Converted(converted, to); }),
              ReadMessage([&] { design::ConvertDescription(c.bytes, "w", to, stream::TextNotation::Exact); }));
  }
}

// From a file, and from a pipe, whose buffer grows as it is read.
TEST(InputRelease, ReadingToReleaseGivesTheBytesOfTheFile) {
  const std::string text = ManyPictures(true);
  const auto path = std::filesystem::temp_directory_path() /
                    std::string("input-release-").append(std::to_string(::getpid())).append(".txt");
  std::ofstream(path, std::ios::binary) << text;
  EXPECT_EQ(design::ReadFileToRelease(path.string()).View(), text);
  std::filesystem::remove(path);

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::thread writer([&] {
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fds[1]);
  });
  const stream::InputBuffer piped = design::ReadFileToRelease(std::string("/dev/fd/").append(std::to_string(fds[0])));
  writer.join();
  ::close(fds[0]);
  EXPECT_EQ(piped.View(), text);
}

TEST(InputRelease, ABufferPartlyGivenBackIsNotResized) {
  stream::InputBuffer input = Buffered(std::string(1 << 16, 'x'));
  input.DoneBelow(input.data() + input.size());
  EXPECT_THROW(input.resize(1 << 17), std::logic_error);
}

}  // namespace
