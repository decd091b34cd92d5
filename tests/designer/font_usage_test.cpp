// The faces in use: each with the font file it is rendered with here, a
// face or its design font counting as present, fontconfig's fallback as a
// substitute, which the panel and the status bar say.
#include <filesystem>

#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

#include "missing_face.h"
#include "designer_fixture.h"
#include "font_usage.h"

namespace {
const designer::FaceUse& Find(const std::vector<designer::FaceUse>& uses, const AnsiString& face) {
  for (const auto& use : uses)
    if (use.face == face) return use;
  throw std::runtime_error("face not listed: " + face);
}

class FontUsageTest : public DesignerTest {};
}  // namespace

// The demo's faces all have their design fonts in the tests' font folder.
TEST_F(FontUsageTest, DesignFontsArePresentAndAFallbackIsASubstitute) {
  auto uses = designer::FacesInUse(*Session().Root());
  EXPECT_EQ(uses.size(), 9u);
  EXPECT_EQ(uses.front().face, "Transport MT");
  for (const auto& use : uses) {
    EXPECT_FALSE(use.substitute) << use.face;
    EXPECT_NE(use.file.find("letrix-design-"), std::string::npos) << use.face << ": " << use.file;
  }
  EXPECT_NE(Find(uses, "Arial").file.find("letrix-design-sans"), std::string::npos);
  EXPECT_EQ(designer::SubstituteWarning(uses), "");

  Letrix("Letrix2").Font()->SetName(kMissingFace);
  uses = designer::FacesInUse(*Session().Root());
  EXPECT_TRUE(Find(uses, kMissingFace).substitute);
  EXPECT_EQ(Find(uses, kMissingFace).pictures, std::vector<std::string>{"Letrix2"});
  // The warning names the face asked for and the file it is drawn with.
  const std::string file = std::filesystem::path(Find(uses, kMissingFace).file).filename().string();
  EXPECT_EQ(designer::SubstituteWarning(uses),
            std::string("Not installed here: ") + kMissingFace + " drawn with " + file);
  EXPECT_FALSE(designer::FaceInstalled(kMissingFace));
  EXPECT_TRUE(designer::FaceInstalled("Monotype Corsiva")) << "a design font stands for it";
}

TEST_F(FontUsageTest, ThePanelAndTheStatusBarFollowTheFacesAsTheyChange) {
  QTreeWidget& panel = Window().Fonts();
  QLabel* warning = Window().statusBar()->findChild<QLabel*>("substitutes");
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->isHidden());
  const QList<QTreeWidgetItem*> arial = panel.findItems("Arial", Qt::MatchExactly, 0);
  ASSERT_EQ(arial.size(), 1);
  EXPECT_EQ(arial.front()->text(1), "letrix-design-sans.ttf");
  EXPECT_EQ(arial.front()->text(2), "present");

  ClickAt({100, 100});  // Letrix2, in Monotype Corsiva
  Type("Font.Name", kMissingFace);
  ASSERT_EQ(panel.topLevelItemCount(), 9);
  const QList<QTreeWidgetItem*> missing = panel.findItems(kMissingFace, Qt::MatchExactly, 0);
  ASSERT_EQ(missing.size(), 1);
  EXPECT_EQ(missing.front()->text(2), "substitute");
  EXPECT_FALSE(missing.front()->text(1).isEmpty());
  EXPECT_EQ(missing.front()->text(3), "Letrix2");
  EXPECT_TRUE(panel.findItems("Monotype Corsiva", Qt::MatchExactly, 0).isEmpty());
  EXPECT_FALSE(warning->isHidden());
  EXPECT_TRUE(warning->text().contains(kMissingFace)) << warning->text().toStdString();

  Type("Font.Name", "Arial");
  ASSERT_EQ(panel.topLevelItemCount(), 8);
  EXPECT_EQ(panel.findItems("Arial", Qt::MatchExactly, 0).value(0)->text(3), "Letrix6, Letrix2");
  EXPECT_TRUE(warning->isHidden());
}

// A face without a glyph for a character of a Titre draws an empty box in
// its place: the faces panel and the status bar say which, never in silence.
TEST_F(FontUsageTest, AGlyphTheFaceLacksIsSaid) {
  EXPECT_EQ(designer::MissingGlyphWarning(designer::FacesInUse(*Session().Root())), "");
  ASSERT_TRUE(Session().SetPropertyText(Letrix("Letrix1"), "Titre", "'qfa'"));
  const auto uses = designer::FacesInUse(*Session().Root());
  EXPECT_EQ(Find(uses, "Transport MT").missing, "a");
  EXPECT_EQ(designer::MissingGlyphWarning(uses), "Drawn as an empty box: Transport MT has no glyph for 'a'");
  const auto* status = Window().findChild<QLabel*>("substitutes");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->text().contains("Transport MT has no glyph for 'a'")) << status->text().toStdString();
}
