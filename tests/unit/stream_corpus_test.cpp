// Round trips over the real window files of the shared corpus: forms/, written
// by the authoring environment, and realforms/, written by other people's
// tools. They are read where they are and skipped, saying so, when absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <letrix/core/exceptions.h>
#include "stream_fixtures.h"
#include "stream_tree_diff.h"
#include <letrix/streaming/codecs.h>

namespace {

namespace fs = std::filesystem;
using namespace stream;
using streamtest::FirstDifference;
using streamtest::FirstDifferenceInMeaning;
using streamtest::LoadFile;

const std::string kCorpus = LETRIX_CORPUS_DIR;

// Files that are broken as they stand: refused, with where and why.
const std::map<std::string, std::string> kBroken = {
    // A line of picture data lost the property it belongs to.
    {"realforms/r0002.txt", "line 91, column 13: expected '=' after the property name"},
    {"realforms/r0268.txt", "line 173, column 1: expected the end of the text after the 'end' of the root object"},
    {"realforms/binary/b0018.bin", "offset 23: the resource size 8080 does not match the 8098 bytes that follow"},
    {"realforms/binary/b0070.bin", "offset 495: unknown value tag 105"},
};

// The files of folder (relative to the corpus) ending in extension, broken ones left out.
std::vector<std::string> CorpusFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  if (!fs::is_directory(kCorpus + "/" + folder)) return files;
  for (const auto& entry : fs::directory_iterator(kCorpus + "/" + folder)) {
    const std::string file = folder + "/" + entry.path().filename().string();
    if (entry.path().extension() == extension && !kBroken.contains(file)) files.push_back(file);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).replace_extension().string();
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

std::string Load(const std::string& file) { return LoadFile(kCorpus + "/" + file); }

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Where two byte strings part, for a failure message worth reading.
std::string FirstByteDifference(const std::string& a, const std::string& b) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (x == a.end() && y == b.end()) return {};
  return "first difference at offset " + std::to_string(x - a.begin()) + " (sizes " + std::to_string(a.size()) +
         " and " + std::to_string(b.size()) + ")";
}

std::string FirstLineDifference(const std::string& a, const std::string& b) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (x == a.end() && y == b.end()) return {};
  const auto line = std::count(a.begin(), x, '\n') + 1;
  const auto start = a.rfind('\n', static_cast<size_t>(x - a.begin()));
  return "first difference on line " + std::to_string(line) + ": " +
         a.substr(start == std::string::npos ? 0 : start + 1, 80);
}

std::string AsFile(const ObjectNode& root) { return WithResourceHeader(root, WriteBinary(root)); }

constexpr TextNotation kNotations[] = {TextNotation::Standard, TextNotation::Exact};

std::string NotationName(TextNotation notation) { return notation == TextNotation::Exact ? "exact" : "format"; }

// The files the tables below are made from.
std::vector<std::string> BinaryFiles() {
  return Joined(CorpusFiles("forms/binary", ".bin"), CorpusFiles("realforms/binary", ".bin"));
}
std::vector<std::string> TextFiles() {
  return Joined(CorpusFiles("forms/text", ".txt"), CorpusFiles("realforms", ".txt"));
}

// A window file the tables do not name (another folder, another spelling of
// its extension) would be left out without a word.
TEST(Corpus, EveryWindowFileIsInATableOrKnownBroken) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << "no corpus in " << kCorpus;
  const std::vector<std::string> tabled = Joined(BinaryFiles(), TextFiles());
  for (const auto& entry : fs::recursive_directory_iterator(kCorpus)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || extension == ".md" || extension == ".tsv") continue;  // their notes
    const std::string file = fs::relative(entry.path(), kCorpus).string();
    EXPECT_TRUE(std::find(tabled.begin(), tabled.end(), file) != tabled.end() || kBroken.contains(file)) << file;
  }
  EXPECT_FALSE(tabled.empty());
}

TEST(Corpus, BrokenFilesAreRefusedWithWhereAndWhy) {
  if (!fs::is_directory(kCorpus + "/realforms")) GTEST_SKIP() << "no corpus in " << kCorpus << "/realforms";
  for (const auto& [file, message] : kBroken) {
    const std::string bytes = Load(file);
    try {
      if (LooksBinary(bytes)) ReadBinary(bytes);
      else ReadText(bytes);
      ADD_FAILURE() << file << " was read";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << file << ": " << e.what();
    }
  }
}

class CorpusBinary : public testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusBinary);

TEST_P(CorpusBinary, TreeGivesBackTheSameBytes) {
  const std::string file = Load(GetParam());
  EXPECT_EQ(FirstByteDifference(AsFile(ReadBinary(file)), file), "");
}

TEST_P(CorpusBinary, ExactTextGivesBackTheSameBytes) {
  const std::string file = Load(GetParam());
  EXPECT_EQ(FirstByteDifference(AsFile(ReadText(WriteText(ReadBinary(file), TextNotation::Exact))), file), "");
}

// Every value and every character stays; only tags the format has no
// notation for may change, and the text reads back to itself.
TEST_P(CorpusBinary, FormatTextKeepsEveryValueInTheFormatsNotations) {
  const ObjectNode tree = ReadBinary(Load(GetParam()));
  const std::string text = WriteText(tree, TextNotation::Standard);
  TextNotation notation = TextNotation::Exact;
  const ObjectNode back = ReadText(text, notation);
  EXPECT_EQ(notation, TextNotation::Standard);
  EXPECT_EQ(FirstDifferenceInMeaning(back, tree), "");
  EXPECT_EQ(FirstLineDifference(WriteText(ReadBinary(WriteBinary(back)), TextNotation::Standard), text), "");
}

// Converted entry by entry, as the tool converts, with nothing held as a tree.
TEST_P(CorpusBinary, EntryByEntryGivesWhatTheTreeGives) {
  const std::string file = Load(GetParam());
  const EntrySource entries = [&](EntrySink& sink) { ReadBinaryEntries(file, sink); };
  const std::string binary = HasResourceHeader(file) ? WriteBinaryWithHeader(entries) : WriteBinary(entries);
  EXPECT_EQ(FirstByteDifference(binary, file), "");
  EXPECT_EQ(
      FirstLineDifference(WriteText(entries, TextNotation::Standard), WriteText(ReadBinary(file), TextNotation::Standard)),
      "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusBinary,
                         testing::ValuesIn(BinaryFiles()), TestName);

class CorpusText : public testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusText);

// No string changes its bytes, in either notation: text -> binary -> text ->
// binary gives the first binary back byte for byte.
TEST_P(CorpusText, BinaryAndTextGiveBackEachOther) {
  const ObjectNode tree = ReadText(Load(GetParam()));
  const std::string binary = WriteBinary(tree);
  EXPECT_EQ(FirstDifference(ReadBinary(binary), tree), "");
  for (const TextNotation notation : kNotations) {
    SCOPED_TRACE(NotationName(notation));
    const std::string text = WriteText(ReadBinary(binary), notation);
    EXPECT_EQ(FirstByteDifference(WriteBinary(ReadText(text)), binary), "");
  }
}

TEST_P(CorpusText, EntryByEntryGivesWhatTheTreeGives) {
  const std::string file = Load(GetParam());
  const EntrySource entries = [&](EntrySink& sink) { ReadTextEntries(file, sink); };
  EXPECT_EQ(FirstByteDifference(WriteBinary(entries), WriteBinary(ReadText(file))), "");
}

TEST_P(CorpusText, FormatTextUsesTheFormatsNotationsAlone) {
  TextNotation notation = TextNotation::Exact;
  ReadText(WriteText(ReadText(Load(GetParam())), TextNotation::Standard), notation);
  EXPECT_EQ(notation, TextNotation::Standard);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusText, testing::ValuesIn(TextFiles()), TestName);

class CorpusLayout : public testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusLayout);

// Our layout is the authoring environment's own, line endings apart.
TEST_P(CorpusLayout, WritesTheSameLayout) {
  const std::string text = WithoutCarriageReturns(Load(GetParam()));
  for (const TextNotation notation : kNotations)
    EXPECT_EQ(FirstLineDifference(WriteText(ReadText(text), notation), text), "") << NotationName(notation);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusLayout, testing::ValuesIn(CorpusFiles("forms/text", ".txt")), TestName);

// b021 was built from t001 by the authoring environment.
TEST(CorpusPair, TextBuildsTheBinaryFileByteForByte) {
  if (!fs::is_directory(kCorpus + "/forms")) GTEST_SKIP() << "no corpus in " << kCorpus << "/forms";
  EXPECT_EQ(FirstByteDifference(AsFile(ReadText(Load("forms/text/t001.txt"))), Load("forms/binary/b021.bin")), "");
}

}  // namespace
