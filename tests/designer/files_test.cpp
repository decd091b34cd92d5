// Opening and saving: each description is saved in the form it was read
// in, bad files are refused with where and why, and a failed save loses
// nothing.
#include <fstream>

#include "design_host.h"
#include "designer_fixture.h"
#include "file_io.h"
#include "streaming/codecs.h"

TEST_F(DesignerTest, ABinaryDescriptionIsSavedBinaryWithItsResourceHeader) {
  const std::string binary = Path("Form1.bin");
  design::WriteFileSafely(binary, design::ReadFile(LETRIX_SOURCE_DIR "/demo/Form1.bin"));
  ASSERT_TRUE(Window().OpenFile(QString::fromStdString(binary)));
  ASSERT_FALSE(Letrix("Letrix6").Picture()->Empty()) << "the built description stores its pictures";
  const std::string stored = PictureBytes(Letrix("Letrix2"));

  ClickAt({170, 135});
  Type("Titre", "[?] Aide");
  ASSERT_TRUE(Window().SaveFile());

  const std::string saved = design::ReadFile(binary);
  EXPECT_TRUE(stream::HasResourceHeader(saved));
  const design::Document reopened = design::OpenDocument(saved, binary);
  EXPECT_EQ(dynamic_cast<const TLetrix&>(*reopened.root->FindComponent("Letrix6")).Titre(), "[?] Aide");
  EXPECT_EQ(PictureBytes(dynamic_cast<const TLetrix&>(*reopened.root->FindComponent("Letrix2"))), stored)
      << "pictures left alone are kept exactly as they were stored";
}

TEST_F(DesignerTest, ABadFileIsRefusedWithWhereAndWhyAndTheOpenOneStays) {
  const std::string bad = Path("Bad.txt");
  std::ofstream(bad) << "object Form1: TForm1\n  Left = \n  object Letrix1: TLetrix\n  end\nend\n";
  ClickAt({170, 135});
  Type("Titre", "Aide");

  EXPECT_FALSE(Window().OpenFile(QString::fromStdString(bad)));
  EXPECT_TRUE(Status().startsWith(QString::fromStdString(bad))) << Status().toStdString();
  EXPECT_TRUE(Status().contains("3")) << "the line of the fault: " << Status().toStdString();
  EXPECT_EQ(Session().Path(), FFile);
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Aide");
  EXPECT_TRUE(Session().IsModified());
}

TEST_F(DesignerTest, AFailedSaveKeepsTheFileAndTheChanges) {
  ClickAt({170, 135});
  Type("Titre", "Aide");
  const std::string original = design::ReadFile(FFile);
  EXPECT_THROW(Session().SaveAs(Path("missing/Form1.txt"), design::Encoding::Text), Exception);
  EXPECT_EQ(Session().Path(), FFile);
  EXPECT_TRUE(Session().IsModified());
  EXPECT_EQ(design::ReadFile(FFile), original);
}
