// Reading window descriptions into components and writing them back.
#include <gtest/gtest.h>

#include <letrix/component/Letrix.h>
#include <letrix/core/exceptions.h>
#include "letrix_test_support.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include <letrix/streaming/component_writer.h>

namespace {

// A root window whose tables publish one field and one handler, so a test can see what the reader
// connected: the entry Letrix1 lands in the field, and an event naming Letrix1Click reaches the
// method, which records each sender.
class TTestWindow : public TWinControl {
 public:
  static const ClassInfo& StaticClass() {
    static const ClassInfo info(
        "TTestWindow", &TWinControl::StaticClass(), [](TComponent* owner) { return new TTestWindow(owner); }, {},
        {Method("Letrix1Click", &TTestWindow::Letrix1Click)}, {Field("Letrix1", &TTestWindow::Letrix1)});
    return info;
  }
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TWinControl::TWinControl;

  void Letrix1Click(TObject* sender) { clicks.push_back(sender); }
  TLetrix* Letrix1 = nullptr;
  std::vector<TObject*> clicks;
};

// Registers TLetrix itself, so that each test can run alone or in any order. An error in the text
// leaves as an exception, and the unique_ptr then frees the half-read window.
std::unique_ptr<TTestWindow> Read(const std::string& text, bool designing) {
  ClassRegistry::Register(TLetrix::StaticClass());
  auto window = std::make_unique<TTestWindow>(nullptr);
  // As the program reads: each component made as the reader gives its entry.
  stream::ReadInto([&](stream::EntrySink& sink) { stream::ReadTextEntries(text, sink); }, *window,
                   {designing, "test.txt"});
  return window;
}

// Each property line passed in must end with a newline, or the "end" closing the entry would run
// into its value.
std::string Description(const std::string& letrixProperties) {
  return "object W: TTestWindow\n  object Letrix1: TLetrix\n" + letrixProperties + "  end\nend\n";
}

// The text of a window holding one designed picture of "Abc".
std::string DesignedDescription() {
  TTestWindow window(nullptr);
  window.SetName("W");
  window.SetDesigning(true);
  auto* l = new TLetrix(&window);
  l->SetName("Letrix1");
  l->SetTitre("Abc");
  return stream::WriteText(stream::WriteComponents(window));
}

TEST(ComponentReading, StoredPictureAndSizeStandAndNothingRenders) {
  std::string text = DesignedDescription();
  const auto written = Read(text, true);
  const std::string picture = written->Letrix1->Picture()->Data();
  const int width = written->Letrix1->Width();
  // Another Titre with the same stored picture: reading must not render it.
  text.replace(text.find("'Abc'"), 5, "'Something longer'");
  const auto read = Read(text, true);
  ASSERT_NE(read->Letrix1, nullptr);
  EXPECT_EQ(read->Letrix1->Titre(), "Something longer");
  EXPECT_EQ(read->Letrix1->Picture()->Data(), picture);
  EXPECT_EQ(read->Letrix1->Width(), width);
  EXPECT_FALSE(read->Letrix1->IsLoading());
  EXPECT_TRUE(read->Letrix1->IsDesigning());
  // The first change after loading renders anew.
  RenderSpy spy(*read->Letrix1);
  // The offset was 2 by default, so 3 is a real change. The one rendering it causes uses the
  // longer title, hence the greater width.
  read->Letrix1->SetDecalHor(3);
  EXPECT_EQ(spy.Count(), 1u);
  EXPECT_GT(read->Letrix1->Width(), width);
}

TEST(ComponentReading, OmittedPropertiesKeepTheConstructorValues) {
  const auto w = Read(Description("    Titre = 'x'\n    Cadre = caStandard\n"), false);
  EXPECT_EQ(w->Letrix1->CouleurFond(), clWhite);
  EXPECT_EQ(w->Letrix1->DecalHor(), 2);
  EXPECT_EQ(w->Letrix1->DecalVert(), 2);
  EXPECT_EQ(w->Letrix1->Cadre(), TCadreType::caStandard);
}

TEST(ComponentReading, ResavingDropsValuesEqualToTheirDefaults) {
  // DecalHor = 2 equals its default and is dropped although the text gave it, while 5 for
  // DecalVert differs from 2 and stays. Cadre = caNone must be written, since leaving it out would
  // lose the choice on the next reading.
  const auto w = Read(Description("    Titre = 'x'\n    Cadre = caNone\n    DecalHor = 2\n    DecalVert = 5\n"), true);
  const std::string text = stream::WriteText(stream::WriteComponents(*w));
  EXPECT_EQ(text.find("DecalHor"), std::string::npos);
  EXPECT_NE(text.find("DecalVert = 5"), std::string::npos);
  EXPECT_EQ(text.find("CouleurFond"), std::string::npos);
  EXPECT_NE(text.find("Cadre = caNone"), std::string::npos);
}

TEST(ComponentReading, EventsBindByNameWhenRunningAndKeepTheirNameWhenDesigning) {
  const std::string text = Description("    OnClick = Letrix1Click\n");
  const auto running = Read(text, false);
  running->Letrix1->Click();
  ASSERT_EQ(running->clicks.size(), 1u);
  EXPECT_EQ(running->clicks[0], running->Letrix1);

  // The same text read while designing: the click reaches no method, yet the handler's name must
  // survive to be written back.
  const auto designing = Read(text, true);
  designing->Letrix1->Click();
  EXPECT_TRUE(designing->clicks.empty());
  EXPECT_NE(stream::WriteText(stream::WriteComponents(*designing)).find("OnClick = Letrix1Click"), std::string::npos);
}

// Identifiers of the stream in any letter case: classes, fields, handlers
// and properties alike.
TEST(ComponentReading, NamesMatchIgnoringLetterCaseWhenRunning) {
  // Each name here differs in case from its declaration. The entry must still fill the field
  // Letrix1, and the click must still arrive at Letrix1Click.
  const auto w = Read("object W: TTestWindow\n  object LETRIX1: TLETRIX\n    TITRE = 'x'\n"
                      "    onclick = letrix1CLICK\n  end\nend\n",
                      false);
  ASSERT_NE(w->Letrix1, nullptr);
  EXPECT_EQ(w->Letrix1->Titre(), "x");
  w->Letrix1->Click();
  EXPECT_EQ(w->clicks.size(), 1u);
}

// One faulty description: what becomes the test's name, and message is a part the error must
// contain, not its whole text.
struct BadCase {
  const char* what;
  std::string text;
  const char* message;
};

class ComponentReadingErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ComponentReadingErrors, NameTheComponentThePropertyAndTheReason) {
  try {
    // Read as a running program, because a designing one keeps an unknown property instead of
    // refusing it. Only EReadError is caught: an exception of another type fails the test too.
    Read(GetParam().text, false);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("test.txt"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComponentReadingErrors,
    ::testing::Values(BadCase{"unknown class", "object W: TTestWindow\n  object X1: TNoSuchThing\n  end\nend\n",
                              "Classe TNoSuchThing non trouvée"},
                      BadCase{"unknown property", Description("    Titles = 'x'\n"),
                              "Erreur de lecture de Letrix1.Titles : no property Titles in TLetrix"},
                      BadCase{"unknown sub-property", Description("    Font.Colour = clRed\n"), "Letrix1.Font.Colour"},
                      BadCase{"wrong kind", Description("    Titre = 12\n"), "Erreur de lecture de Letrix1.Titre : "},
                      BadCase{"unknown identifier", Description("    Cadre = caRound\n"), "caRound"},
                      BadCase{"integer out of range", Description("    DecalHor = 9999999999\n"), "Letrix1.DecalHor"},
                      BadCase{"unknown handler", Description("    OnClick = NoSuchMethod\n"), "NoSuchMethod"},
                      BadCase{"bad bitmap",
                              Description("    Picture.Data = {\n      07544269746D61700400000042580000}\n"),
                              "Image bitmap incorrecte"}),
    [](const auto& testInfo) {
      // GoogleTest takes only letters, digits and underscores in these names, so "unknown
      // sub-property" becomes "unknown_sub_property".
      std::string name = testInfo.param.what;
      for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
      return name;
    });

// Made entry by entry, a window can fail after some of its components were
// made: the error names the source once, with the place, whether the stream
// or a component failed, and what was made is freed (the sanitizers see).
TEST(ComponentReading, AnErrorAfterSomeComponentsNamesTheSourceOnceAndWhere) {
  ClassRegistry::Register(TLetrix::StaticClass());
  const std::string good = "object W: TTestWindow\n  object Letrix1: TLetrix\n    Left = 1\n  end\n";
  const std::string binary = stream::WriteBinary(stream::ReadText(good + "end\n"));
  const struct {
    const char* what;
    std::string bytes;
    const char* source;
    const char* message;
    bool alsoDesigning;  // a property unknown is kept while designing
  } cases[] = {
      {"text cut", good + "  object Letrix2: TLetrix\n    Left = \n", "w.txt",
       "w.txt: line 7, column 1: expected a value, found the end of the text", true},
      {"unknown property after a component", good + "  object Letrix2: TLetrix\n    Titles = 1\n  end\nend\n",
       "w.txt", "w.txt: line 6, column 5: Erreur de lecture de Letrix2.Titles : no property Titles in TLetrix", false},
      {"binary cut", binary.substr(0, binary.size() - 2), "w.bin", "w.bin: offset ", true},
      {"bytes after the end", binary + "xyz", "w.bin", "3 bytes follow the end of the stream", true},
  };
  for (const auto& c : cases) {
    const std::string bytes = c.bytes;
    // Nothing is read yet: ReadRoot calls this with its sink, and the entries then come one at a
    // time. The lambda refers to bytes, which must therefore outlive both rounds below.
    const stream::EntrySource entries = [&](stream::EntrySink& sink) {
      if (stream::LooksBinary(bytes)) stream::ReadBinaryEntries(bytes, sink);
      else stream::ReadTextEntries(bytes, sink);
    };
    // Where alsoDesigning is false, both rounds read as a running program, since designing would
    // keep the unknown property and raise nothing.
    for (const bool designing : {false, c.alsoDesigning}) {
      try {
        // The result is dropped, as a reading that returns at all is already the failure.
        stream::ReadRoot(entries, TTestWindow::StaticClass(), {designing, c.source});
        ADD_FAILURE() << c.what << ": no error";
      } catch (const EReadError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(std::string(c.source) + ": ", 0), 0u) << c.what << ": " << message;
        EXPECT_EQ(message.find(c.source, 1), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
      }
    }
  }
}

}  // namespace
