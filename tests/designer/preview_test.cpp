// The run-time preview: a copy of the window as the program shows it, whose
// events do nothing, and which the design does not follow.
#include <QTest>

#include <letrix/controls/listbox.h>
#include "designer_fixture.h"

namespace {
class PreviewTest : public DesignerTest {};
}  // namespace

TEST_F(PreviewTest, ThePreviewShowsACopyAtRunTimeWithItsEventsInert) {
  ASSERT_TRUE(Session().RenderAll());
  Action("Run-time &preview").trigger();
  TForm* preview = Window().Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->Visible());
  EXPECT_TRUE(preview->HandleAllocated());
  EXPECT_FALSE(preview->IsDesigning());
  EXPECT_EQ(preview->Caption(), "Click on each of these 9 pictures");

  auto* help = dynamic_cast<TLetrix*>(preview->FindComponent("Letrix6"));
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->IsDesigning());
  EXPECT_EQ(PictureBytes(*help), PictureBytes(Letrix("Letrix6")));
  EXPECT_EQ(help->Handler(TControl::OnClick).name, "Letrix6Click");
  EXPECT_FALSE(help->Handler(TControl::OnClick).Assigned()) << "bound to nothing";
  help->Click();  // does nothing, and does not fail
  auto* list = dynamic_cast<TListBox*>(preview->FindComponent("ListBox1"));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->Visible());

  ASSERT_TRUE(Session().SetPropertyText(*Session().Root(), "Caption", "'changed'"));
  EXPECT_EQ(preview->Caption(), "Click on each of these 9 pictures") << "a copy";
  EXPECT_EQ(Session().History().Count(), 2) << "rendering and the caption; previewing is no step";
}
