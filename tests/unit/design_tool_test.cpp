// The authoring tool's verbs, run as the command line runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>
#include <letrix/graphics/bitmap.h>
#include <letrix/streaming/codecs.h>
#include "tool_in_process.h"

namespace fs = std::filesystem;

namespace {

// Runs the tool's verbs through RunVerbs and checks the exit status, the captured output and error
// text, and the files left behind. Each test works in a temporary folder of its own, made in SetUp
// and removed in TearDown, and Path, Write and Read take names within it. Tool replaces FOut and
// FErr at each run, so a test has to look at them before it runs the next verb. A status of 0 is
// success, 1 a verb that failed on what it was given, and 2 a mistake in the command line.
class DesignTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart test programs that run side by side, and the test name keeps
    // apart the tests of one process.
    FDir = fs::temp_directory_path() / ("letrix-tool-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }

  // The arguments begin with the verb, without a program name, so an empty list is a command line
  // with nothing on it.
  int Tool(const std::vector<std::string>& args) {
    const VerbsRun run = RunVerbs(args);
    FOut = run.out;
    FErr = run.err;
    return run.status;
  }
  std::string Path(const std::string& name) const { return (FDir / name).string(); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // verb opens it. Binary mode keeps the bytes as given.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const { return design::ReadFile(Path(name)); }

  fs::path FDir;
  std::string FOut, FErr;
};

// The corpus may be absent: the tests that need it skip themselves then, and the others write
// their own input or use the demo source.
const std::string kCorpus = LETRIX_CORPUS_DIR "/forms";
const std::string kForm1 = std::string(LETRIX_SOURCE_DIR) + "/demo/Form1.txt";

TEST_F(DesignTool, ConvertRoundTripsACorpusFileThroughText) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << "no corpus in " << kCorpus;
  ASSERT_EQ(Tool({"convert", kCorpus + "/binary/b019.bin", "-o", Path("b.txt")}), 0) << FErr;
  ASSERT_EQ(Tool({"convert", Path("b.txt"), "-o", Path("b.bin")}), 0) << FErr;
  EXPECT_EQ(Read("b.bin"), design::ReadFile(kCorpus + "/binary/b019.bin"));
  // With - as the output the text arrives in FOut instead of a file, and must be the same text.
  ASSERT_EQ(Tool({"convert", Path("b.txt"), "--to", "text", "-o", "-"}), 0);
  EXPECT_EQ(FOut, Read("b.txt"));
}

TEST_F(DesignTool, AFailedVerbNamesTheProblemAndLeavesTheOutputAsItWas) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << "no corpus in " << kCorpus;
  const std::string good = design::ReadFile(kCorpus + "/binary/b020.bin");
  // Half of a good file still has a valid beginning, so the reader gets some way in before the
  // data ends, and has an offset to report.
  Write("cut.bin", good.substr(0, good.size() / 2));
  Write("out.txt", "previous");
  EXPECT_EQ(Tool({"convert", Path("cut.bin"), "-o", Path("out.txt")}), 1);
  EXPECT_NE(FErr.find("cut.bin"), std::string::npos) << FErr;
  EXPECT_NE(FErr.find("offset"), std::string::npos) << FErr;
  EXPECT_EQ(Read("out.txt"), "previous");
  for (const auto& entry : fs::directory_iterator(FDir))
    EXPECT_EQ(entry.path().string().find(".unfinished-"), std::string::npos);  // no temporary left
}

TEST_F(DesignTool, UsageErrorsExitWithTwo) {
  EXPECT_EQ(Tool({}), 2);
  EXPECT_EQ(Tool({"frobnicate"}), 2);
  // x does not exist either, yet the status is 2 and not 1: the missing output counts before the
  // missing input.
  EXPECT_EQ(Tool({"convert", Path("x")}), 2);
  EXPECT_EQ(Tool({"convert", "--to"}), 2);
  // The assignment is a good one, so what is refused is the .gif ending; .bmp and .png are
  // accepted in the tests below.
  EXPECT_EQ(Tool({"render", "Titre='a'", "-o", Path("a.gif")}), 2);
  EXPECT_EQ(Tool({"--help"}), 0);
  EXPECT_NE(FOut.find("render"), std::string::npos);
}

TEST_F(DesignTool, RenderWritesThePictureInTheStoredBitmapLayout) {
  ASSERT_EQ(Tool({"render", "Titre='[+] Help'", "Font.Color=clRed", "Cadre=caStandard", "-o", Path("h.bmp")}), 0)
      << FErr;
  const std::string bmp = Read("h.bmp");
  TBitmap b;
  b.LoadFromBmp(bmp);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // The caStandard border is a black line one pixel wide: the corner is on it, and one pixel
  // further in is already the white background.
  EXPECT_EQ(b.Pixel(0, 0), clBlack);
  EXPECT_EQ(b.Pixel(1, 1), clWhite);
  // A new component given only the Titre has the size expected of the picture, so the font colour
  // and the border must not alter the size.
  auto l = design::NewLetrix();
  l->SetTitre("[+] Help");
  EXPECT_EQ(b.Width(), l->Width());
  EXPECT_EQ(b.Height(), l->Height());
  ASSERT_EQ(Tool({"render", "Titre='[+] Help'", "-o", Path("h.png")}), 0) << FErr;
  // A PNG file begins with the byte 0x89, so its letters are at positions 1 to 3.
  EXPECT_EQ(Read("h.png").substr(1, 3), "PNG");
}

TEST_F(DesignTool, RenderRefusesAnEmptyTitreAndBadAssignments) {
  EXPECT_EQ(Tool({"render", "Cadre=caStandard", "-o", Path("e.bmp")}), 1);
  EXPECT_NE(FErr.find("Titre is empty"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("e.bmp")));
  // caRound is no border type. The message names the property by its path, with Letrix1 as the
  // name of the component that render fills in.
  EXPECT_EQ(Tool({"render", "Titre='a'", "Cadre=caRound", "-o", Path("e.bmp")}), 1);
  EXPECT_NE(FErr.find("Letrix1.Cadre"), std::string::npos) << FErr;
  EXPECT_EQ(Tool({"render", "Titre", "-o", Path("e.bmp")}), 2);  // assigns nothing: a usage error
  // This one has a name and a value, so the command line is well formed; the unclosed quote fails
  // when the value is read, hence 1 and not 2.
  EXPECT_EQ(Tool({"render", "Titre='a", "-o", Path("e.bmp")}), 1);
}

TEST_F(DesignTool, ResaveAppliesTheStoringRules) {
  Write("in.txt",
        "object Form1: TForm1\n  object Letrix1: TLetrix\n    Titre = 'x'\n    Cadre = caNone\n"
        "    DecalHor = 2\n    DecalVert = 7\n  end\nend\n");
  ASSERT_EQ(Tool({"resave", Path("in.txt"), "-o", Path("out.txt")}), 0) << FErr;
  // A DecalHor of 2 is the default and is dropped, while a DecalVert of 7 differs from it and
  // stays. CouleurFond was not in the input and is not added, and neither is Picture.Data, since
  // resave draws no picture, unlike build.
  const std::string out = Read("out.txt");
  EXPECT_EQ(out.rfind("object Form1: TForm1", 0), 0u) << out;
  EXPECT_EQ(out.find("DecalHor"), std::string::npos) << out;
  EXPECT_NE(out.find("DecalVert = 7"), std::string::npos) << out;
  EXPECT_EQ(out.find("CouleurFond"), std::string::npos) << out;
  EXPECT_EQ(out.find("Picture.Data"), std::string::npos) << out;
}

TEST_F(DesignTool, BuildRendersEveryPictureAndExtractWritesThem) {
  ASSERT_EQ(Tool({"build", kForm1, "-o", Path("Form1.bin")}), 0) << FErr;
  const design::Document doc = design::OpenDocument(Read("Form1.bin"), "Form1.bin");
  EXPECT_EQ(doc.className, "TForm1");
  int pictures = 0;
  for (const TComponent* c : doc.root->Components())
    if (const auto* l = dynamic_cast<const TLetrix*>(c)) {
      ++pictures;
      ASSERT_FALSE(l->Picture()->Empty()) << l->Name();
      EXPECT_EQ(l->Picture()->Graphic()->Width(), l->Width()) << l->Name();
      EXPECT_EQ(l->Picture()->Graphic()->Height(), l->Height()) << l->Name();
    }
  // Without this count the loop would also pass on a document in which no TLetrix was found.
  EXPECT_EQ(pictures, 9);
  // The folder pictures does not exist yet, so extract has to make it. Each picture is written
  // twice, as .bmp and .png, under its component's name.
  ASSERT_EQ(Tool({"extract", Path("Form1.bin"), "-o", Path("pictures")}), 0) << FErr;
  for (const char* name : {"Letrix1", "Letrix6", "Letrix2"}) {
    EXPECT_TRUE(fs::exists(Path(std::string("pictures/") + name + ".bmp"))) << name;
    EXPECT_TRUE(fs::exists(Path(std::string("pictures/") + name + ".png"))) << name;
  }
}

TEST_F(DesignTool, FontsListsTheInstalledFaces) {
  ASSERT_EQ(Tool({"fonts"}), 0);
  // The line end in the search makes the name end there, so a longer one such as Liberation Sans
  // Narrow does not count.
  EXPECT_NE(FOut.find("Liberation Sans\n"), std::string::npos);
}

// A binary description as other tools write them: a UTF-8 string, and an
// integer stored wider than it needs.
std::string BinaryWithTagsTheFormatTextLacks(const stream::Value& extra) {
  stream::ObjectNode root;
  root.className = "TForm1";
  root.name = "Form1";
  stream::Value caption;
  caption.tag = stream::Tag::Utf8String;
  // C3 A7 is the UTF-8 form of U+00E7, which is 231 in decimal and so appears in the text as #231.
  caption.bytes = "Aper\xC3\xA7u";
  stream::Value tag = stream::Value::Integer(5);
  // Only the tag is changed: the value is still 5, but is now stored in four bytes.
  tag.tag = stream::Tag::Int32;
  root.properties = {{"Caption", caption, {}}, {"Tag", tag, {}}, {"Extra", extra, {}}};
  return stream::WithResourceHeader(root, stream::WriteBinary(root));
}

TEST_F(DesignTool, TextIsInTheFormatsNotationsUnlessExactIsAsked) {
  const std::string binary = BinaryWithTagsTheFormatTextLacks(stream::Value::Integer(1));
  Write("in.bin", binary);
  ASSERT_EQ(Tool({"convert", Path("in.bin"), "-o", Path("plain.txt")}), 0) << FErr;
  EXPECT_EQ(Read("plain.txt"), "object Form1: TForm1\n  Caption = 'Aper'#231'u'\n  Tag = 5\n  Extra = 1\nend\n");
  ASSERT_EQ(Tool({"convert", Path("in.bin"), "--exact", "-o", Path("exact.txt")}), 0) << FErr;
  // Exact text names a tag only where the plain notation would lose it, so Extra, an ordinary
  // integer, is still written as 1.
  EXPECT_EQ(Read("exact.txt"),
            "object Form1: TForm1\n  Caption = UTF8String('Aper'#231'u')\n  Tag = Int32(5)\n  Extra = 1\nend\n");
  // The exact text is the one converted back, because the plain text no longer tells the two
  // special tags from ordinary ones.
  ASSERT_EQ(Tool({"convert", Path("exact.txt"), "-o", Path("back.bin")}), 0) << FErr;
  EXPECT_EQ(Read("back.bin"), binary);
  EXPECT_EQ(Tool({"--help"}), 0);
  EXPECT_NE(FOut.find("--exact"), std::string::npos);
}

TEST_F(DesignTool, AValueTheFormatsNotationsCannotWriteAsksForExact) {
  // The plain notation has no way to write a NaN, so convert must fail rather than store something
  // else, and must say which property is at fault.
  stream::Value nan;
  nan.tag = stream::Tag::Double;
  nan.real = std::numeric_limits<double>::quiet_NaN();
  Write("in.bin", BinaryWithTagsTheFormatTextLacks(nan));
  Write("out.txt", "previous");
  EXPECT_EQ(Tool({"convert", Path("in.bin"), "-o", Path("out.txt")}), 1);
  EXPECT_NE(FErr.find("Form1.Extra: a floating-point number"), std::string::npos) << FErr;
  EXPECT_NE(FErr.find("exact notation"), std::string::npos) << FErr;
  EXPECT_EQ(Read("out.txt"), "previous");
  EXPECT_EQ(Tool({"convert", Path("in.bin"), "--exact", "-o", Path("out.txt")}), 0) << FErr;
  EXPECT_NE(Read("out.txt").find("Extra = Double({"), std::string::npos) << Read("out.txt");
}

TEST_F(DesignTool, AUtf16FileIsSaidToLookLikeUtf16) {
  // The length is given because the text holds zero bytes: two bytes of byte order mark and three
  // letters of two bytes each make 8. Without it the string would end at the first zero, after 3
  // bytes.
  Write("wide.txt", std::string("\xFF\xFEo\0b\0j\0", 8));
  EXPECT_EQ(Tool({"convert", Path("wide.txt"), "-o", Path("out.bin")}), 1);
  EXPECT_NE(FErr.find("wide.txt: line 1, column 1: the text looks like UTF-16"), std::string::npos) << FErr;
}

}  // namespace
