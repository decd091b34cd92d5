// Aligned controls: a hidden one takes no room at run time, and keeps its
// place while designing, where it is shown.
#include <gtest/gtest.h>

#include <letrix/controls/image.h>
#include <letrix/forms/form.h>

TEST(Alignment, AHiddenControlKeepsItsPlaceOnlyWhileDesigning) {
  for (const bool designing : {false, true}) {
    TForm form(nullptr);
    auto* hidden = new TImage(&form);
    auto* shown = new TImage(&form);
    for (TImage* image : {hidden, shown}) {
      image->SetParent(&form);
      image->SetHeight(image == hidden ? 50 : 20);
    }
    form.SetDesigning(designing);
    hidden->SetVisible(false);
    hidden->SetAlign(TAlign::alTop);
    shown->SetAlign(TAlign::alTop);
    form.SetClientWidth(333);

    EXPECT_EQ(shown->Top(), designing ? 50 : 0) << "designing " << designing;
    EXPECT_EQ(shown->Width(), 333);
    EXPECT_EQ(hidden->Width(), designing ? 333 : 105) << "the hidden one follows the window only while designing";
  }
}
