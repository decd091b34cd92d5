// Round trips over the real window files of tests/corpus/forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "stream_fixtures.h"
#include "stream_tree_diff.h"
#include "streaming/codecs.h"

namespace {

using namespace stream;
using streamtest::FirstDifference;
using streamtest::LoadFile;

std::vector<std::string> CorpusFiles(const char* folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LETRIX_CORPUS_DIR) + "/" + folder))
    paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string FileStem(const testing::TestParamInfo<std::string>& info) {
  return std::filesystem::path(info.param).stem().string();
}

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

class CorpusBinary : public testing::TestWithParam<std::string> {};

TEST_P(CorpusBinary, TreeGivesBackTheSameBytes) {
  const std::string file = LoadFile(GetParam());
  EXPECT_EQ(FirstByteDifference(AsFile(ReadBinary(file)), file), "");
}

TEST_P(CorpusBinary, TextGivesBackTheSameBytes) {
  const std::string file = LoadFile(GetParam());
  EXPECT_EQ(FirstByteDifference(AsFile(ReadText(WriteText(ReadBinary(file)))), file), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusBinary, testing::ValuesIn(CorpusFiles("binary")), FileStem);

class CorpusText : public testing::TestWithParam<std::string> {};

TEST_P(CorpusText, BinaryAndTextKeepEveryValue) {
  const ObjectNode tree = ReadText(LoadFile(GetParam()));
  const ObjectNode viaBinary = ReadBinary(WriteBinary(tree));
  EXPECT_EQ(FirstDifference(viaBinary, tree), "");
  EXPECT_EQ(FirstDifference(ReadText(WriteText(viaBinary)), tree), "");
}

// Our layout is the corpus's own, line endings apart.
TEST_P(CorpusText, WritesTheSameLayout) {
  const std::string text = WithoutCarriageReturns(LoadFile(GetParam()));
  EXPECT_EQ(FirstLineDifference(WriteText(ReadText(text)), text), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusText, testing::ValuesIn(CorpusFiles("text")), FileStem);

// b021 was built from t001 by the authoring environment.
TEST(CorpusPair, TextBuildsTheBinaryFileByteForByte) {
  const std::string dir = LETRIX_CORPUS_DIR;
  const std::string binary = LoadFile(dir + "/binary/b021.bin");
  EXPECT_EQ(FirstByteDifference(AsFile(ReadText(LoadFile(dir + "/text/t001.txt"))), binary), "");
}

}  // namespace
