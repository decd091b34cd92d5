// A window description that is missing or cannot be read: the error names
// what was wrong and where, and no half-built window is left.
#include <QFile>

#include "Unit1.h"
#include <letrix/core/exceptions.h>
#include <letrix/streaming/codecs.h>
#include <letrix/window/application.h>

#include <gtest/gtest.h>

namespace {

// A window class the program has no description for.
class TForm2 : public TForm {
 public:
  static const ClassInfo& StaticClass() {
    // This name is the one the error must quote, as the test below checks.
    static const ClassInfo info("TForm2", &TForm::StaticClass(), nullptr, {});
    return info;
  }
  const ClassInfo& ClassType() const override { return StaticClass(); }
  using TForm::TForm;
};

TEST(DescriptionErrors, AMissingDescriptionIsNamedAfterTheClassAndLeavesNoWindow) {
  // Starts as null and must be null again after the error, so that a caller never holds a window
  // that failed to load.
  TForm2* form2 = nullptr;
  try {
    Application.CreateForm(form2);
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Ressource TForm2 non trouvée");
  }
  EXPECT_EQ(form2, nullptr);
  // The failed form must also be gone from the application's components and must not have become
  // its main form.
  EXPECT_TRUE(Application.Components().empty());
  EXPECT_EQ(Application.MainForm(), nullptr);
}

std::string StoredDescription() {
  QFile file(":/RCDATA/TFORM1");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll().toStdString();
}

// The stored description with one change to its tree.
std::string Changed(const std::function<void(stream::ObjectNode&)>& change) {
  // Decoded, changed and encoded again, so the bytes stay well formed and the error comes from the
  // content.
  stream::ObjectNode root = stream::ReadBinary(StoredDescription());
  change(root);
  return stream::WriteBinary(root);
}

// Looks among the direct children only and returns a reference into the tree, so that what a case
// assigns ends up in the encoded bytes.
stream::ObjectNode& Child(stream::ObjectNode& root, const std::string& name) {
  for (auto& c : root.children)
    if (c.name == name) return c;
  throw std::runtime_error("no child " + name);
}

struct BadCase {
  const char* what;
  std::function<std::string()> bytes;
  std::vector<std::string> mentions;
};

TEST(DescriptionErrors, AnUnreadableDescriptionSaysWhatAndWhere) {
  // Properties are picked by position: Timer1's second must be OnTimer and the form's first Left,
  // or the expected names no longer fit.
  const std::vector<BadCase> cases = {
      {"no signature", [] { return std::string("TPF1 not a window"); }, {"TFORM1: "}},
      {"cut short", [] { return StoredDescription().substr(0, 1000); }, {"TFORM1: ", "offset"}},
      {"unknown handler",
       [] { return Changed([](auto& root) { Child(root, "Timer1").properties[1].value.bytes = "Timer1Tick"; }); },
       {"TFORM1: ", "Erreur de lecture de Timer1.OnTimer", "Timer1Tick", "TForm1"}},
      {"unknown property",
       [] { return Changed([](auto& root) { Child(root, "Letrix3").properties[0].name = "Gauche"; }); },
       {"Letrix3.Gauche"}},
      {"unknown class",
       [] { return Changed([](auto& root) { Child(root, "ListBox1").className = "TButton"; }); },
       {"TFORM1: ", "Classe TButton non trouvée"}},
      {"wrong kind of value",
       [] { return Changed([](auto& root) { root.properties[0].value = stream::Value::Str("deux cents"); }); },
       {"Form1.Left"}},
  };
  for (const BadCase& c : cases) {
    // A form of its own for each case, so nothing set before a failure carries over to the next.
    auto form = std::make_unique<TForm1>(nullptr);
    try {
      ReadFormDescription(*form, c.bytes(), "TFORM1");
      // Reached only when nothing was thrown. ADD_FAILURE, unlike FAIL, does not return, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EReadError& e) {
      // Each part may stand anywhere in the message; their order is not checked.
      for (const std::string& part : c.mentions)
        EXPECT_NE(e.Message().find(part), std::string::npos) << c.what << ": " << e.Message();
    }
  }
}

}  // namespace
