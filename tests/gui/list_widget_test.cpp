// A list box's widget is made when the list is first shown: until then
// there is none, and once made it looks as one made with its window.
#include <QTest>

#include <gtest/gtest.h>
#include <QListWidget>
#include <memory>

#include <letrix/controls/listbox.h>
#include <letrix/forms/form.h>
#include <letrix/window/form_window.h>
#include <letrix/window/listbox_widget.h>

namespace {

TListBox* AddList(TForm& form, int left, bool visible) {
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  list->SetBounds(left, 0, 120, 60);
  list->SetColor(clAqua);
  list->SetItemHeight(13);
  list->Items()->SetStrings({"Titre", "", "   - Font", "CouleurFond C'est tout . . ."});
  list->SetVisible(visible);
  return list;
}

TEST(ListWidget, IsMadeAtTheFirstShowingAndLooksAsOneMadeWithTheWindow) {
  std::unique_ptr<TForm, void (*)(TForm*)> form(new TForm(nullptr), [](TForm* f) { f->Free(); });
  form->SetBorderStyle(TFormBorderStyle::bsNone);
  form->SetColor(clBlue);
  form->SetClientWidth(240);
  form->SetClientHeight(60);
  TListBox* early = AddList(*form, 0, true);
  TListBox* late = AddList(*form, 120, false);
  form->HandleNeeded();
  EXPECT_NE(ListWidgetOf(*early), nullptr);
  EXPECT_EQ(ListWidgetOf(*late), nullptr);
  // The window would give the shown list the focus, which marks its current line.
  ListWidgetOf(*early)->setFocusPolicy(Qt::NoFocus);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FormWidget(*form)));
  EXPECT_EQ(ListWidgetOf(*late), nullptr) << "still hidden";
  late->SetVisible(true);
  ASSERT_NE(ListWidgetOf(*late), nullptr);
  EXPECT_TRUE(ListWidgetOf(*late)->isVisible());
  const QImage shot = FormWidget(*form)->grab().toImage();
  EXPECT_EQ(shot.copy(0, 0, 120, 60), shot.copy(120, 0, 120, 60));
  late->SetVisible(false);
  EXPECT_FALSE(ListWidgetOf(*late)->isVisible());
}

}  // namespace
