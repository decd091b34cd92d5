// What a window's entries are, beyond their properties, kept from reading
// to writing: nesting, "inherited" and "inline", child positions.
#include <gtest/gtest.h>

#include <letrix/controls/control.h>
#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>
#include <letrix/streaming/codecs.h>

namespace {

// Each entry as "prefix Name: TClass [position]", indented by its depth.
void Outline(const stream::ObjectNode& node, int depth, std::string& out) {
  // Two spaces a level make nesting part of the text, so an entry moved to another parent changes
  // the outline even if the order of entries stays the same.
  out += std::string(2 * static_cast<size_t>(depth), ' ');
  if (node.flags & stream::kInherited) out += "inherited ";
  if (node.flags & stream::kInline) out += "inline ";
  out += node.name + ": " + node.className;
  // A position is optional, and [0] is printed too, so a stored zero is told apart from no
  // position at all.
  if (node.position) out += " [" + std::to_string(node.position->integer) + "]";
  out += "\n";
  for (const stream::ObjectNode& child : node.children) Outline(child, depth + 1, out);
}

std::string Outline(const stream::ObjectNode& node) {
  std::string out;
  Outline(node, 0, out);
  return out;
}

// Takes text or binary, opens it as a design document and saves it from the components made, so
// whatever they fail to keep is missing from the result.
std::string Resaved(const std::string& text, design::Encoding encoding) {
  const design::Document doc = design::OpenDocument(text, "test.txt");
  // Both flags on one entry have only the exact notation, which the text was read in.
  return design::SaveDocument(doc, encoding, false, doc.notation);
}

struct StructureCase {
  const char* what;
  const char* text;
};

// GoogleTest finds this by its name and shows the case by its label in failures, not as raw bytes.
void PrintTo(const StructureCase& c, std::ostream* os) { *os << c.what; }

class ResavedStructure : public testing::TestWithParam<StructureCase> {};

// The expected outline comes straight from the stream reader, without a design document, so a loss
// in opening or saving shows on one side only. Both encodings are compared with that same outline.
TEST_P(ResavedStructure, IsTheOneRead) {
  const std::string text = GetParam().text;
  const std::string expected = Outline(stream::ReadText(text));
  EXPECT_EQ(Outline(stream::ReadText(Resaved(text, design::Encoding::Text))), expected);
  EXPECT_EQ(Outline(stream::ReadBinary(Resaved(text, design::Encoding::Binary))), expected);
}

// The labels serve unchanged as test names, so they may hold only letters, digits and underscores.
// Among the positions, 0 must not be taken for none, and 70000 does not fit in 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Entries, ResavedStructure,
    testing::Values(
        StructureCase{"PictureInAListBox",
                      "object Form1: TForm1\n  object ListBox1: TListBox\n    object Letrix1: TLetrix\n    end\n"
                      "  end\n  object Letrix2: TLetrix\n  end\nend\n"},
        StructureCase{"TwoLevelsDown",
                      "object Form1: TForm1\n  object A: TListBox\n    object B: TListBox\n"
                      "      object Letrix1: TLetrix\n      end\n    end\n    object Letrix2: TLetrix\n    end\n"
                      "  end\nend\n"},
        StructureCase{"TimerInAListBox",
                      "object Form1: TForm1\n  object ListBox1: TListBox\n    object Timer1: TTimer\n    end\n"
                      "  end\nend\n"},
        StructureCase{"PictureInAnImage",
                      "object Form1: TForm1\n  object Image1: TImage\n    object Letrix1: TLetrix\n    end\n"
                      "  end\nend\n"},
        StructureCase{"InheritedRoot", "inherited Form1: TForm1\n  object Letrix1: TLetrix\n  end\nend\n"},
        StructureCase{"InheritedAndInline",
                      "object Form1: TForm1\n  inherited Letrix1: TLetrix\n  end\n  inline Letrix2: TLetrix\n"
                      "  end\n  inherited inline ListBox1: TListBox\n  end\nend\n"},
        StructureCase{"ChildPositions",
                      "object Form1: TForm1\n  inherited Letrix1: TLetrix [5]\n  end\n"
                      "  object Letrix2: TLetrix [0]\n  end\n  object Letrix3: TLetrix [70000]\n  end\nend\n"}),
    [](const testing::TestParamInfo<StructureCase>& c) { return std::string(c.param.what); });

TEST(ResavedStructure, ChildPositionKeepsItsIntegerTag) {
  // A position stored wider than it needs (int32 for 5) comes back as stored.
  const std::string text = "object Form1: TForm1\n  object Letrix1: TLetrix [5]\n  end\nend\n";
  stream::ObjectNode tree = stream::ReadText(text);
  // The text says only 5, not how wide it is stored, so the wider tag is put on the tree by hand.
  // Both the input and the result are binary, where the tag can be seen.
  tree.children[0].position->tag = stream::Tag::Int32;
  const std::string resaved = Resaved(stream::WriteBinary(tree), design::Encoding::Binary);
  EXPECT_EQ(stream::ReadBinary(resaved).children.at(0).position->tag, stream::Tag::Int32);
}

TEST(ResavedStructure, ANestedPictureWhoseParentIsRemovedGoesToTheTop) {
  design::Document doc = design::OpenDocument(
      "object Form1: TForm1\n  object ListBox1: TListBox\n    object Letrix1: TLetrix\n    end\n  end\nend\n",
      "test.txt");
  // Deleting the list box must not take Letrix1 with it: the picture is still saved, now one level
  // below the form.
  delete doc.root->FindComponent("ListBox1");
  EXPECT_EQ(Outline(stream::ReadText(design::SaveDocument(doc, design::Encoding::Text))),
            "Form1: TForm1\n  Letrix1: TLetrix\n");
}

TEST(ResavedStructure, NoComponentIsNestedInItselfOrItsChildren) {
  // Parents are declared before their children, so that leaving the test destroys each child
  // before its parent.
  TWinControl outer(nullptr), inner(nullptr);
  TControl leaf(nullptr);
  TComponent plain(nullptr), other(nullptr);
  inner.SetParent(&outer);
  leaf.SetParent(&inner);
  // The chain is now outer, inner, leaf, plain. A plain TComponent is linked through
  // SetParentComponent, and the check must follow the chain across both kinds of link: leaf under
  // plain would close a loop.
  plain.SetParentComponent(&leaf);
  EXPECT_THROW(outer.SetParent(&outer), EComponentError);
  EXPECT_THROW(outer.SetParent(&inner), EComponentError);
  EXPECT_THROW(outer.SetParentComponent(&inner), EComponentError);
  EXPECT_THROW(leaf.SetParentComponent(&plain), EComponentError);
  EXPECT_EQ(leaf.Parent(), &inner);
  // A fifth link below plain, so that the last attempt closes a loop between two components that
  // are not controls. Each refusal must leave the earlier parent in place.
  other.SetParentComponent(&plain);
  EXPECT_THROW(plain.SetParentComponent(&other), EComponentError);
  EXPECT_EQ(plain.ParentComponent(), &leaf);
  EXPECT_EQ(outer.ParentComponent(), nullptr);
}

}  // namespace
