// Resaving the real window files of other people's tools in the designing
// state: every file that converts is accepted, and what comes back is what
// was read, but for what the storing rules of the known classes decide
// (a value at its default dropped, a stored one added). Read where they are
// and skipped, saying so, when absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>
#include "stream_fixtures.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_writer.h>

namespace {

namespace fs = std::filesystem;
using stream::ObjectNode;
using stream::Property;

const std::string kRealForms = LETRIX_CORPUS_DIR "/realforms";

// Files that still come back otherwise, by the property that differs first
// and why; none do now.
struct NamedDifference {
  const char* property;
  const char* reason;
};
const std::map<std::string, NamedDifference> kDifferences = {};

// Files that resave refuses although convert reads them, and why.
const std::map<std::string, const char*> kRefused = {
    {"r0212.txt", "two components named PackageNames under one owner that is not an inline frame"},
};

std::vector<std::string> Files() {
  std::vector<std::string> files;
  for (const char* folder : {"", "binary"}) {
    const fs::path dir = fs::path(kRealForms) / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".txt" || entry.path().extension() == ".bin")
        files.push_back((fs::path(folder) / entry.path().filename()).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Whether a property is one the class of the entry publishes, so that its
// storing rules may drop or add it.
bool Published(const ObjectNode& node, const std::string& name, bool root) {
  const ClassInfo* cls = ClassRegistry::Find(node.className);
  if (cls == nullptr && root) cls = ClassRegistry::Find("TForm");
  return cls != nullptr && cls->FindProperty(name.substr(0, name.find('.'))) != nullptr;
}

std::vector<const Property*> Shared(const ObjectNode& node, const ObjectNode& other) {
  std::set<std::string> names;
  for (const Property& p : other.properties) names.insert(p.name);
  std::vector<const Property*> shared;
  for (const Property& p : node.properties)
    if (names.contains(p.name)) shared.push_back(&p);
  return shared;
}

// The first way in which written differs from read that the storing rules
// do not explain, as "Name.Property: why"; empty when there is none.
std::string Unexplained(const ObjectNode& read, const ObjectNode& written, bool root = true) {
  const std::string where = read.name + " (" + read.className + ")";
  if (read.className != written.className || read.name != written.name || read.flags != written.flags)
    return where + ": the entry became " + written.name + ": " + written.className;
  for (const auto* pair : {&read, &written}) {
    const ObjectNode& other = pair == &read ? written : read;
    for (const Property& p : pair->properties)
      if (!Published(read, p.name, root) && std::none_of(other.properties.begin(), other.properties.end(),
                                                         [&](const Property& o) { return o.name == p.name; }))
        return where + "." + p.name + ": " + (pair == &read ? "lost" : "added") + ", and not published";
  }
  const auto a = Shared(read, written), b = Shared(written, read);
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i]->name != b[i]->name) return where + "." + a[i]->name + ": out of order";
    if (!stream::SameValue(a[i]->value, b[i]->value)) return where + "." + a[i]->name + ": another value";
  }
  if (a.size() != b.size()) return where + ": a property read twice";
  if (read.children.size() != written.children.size()) return where + ": another number of children";
  for (size_t i = 0; i < read.children.size(); ++i)
    if (std::string why = Unexplained(read.children[i], written.children[i], false); !why.empty()) return why;
  return {};
}

ObjectNode Tree(const std::string& bytes) {
  return stream::LooksBinary(bytes) ? stream::ReadBinary(bytes) : stream::ReadText(bytes);
}

class ResaveRealForm : public testing::TestWithParam<std::string> {};

TEST_P(ResaveRealForm, ComesBackAsReadButForTheStoringRules) {
  const std::string file = GetParam();
  const std::string bytes = streamtest::LoadFile(kRealForms + "/" + file);
  std::string converted;
  try {
    converted = design::ConvertDescription(bytes, file, design::Encoding::Binary, stream::TextNotation::Standard);
  } catch (const Exception&) {
    GTEST_SKIP() << file << " does not convert: it is not well formed";
  }
  std::string resaved;
  try {
    const design::Document doc = design::OpenDocument(bytes, file);
    resaved = design::SaveDocument(doc, design::Encoding::Binary, true);
  } catch (const Exception& e) {
    const auto refused = kRefused.find(fs::path(file).filename().string());
    ASSERT_NE(refused, kRefused.end()) << e.Message();
    return;
  }
  EXPECT_FALSE(kRefused.contains(fs::path(file).filename().string())) << file << " is now accepted";
  if (resaved == converted) return;
  const std::string why = Unexplained(Tree(converted), Tree(resaved));
  const auto named = kDifferences.find(fs::path(file).filename().string());
  if (named == kDifferences.end()) {
    EXPECT_EQ(why, "") << file;
  } else {
    EXPECT_NE(why.find(std::string(".") + named->second.property + ":"), std::string::npos)
        << file << " differs otherwise than named (" << named->second.reason << "): " << why;
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, ResaveRealForm, testing::ValuesIn(Files()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = fs::path(param.param).replace_extension().string();
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ResaveRealForm);

TEST(ResaveRealForms, AreThere) {
  if (Files().empty()) GTEST_SKIP() << kRealForms << " is absent: the real window files are not checked";
}

}  // namespace
