// The faces in use: grouped by face in the order of first use, installed
// only on an exact match of the family name.
#include <QTreeWidget>

#include "designer_fixture.h"
#include "font_usage.h"

TEST_F(DesignerTest, FacesAreInstalledOnlyOnAnExactMatch) {
  const std::vector<AnsiString> installed = {"Arial", "monotype corsiva", "Signs MT ", "Transport"};
  const auto uses = designer::FacesInUse(*Session().Root(), installed);
  const auto find = [&](const AnsiString& face) {
    for (const auto& use : uses)
      if (use.face == face) return use;
    throw std::runtime_error("face not listed: " + face);
  };
  EXPECT_EQ(uses.size(), 9u);
  EXPECT_EQ(uses.front().face, "Transport MT");
  EXPECT_TRUE(find("Arial").installed);
  EXPECT_FALSE(find("Monotype Corsiva").installed);
  EXPECT_FALSE(find("Signs MT").installed);
  EXPECT_FALSE(find("Transport MT").installed);
}

TEST_F(DesignerTest, ThePanelFollowsTheFacesAsTheyChange) {
  ClickAt({100, 100});  // Letrix2, in Monotype Corsiva
  Type("Font.Name", "Arial");
  QTreeWidget& panel = Window().Fonts();
  ASSERT_EQ(panel.topLevelItemCount(), 8);
  const QList<QTreeWidgetItem*> arial = panel.findItems("Arial", Qt::MatchExactly, 0);
  ASSERT_EQ(arial.size(), 1);
  EXPECT_EQ(arial.front()->text(1), "yes");
  EXPECT_EQ(arial.front()->text(2), "Letrix6, Letrix2");
  EXPECT_TRUE(panel.findItems("Monotype Corsiva", Qt::MatchExactly, 0).isEmpty());
  EXPECT_EQ(panel.findItems("Vacation MT", Qt::MatchExactly, 0).value(0)->text(1), "no");
}
