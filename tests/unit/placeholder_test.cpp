// What the designing state keeps of what it does not know: components of
// unknown classes read as placeholders, properties no class publishes kept
// in place, names in any letter case; and at run time the refusals as ever.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>
#include <letrix/designing/file_io.h>
#include <letrix/forms/form.h>
#include <letrix/designing/placeholder.h>
#include "stream_fixtures.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include "verbs.h"

namespace {

// Opens and saves without rendering, so the differences from the input are those made by reading
// into components and writing them back. The text comes from the argument; no file of that name is
// needed.
std::string Resaved(const std::string& text) {
  const design::Document doc = design::OpenDocument(text, "in.txt");
  return design::SaveDocument(doc, design::Encoding::Text);
}

// Tests further down pick fixtures from kKept by index (0, 6 and 7), so add new cases at the end.
struct KeptCase {
  const char* what;
  const char* text;
};

// Each fixture comes back with every line it holds, in its order; the
// storing rules of the known classes may only add their own values.
const KeptCase kKept[] = {
    {"an unknown class with known children, nested and placed in it",
     "object Form1: TForm1\n"
     "  object Panel1: TPanel\n"
     "    Left = 8\n    Top = 16\n    Width = 200\n    Height = 100\n    BevelOuter = bvNone\n"
     "    Items = <\n      item\n        Caption = 'a'\n      end>\n"
     "    object Letrix1: TLetrix\n      Left = 4\n      Top = 5\n      Titre = 'x'\n    end\n"
     "    object Panel2: TPanel\n      Caption = 'inner'\n      object ListBox1: TListBox\n"
     "        Left = 1\n      end\n    end\n"
     "  end\n"
     "end\n"},
    {"unknown properties between known ones, dotted ones among them",
     "object Form1: TForm1\n  KeyPreview = True\n  Caption = 'c'\n  Font.Charset = DEFAULT_CHARSET\n"
     "  Font.Color = clWindowText\n  OnShow = FormShow\n"
     "  object Letrix1: TLetrix\n    Left = 3\n    TabOrder = 2\n    Top = 4\n    Titre = 'x'\n  end\nend\n"},
    {"inherited and inline placeholders with their positions",
     "inherited Form1: TForm1\n  inherited Panel1: TPanel [0]\n    Left = 2\n  end\n"
     "  inline Frame1: TFrame1 [3]\n    Left = 5\n    inherited Label1: TLabel\n      Caption = 'one'\n    end\n  end\n"
     "  inline Frame2: TFrame1\n    inherited Label1: TLabel\n      Caption = 'two'\n    end\n  end\nend\n"},
    {"names of classes and properties in other letter cases, as read",
     "object Form1: TForm1\n  CAPTION = 'c'\n  PIXELSPERINCH = 96\n"
     "  object Letrix1: TLETRIX\n    LEFT = 3\n    titre = 'x'\n  end\nend\n"},
    {"a form's outer and client size both, the frame between them kept",
     "object Form1: TForm1\n  Width = 400\n  Height = 300\n  ClientHeight = 273\n  ClientWidth = 392\nend\n"},
    {"a caption of characters past Windows-1252, kept wide", "object Form1: TForm1\n  Caption = #1071#1103\nend\n"},
    {"an aligned control inside an unknown panel, at the place read",
     "object Form1: TForm1\n  object Panel1: TPanel\n    Width = 100\n    Height = 50\n    BorderWidth = 4\n"
     "    object ListBox1: TListBox\n      Left = 4\n      Top = 4\n      Width = 92\n      Height = 42\n"
     "      Align = alClient\n    end\n  end\nend\n"},
    {"a non-visual unknown component at its design position",
     "object Form1: TForm1\n  object Query1: TQuery\n    SQL.Strings = (\n      'select 1')\n    Left = 40\n"
     "    Top = 48\n  end\nend\n"},
};

class PlaceholderKept : public testing::TestWithParam<KeptCase> {};

// Line ends are dropped, and a newline at the very end of the text gives no extra empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_P(PlaceholderKept, ResaveGivesBackWhatWasRead) {
  // The fixture goes through the text reader and writer alone, with no components made. Both sides
  // are then laid out by the same writer, and only what the components lose or move can differ.
  const std::vector<std::string> read = Lines(stream::WriteText(stream::ReadText(GetParam().text)));
  const std::string resaved = Resaved(GetParam().text);
  const std::vector<std::string> written = Lines(resaved);
  size_t next = 0;
  // Looks for the lines read as an ordered subsequence of those written: next moves on only when
  // the line it waits for turns up, and added lines are passed over. With A, B read, A, X, B
  // written reaches 2 and passes, while B, A stops at 1 and reports B.
  for (const std::string& line : written)
    if (next < read.size() && line == read[next]) ++next;
  // When every line was found, next equals the size, so the message must not index read with it.
  EXPECT_EQ(next, read.size()) << GetParam().what << ": \"" << (next < read.size() ? read[next] : "")
                               << "\" is missing or out of place in\n"
                               << resaved;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlaceholderKept, testing::ValuesIn(kKept));

TEST(Placeholder, KnownChildrenAreRealComponentsPlacedInIt) {
  const design::Document doc = design::OpenDocument(kKept[0].text, "in.txt");
  auto* panel = dynamic_cast<design::TPlaceholder*>(doc.root->FindComponent("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->StoredClassName(), "TPanel");
  EXPECT_TRUE(panel->HasBounds());
  EXPECT_EQ((std::array<int, 4>{panel->Left(), panel->Top(), panel->Width(), panel->Height()}),
            (std::array<int, 4>{8, 16, 200, 100}));
  auto* letrix = dynamic_cast<TLetrix*>(doc.root->FindComponent("Letrix1"));
  ASSERT_NE(letrix, nullptr);
  // The root finds the picture by name, yet its parent is the placeholder it was nested in.
  EXPECT_EQ(letrix->Parent(), panel);
  EXPECT_EQ(letrix->Titre(), "x");
  const design::Document other = design::OpenDocument(kKept[7].text, "q.txt");
  auto* query = dynamic_cast<design::TPlaceholder*>(other.root->Components()[0]);
  ASSERT_NE(query, nullptr);
  // Query1 has only Left and Top, which is a design position; without a Width and Height it does
  // not count as a placed control.
  EXPECT_FALSE(query->HasBounds());
}

TEST(Placeholder, MovingItWritesItsBoundsWhereTheyWereRead) {
  design::Document doc = design::OpenDocument(kKept[0].text, "in.txt");
  auto* panel = dynamic_cast<design::TPlaceholder*>(doc.root->FindComponent("Panel1"));
  // Only the position changes, from 8, 16 to 30, 40; the size is passed as it was read.
  panel->SetBounds(30, 40, 200, 100);
  const std::string text = design::SaveDocument(doc, design::Encoding::Text);
  // Searching for the three lines as one string also proves their order and that nothing was put
  // between them.
  EXPECT_NE(text.find("    Left = 30\n    Top = 40\n    Width = 200\n"), std::string::npos) << text;
}

// Once read, too, its children keep the places its own class gave them:
// neither its resizing nor a child's new alignment lays them out by ours.
TEST(Placeholder, ItsAlignedChildrenAreNotLaidOutAgain) {
  // In this fixture the list fills the panel inside its border of 4: 100 - 8 = 92 wide and 50 - 8
  // = 42 high.
  design::Document doc = design::OpenDocument(kKept[6].text, "in.txt");
  auto* panel = dynamic_cast<design::TPlaceholder*>(doc.root->FindComponent("Panel1"));
  auto* list = dynamic_cast<TControl*>(doc.root->FindComponent("ListBox1"));
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(list, nullptr);
  // Laying out a client-aligned child anew would stretch it with the larger panel, and alTop would
  // then fix it to the top edge. The expected bounds are still those of the fixture.
  panel->SetBounds(0, 0, 300, 200);
  list->SetAlign(TAlign::alTop);
  EXPECT_EQ((std::array<int, 4>{list->Left(), list->Top(), list->Width(), list->Height()}),
            (std::array<int, 4>{4, 4, 92, 42}));
}

TEST(Placeholder, AFormsOuterSizeStaysAsRead) {
  const std::string text = Resaved("object Form1: TForm1\n  Width = 400\n  Height = 300\nend\n");
  EXPECT_NE(text.find("  Width = 400\n  Height = 300\n"), std::string::npos) << text;
  // The outer size must not be turned into a client size, nor one be added beside it.
  EXPECT_EQ(text.find("ClientHeight"), std::string::npos) << text;
}

TEST(Placeholder, AtRunTimeUnknownClassesAndPropertiesAreRefusedAsEver) {
  // Registering the design classes does not make unknown ones acceptable: ReadInto, called
  // directly as below, still refuses what OpenDocument would keep.
  design::RegisterDesignClasses();
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"object Form1: TForm1\n  object Panel1: TPanel\n  end\nend\n", "Classe TPanel non trouvée"},
      {"object Form1: TForm1\n  KeyPreview = True\nend\n", "Erreur de lecture de Form1.KeyPreview : no property"},
  };
  for (const auto& c : cases) {
    // A fresh form for each case, so nothing read before one refusal carries over into the next.
    TForm form(nullptr);
    try {
      stream::ReadInto(stream::ReadText(c.text), form, {false, ""});
      ADD_FAILURE() << c.text << " was read";
    } catch (const EReadError& e) {
      // Only part of the message is compared, so text around it may vary.
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}

TEST(Placeholder, ADescriptionThatIsNotWellFormedIsStillRefused) {
  // Left has no value here. Tolerance covers unknown names, not broken syntax.
  EXPECT_THROW(design::OpenDocument("object Form1: TForm1\n  object Panel1: TPanel\n    Left = \nend\n", "bad.txt"),
               Exception);
}

// A real window with a picture put inside one of its panels: build renders
// it there, and everything else comes back as resave gives it.
TEST(Placeholder, BuildRendersAPictureInsideARealWindowsPanel) {
  const std::string file = LETRIX_CORPUS_DIR "/realforms/r0003.txt";
  // The corpus may not be there, in which case the test is skipped and not failed.
  if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is absent";
  std::string text = streamtest::LoadFile(file);
  const size_t panel = text.find(": TPanel");
  ASSERT_NE(panel, std::string::npos) << file << " has no panel";
  // Steps back to the start of the panel's line. Were it the first line, rfind would give npos,
  // and npos + 1 wraps round to 0, which is right as well.
  const size_t start = text.rfind('\n', panel) + 1;
  // The panel's own indentation: a line starting with two spaces gives a string of two spaces.
  const std::string indent(text.find_first_not_of(' ', start) - start, ' ');
  // The first "end" at exactly this indentation closes the panel, as those of nested objects stand
  // deeper. Adding 1 steps over the newline, so the insertion lands just before that line, after
  // the panel's properties and children.
  const size_t end = text.find("\n" + indent + "end\n", panel) + 1;
  const std::string in = indent + "  ";
  text.insert(end, in + "object LetrixInside: TLetrix\n" + in + "  Left = 2\n" + in + "  Top = 3\n" + in +
                       "  Titre = 'Dedans'\n" + in + "end\n");
  const auto dir = std::filesystem::temp_directory_path() / ("letrix-inside-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Binary mode keeps the bytes as they are, and the temporary stream is closed before build opens
  // the file.
  std::ofstream((dir / "in.txt").string(), std::ios::binary) << text;
  std::ostringstream out, err;
  ASSERT_EQ(design::Run({"build", (dir / "in.txt").string(), "-o", (dir / "out.bin").string()}, out, err), 0)
      << err.str();
  const design::Document built = design::OpenDocument(design::ReadFile((dir / "out.bin").string()), "out.bin");
  const auto* letrix = dynamic_cast<const TLetrix*>(built.root->FindComponent("LetrixInside"));
  ASSERT_NE(letrix, nullptr);
  // The inserted text holds no picture, so one found here was rendered by build.
  EXPECT_FALSE(letrix->Picture()->Empty());
  EXPECT_NE(dynamic_cast<const design::TPlaceholder*>(letrix->Parent()), nullptr);
  // The same text takes a second way, opened and rendered in this process. Saving both as binary
  // shows that build changed nothing else in the window.
  design::Document rendered = design::OpenDocument(text, "in.txt");
  design::RenderAll(rendered);
  // Compared with == inside EXPECT_TRUE so that a failure does not print two whole binary forms.
  EXPECT_TRUE(design::SaveDocument(built, design::Encoding::Binary) ==
              design::SaveDocument(rendered, design::Encoding::Binary));
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {
// Pictures inside unknown panels, one of them an inline frame's own.
TEST(Placeholder, ExtractFindsThePicturesInsidePlaceholders) {
  const auto dir = std::filesystem::temp_directory_path() / ("letrix-extract-inside-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream((dir / "in.txt").string(), std::ios::binary)
      << "object Form1: TForm1\n  object Panel1: TPanel\n    object Letrix1: TLetrix\n      Titre = 'a'\n    end\n"
         "  end\n  inline Frame1: TFrame1\n    object Panel2: TPanel\n      object Letrix2: TLetrix\n"
         "        Titre = 'b'\n      end\n    end\n  end\nend\n";
  std::ostringstream out, err;
  // Build has to run first: the description has only titles, and extract needs the pictures that
  // build renders into the binary file.
  ASSERT_EQ(design::Run({"build", (dir / "in.txt").string(), "-o", (dir / "built.bin").string()}, out, err), 0)
      << err.str();
  ASSERT_EQ(design::Run({"extract", (dir / "built.bin").string(), "-o", (dir / "pictures").string()}, out, err), 0)
      << err.str();
  // Each picture gives a PNG and a BMP named after its component. Letrix2 sits two levels down, in
  // a panel within the inline frame, so finding it shows that the search goes through both.
  for (const char* file : {"Letrix1.png", "Letrix1.bmp", "Letrix2.png", "Letrix2.bmp"})
    EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / file)) << file;
  std::filesystem::remove_all(dir);
}
}  // namespace
