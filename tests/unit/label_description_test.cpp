// A label in a window description: its published properties are read into
// it and written back as they were, default ones left out.
#include <gtest/gtest.h>

#include <letrix/controls/label.h>
#include <letrix/designing/design_host.h>

namespace {

// The form as a fresh one writes itself.
const std::string kForm =
    "object Form1: TForm1\n  Left = 0\n  Top = 0\n  ClientHeight = 240\n  ClientWidth = 320\n"
    "  Font.Color = clWindowText\n  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n"
    "  PixelsPerInch = 96\n  TextHeight = 13\n";

const std::string kDescription = kForm +
                                 "  object Label1: TLabel\n"
                                 "    Left = 8\n"
                                 "    Top = 4\n"
                                 "    Width = 120\n"
                                 "    Height = 16\n"
                                 "    Caption = 'Cliquez sur l'#39'image'\n"
                                 "    Color = clYellow\n"
                                 "    Font.Color = clNavy\n"
                                 "    Font.Height = -13\n"
                                 "    Font.Name = 'MS Sans Serif'\n"
                                 "    Font.Style = [fsBold]\n"
                                 "    ParentFont = False\n"
                                 "    Transparent = True\n"
                                 "    OnClick = LabelClick\n"
                                 "  end\n"
                                 "end\n";

TEST(LabelDescription, IsReadIntoTheLabelAndWrittenBackAsItWas) {
  const design::Document doc = design::OpenDocument(kDescription, "label.txt");
  ASSERT_EQ(doc.root->Components().size(), 1u);
  const auto* label = dynamic_cast<const TLabel*>(doc.root->Components()[0]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), "Cliquez sur l'image");
  EXPECT_EQ(label->Width(), 120);
  EXPECT_EQ(label->Color(), clYellow);
  EXPECT_EQ(label->Font()->Height(), -13);
  EXPECT_TRUE(label->Transparent());
  EXPECT_EQ(design::SaveDocument(doc, design::Encoding::Text, false, doc.notation), kDescription);
}

// A label shows its window's font until given one of its own, and stores
// no font while it follows the window's: real files leave it out.
TEST(LabelDescription, AFreshLabelWritesOnlyItsPlaceAndFollowsItsWindowsFont) {
  const design::Document doc = design::OpenDocument(kForm + "  object Label1: TLabel\n  end\nend\n", "label.txt");
  EXPECT_EQ(design::SaveDocument(doc, design::Encoding::Text, false, doc.notation),
            kForm + "  object Label1: TLabel\n    Left = 0\n    Top = 0\n    Width = 65\n    Height = 13\n  end\nend\n");
  auto* label = dynamic_cast<TLabel*>(doc.root->Components()[0]);
  ASSERT_NE(label, nullptr);
  auto* form = dynamic_cast<TControl*>(doc.root.get());
  form->Font()->SetHeight(-20);
  EXPECT_EQ(label->ShownTextFont()->Height(), -20);
  label->Font()->SetHeight(-9);
  EXPECT_FALSE(label->ParentFont());
  EXPECT_EQ(label->ShownTextFont()->Height(), -9);
}

}  // namespace
