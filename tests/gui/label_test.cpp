// A label, the smallest shown class: painted by its form's window in its
// font on its colour (or on the form's, when transparent), and told to
// assistive technology with its caption and font.
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

#include <letrix/controls/label.h>
#include <letrix/forms/form.h>
#include <letrix/window/form_window.h>

namespace {

// Shows labels on a borderless blue form, grabs the window and sorts the pixels of each label's
// rectangle into background, text and anything else. The fixture builds the form, AddLabel fills
// it, and Shown must come before a grab or an accessibility query can see the labels in place.
struct Inks {
  int background = 0, text = 0, other = 0;
};

// QRect's right and bottom are the last pixels inside, hence <=. The three counts add up to the
// rectangle's area, 1800 for a label of 90 x 20.
Inks Count(const QImage& shot, const QRect& rect, QColor background, QColor text) {
  Inks inks;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      (pixel == background ? inks.background : pixel == text ? inks.text : inks.other)++;
    }
  return inks;
}

class LabelTest : public testing::Test {
 protected:
  void SetUp() override {
    FForm->SetBorderStyle(TFormBorderStyle::bsNone);
    FForm->SetColor(clBlue);
    FForm->SetClientWidth(200);
    FForm->SetClientHeight(40);
  }

  // The form passed to the constructor owns the label and frees it, so callers must not delete the
  // returned pointer.
  TLabel* AddLabel(int left, bool transparent) {
    auto* label = new TLabel(FForm.get());
    label->SetParent(FForm.get());
    label->SetBounds(left, 10, 90, 20);
    label->SetCaption("Bonjour");
    // Set on the transparent label too, so that any yellow painted there would be counted as
    // other.
    label->SetColor(clYellow);
    label->Font()->SetColor(clBlack);
    label->Font()->SetHeight(-16);
    label->SetTransparent(transparent);
    return label;
  }

  QImage Shown() {
    FForm->Show();
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FormWidget(*FForm)));
    return FormWidget(*FForm)->grab().toImage();
  }

  // Released through Free instead of delete; each test gets a new fixture and so a new form.
  std::unique_ptr<TForm, void (*)(TForm*)> FForm{new TForm(nullptr), [](TForm* f) { f->Free(); }};
};

TEST_F(LabelTest, IsPaintedInItsFontOnItsColourOrOnTheFormsWhenTransparent) {
  AddLabel(0, false);
  AddLabel(100, true);
  const QImage shot = Shown();
  const QRect opaque(0, 10, 90, 20), transparent(100, 10, 90, 20);
  const Inks onYellow = Count(shot, opaque, Qt::yellow, Qt::black);
  const Inks onBlue = Count(shot, transparent, Qt::blue, Qt::black);
  for (const Inks& inks : {onYellow, onBlue}) {
    EXPECT_GT(inks.text, 40) << "the caption's glyphs";
    EXPECT_GT(inks.background, inks.text);
    EXPECT_EQ(inks.other, 0) << "unsmoothed: every pixel is the ink or the paper";
  }
  EXPECT_EQ(onYellow.text, onBlue.text) << "the same glyphs on either paper";
  // The labels cover x 0 to 89 and 100 to 189, so 95 lies in the gap.
  EXPECT_EQ(shot.pixelColor(95, 20), QColor(Qt::blue)) << "nothing between the labels";
}

TEST_F(LabelTest, AssistiveTechnologyIsToldItsCaptionAndFont) {
  TLabel* label = AddLabel(0, false);
  Shown();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(FormWidget(*FForm));
  ASSERT_EQ(window->childCount(), 1);
  QAccessibleInterface* child = window->child(0);
  EXPECT_EQ(child->text(QAccessible::Name), QStringLiteral("Bonjour"));
  EXPECT_TRUE(child->text(QAccessible::Description).endsWith(QStringLiteral(", 16 px")))
      << child->text(QAccessible::Description).toStdString();
  // The interface fetched earlier must give the new caption, so the name cannot be a copy taken
  // when the child was made.
  label->SetCaption("Au revoir");
  EXPECT_EQ(child->text(QAccessible::Name), QStringLiteral("Au revoir"));
}

}  // namespace
