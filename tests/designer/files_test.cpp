// Opening and saving: each description is saved in the form it was read
// in, bad files are refused with where and why, a failed save loses
// nothing, and a long open shows that it is busy.
#include <filesystem>
#include <fstream>
#include <map>

#include <QApplication>
#include <QProgressDialog>

#include <letrix/designing/design_host.h>
#include "designer_fixture.h"
#include <letrix/designing/file_io.h>
#include <letrix/streaming/codecs.h>

namespace {
class FilesTest : public DesignerTest {};
}  // namespace

// Text stays text in the notation it was read in ('inline' is quoted in the
// exact notation only), also after an undo; binary stays binary, with its
// resource header or bare; pictures left alone stay exactly as stored.
TEST_F(FilesTest, ASaveKeepsTheFormTheDescriptionWasReadIn) {
  using design::Encoding;
  const std::string built = design::ReadFile(LETRIX_SOURCE_DIR "/demo/Form1.bin");
  const auto named = [](const std::string& name) {
    return "object Form1: TForm1\n  object " + name + ": TLetrix\n    Left = 8\n  end\nend\n";
  };
  const struct {
    const char* file;
    std::string bytes;
    const char* edited;
    size_t stored;  // pictures of the others, stored in the file
    Encoding form;
    bool header;
    std::string notation;  // what the saved text holds
  } cases[] = {
      {"Plain.txt", named("inline"), "inline", 0, Encoding::Text, false, "  object inline: TLetrix\n    Left = 20\n"},
      {"Exact.txt", named("'inline'"), "inline", 0, Encoding::Text, false,
       "  object 'inline': TLetrix\n    Left = 20\n"},
      {"Form1.bin", built, "Letrix6", 8, Encoding::Binary, true, ""},
      {"bare.bin", stream::WriteBinary(stream::ReadBinary(built)), "Letrix6", 8, Encoding::Binary, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = Path(c.file);
    design::WriteFileSafely(file, c.bytes);
    ASSERT_TRUE(Window().OpenFile(file)) << Status().toStdString();
    std::map<std::string, std::string> stored;
    for (TComponent* component : Session().Root()->Components())
      if (const auto* letrix = dynamic_cast<const TLetrix*>(component); letrix != nullptr && letrix->Name() != c.edited)
        if (!letrix->Picture()->Empty()) stored[letrix->Name()] = PictureBytes(*letrix);
    ASSERT_EQ(stored.size(), c.stored);

    TComponent& edited = Component(c.edited);
    ASSERT_TRUE(Session().SetPropertyText(edited, "Titre", "'[?] Aide'"));
    ASSERT_TRUE(Session().MoveTo(edited, 20, 30));
    ASSERT_TRUE(Session().MoveTo(edited, 40, 30));
    Session().History().Undo();
    ASSERT_TRUE(Window().SaveFile()) << Status().toStdString();

    const std::string saved = design::ReadFile(file);
    EXPECT_EQ(design::DetectEncoding(saved), c.form);
    EXPECT_EQ(stream::HasResourceHeader(saved), c.header);
    if (c.form == Encoding::Text) {
      EXPECT_NE(saved.find(c.notation), std::string::npos) << saved;
    }
    const design::Document reopened = design::OpenDocument(saved, file);
    const auto& again = dynamic_cast<const TLetrix&>(*reopened.root->FindComponent(c.edited));
    EXPECT_EQ(again.Titre(), "[?] Aide");
    EXPECT_EQ(again.Left(), 20);
    for (const auto& [name, picture] : stored)
      EXPECT_TRUE(PictureBytes(dynamic_cast<const TLetrix&>(*reopened.root->FindComponent(name))) == picture)
          << name << " was left alone";
  }
}

TEST_F(FilesTest, ABadFileIsRefusedWithWhereAndWhyAndTheOpenOneStays) {
  const std::string bad = Path("Bad.txt");
  std::ofstream(bad) << "object Form1: TForm1\n  Left = \n  object Letrix1: TLetrix\n  end\nend\n";
  SelectLetrix6();
  Type("Titre", "Aide");

  EXPECT_FALSE(Window().OpenFile(QString::fromStdString(bad)));
  EXPECT_TRUE(Status().startsWith(QString::fromStdString(bad))) << Status().toStdString();
  EXPECT_TRUE(Status().contains("3")) << "the line of the fault: " << Status().toStdString();
  EXPECT_EQ(Session().Path(), FFile);
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
  EXPECT_TRUE(Session().IsModified());
}

TEST_F(FilesTest, AFailedSaveKeepsTheFileAndTheChanges) {
  SelectLetrix6();
  Type("Titre", "Aide");
  const std::string original = design::ReadFile(FFile);
  EXPECT_THROW(Session().SaveAs(Path("missing/Form1.txt"), design::Encoding::Text), Exception);
  EXPECT_EQ(Session().Path(), FFile);
  EXPECT_TRUE(Session().IsModified());
  EXPECT_EQ(design::ReadFile(FFile), original);
}

// The system's file names are bytes; the tool opens any of them, and so
// must the designer, saving back to the same name.
TEST_F(FilesTest, AFileWhoseNameIsNotUtf8IsOpenedAndSavedUnderItsOwnName) {
  const std::string latin1 = Path("Fen\xEAtre.txt");
  std::filesystem::copy_file(kDemoText, latin1);
  ASSERT_TRUE(Window().OpenFile(latin1)) << Status().toStdString();
  EXPECT_EQ(Session().Path(), latin1);
  SelectLetrix6();
  Type("Titre", "Aide");
  ASSERT_TRUE(Window().SaveFile()) << Status().toStdString();
  EXPECT_NE(design::ReadFile(latin1).find("Titre = 'Aide'"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDir.path().toStdString()), {}), 2)
      << "no second file under a mangled name";
}

TEST_F(FilesTest, AFailedSaveNamesTheDocument) {
  SelectLetrix6();
  Type("Titre", "Aide");
  std::filesystem::remove(FFile);
  std::filesystem::create_directory(FFile);  // a folder cannot be replaced by the document
  EXPECT_FALSE(Window().SaveFile());
  EXPECT_TRUE(Status().startsWith(QString::fromStdString("Cannot save " + FFile + ":"))) << Status().toStdString();
}

// A large description takes seconds to open: the pointer is busy while it
// does, and the stages are shown.
TEST_F(FilesTest, OpeningShowsABusyPointerAndItsStages) {
  std::vector<QString> seen;
  int cursor = -1;
  QObject::connect(&Session(), &designer::DesignSession::DocumentReplaced, &Window(), [&] {
    cursor = QApplication::overrideCursor() != nullptr ? QApplication::overrideCursor()->shape() : -1;
    if (const auto* progress = Window().findChild<QProgressDialog*>("opening"))
      seen.push_back(progress->labelText() + " " + QString::number(progress->value()) + "/" +
                     QString::number(progress->maximum()));
  });
  ASSERT_TRUE(Window().OpenFile(QString::fromStdString(FFile)));
  EXPECT_EQ(cursor, Qt::WaitCursor);
  EXPECT_EQ(seen, std::vector<QString>{"Opening Form1.txt: showing the components… 2/3"});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "given back once open";

  EXPECT_FALSE(Window().OpenFile(QString::fromStdString(Path("missing.txt"))));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "given back when opening fails";
}
