// Opening and saving: each description is saved in the form it was read
// in, bad files are refused with where and why, a failed save loses
// nothing, and a long open shows that it is busy.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QProgressDialog>

#include <letrix/designing/design_host.h>
#include "designer_fixture.h"
#include "file_io.h"
#include <letrix/streaming/codecs.h>

namespace {
class FilesTest : public DesignerTest {};
}  // namespace

TEST_F(FilesTest, ABinaryDescriptionIsSavedBinaryWithItsResourceHeader) {
  const std::string binary = Path("Form1.bin");
  design::WriteFileSafely(binary, design::ReadFile(LETRIX_SOURCE_DIR "/demo/Form1.bin"));
  ASSERT_TRUE(Window().OpenFile(QString::fromStdString(binary)));
  ASSERT_FALSE(Letrix("Letrix6").Picture()->Empty()) << "the built description stores its pictures";
  const std::string stored = PictureBytes(Letrix("Letrix2"));

  SelectLetrix6();
  Type("Titre", "[?] Aide");
  ASSERT_TRUE(Window().SaveFile());

  const std::string saved = design::ReadFile(binary);
  EXPECT_TRUE(stream::HasResourceHeader(saved));
  const design::Document reopened = design::OpenDocument(saved, binary);
  EXPECT_EQ(dynamic_cast<const TLetrix&>(*reopened.root->FindComponent("Letrix6")).Titre(), "[?] Aide");
  EXPECT_EQ(PictureBytes(dynamic_cast<const TLetrix&>(*reopened.root->FindComponent("Letrix2"))), stored)
      << "pictures left alone are kept exactly as they were stored";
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

// The name 'inline' is quoted in the exact notation only, so what is saved
// shows the notation the file was read in, also after an undo.
TEST_F(FilesTest, TextIsSavedInTheNotationItWasReadIn) {
  for (const std::string name : {"inline", "'inline'"}) {
    SCOPED_TRACE(name);
    const std::string file = Path("Notation.txt");
    std::ofstream(file) << "object Form1: TForm1\n  object " << name << ": TLetrix\n    Left = 8\n  end\nend\n";
    ASSERT_TRUE(Window().OpenFile(file)) << Status().toStdString();
    ASSERT_TRUE(Session().MoveTo(Component("inline"), 20, 30));
    ASSERT_TRUE(Session().MoveTo(Component("inline"), 40, 30));
    Session().History().Undo();
    ASSERT_TRUE(Window().SaveFile());
    const std::string saved = design::ReadFile(file);
    EXPECT_NE(saved.find("  object " + name + ": TLetrix\n    Left = 20\n"), std::string::npos) << saved;
  }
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
