// Property changes through the inspector: each goes through the property's
// writer, renders at once, is undoable, and bad input is refused with its
// reason while nothing is lost.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <letrix/designing/design_host.h>
#include "missing_face.h"
#include "designer_fixture.h"
#include <letrix/designing/file_io.h>
#include "inspector/font_dialog.h"
#include "inspector/property_rows.h"
#include "inspector/value_text.h"

namespace {

// What the writer alone makes of the same properties, as an oracle.
std::string ReferencePicture(const TLetrix& like) {
  // Starts from a fresh component, so nothing of the designer's own handling enters the picture.
  // Only these six properties are copied: another one that changes the picture has to be added
  // here, or the comparison would blame the designer. Titre goes last, when the frame, colour,
  // offsets and font it is drawn with are in place.
  auto letrix = design::NewLetrix();
  letrix->SetCadre(like.Cadre());
  letrix->SetCouleurFond(like.CouleurFond());
  letrix->SetDecalHor(like.DecalHor());
  letrix->SetDecalVert(like.DecalVert());
  letrix->SetFont(like.Font());
  letrix->SetTitre(like.Titre());
  return PictureBytes(*letrix);
}

// Resolves a dotted name to the property and the object that holds it, so "Font.Height" is read
// from the font and not from the component. The value comes from the component itself, whatever
// the inspector's line shows.
QString Shown(TComponent& component, const std::string& property) {
  const designer::PropertyTarget target = designer::ResolveProperty(component, property);
  return designer::FormatValue(target.prop->get(*target.object));
}

// Answers the next modal dialog of type D once it is up.
template <class D>
void WhenOpen(std::function<void(D&)> answer) {
  // The click that opens a modal dialog does not return until the dialog closes, so this has to be
  // called before the click; the timer then fires inside the dialog's own event loop. The answer
  // is copied into the timer's function because the parameter is gone by then, while variables it
  // captures by reference must live until the click returns.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

// Throws with the property's name, so a missing button fails the test legibly instead of through a
// null reference.
QToolButton& DialogButton(designer::DesignerWindow& window, const std::string& property) {
  auto* button = window.Inspector().Editor(property)->findChild<QToolButton*>();
  if (button == nullptr) throw std::runtime_error("no dialog button for " + property);
  return *button;
}

class InspectorTest : public DesignerTest {};
}  // namespace

TEST_F(InspectorTest, NewTitreRendersAtOnceIsSavedAndReadBackAndExtracted) {
  SelectLetrix6();
  TLetrix& help = Letrix("Letrix6");
  ASSERT_TRUE(help.Picture()->Empty());  // the text description stores no pictures
  // Rendered from the old Titre by the oracle, since the component has no picture of its own yet.
  // It proves further down that the new picture really differs.
  const std::string oldTextPicture = ReferencePicture(help);

  Type("Titre", "[?] Aide");

  EXPECT_EQ(help.Titre(), "[?] Aide");
  ASSERT_FALSE(help.Picture()->Empty());
  EXPECT_EQ(PictureBytes(help), ReferencePicture(help));
  EXPECT_NE(PictureBytes(help), oldTextPicture);
  // Rendering sizes the component to its picture; the inspector's Width line must show that new
  // size although only Titre was typed.
  EXPECT_EQ(help.Width(), help.Picture()->Graphic()->Width());
  EXPECT_EQ(help.Height(), help.Picture()->Graphic()->Height());
  EXPECT_EQ(Line("Width").text(), QString::number(help.Width()));
  EXPECT_TRUE(Session().IsModified());
  EXPECT_TRUE(Window().isWindowModified());

  ASSERT_TRUE(Window().SaveFile());
  EXPECT_FALSE(Session().IsModified());
  const std::string saved = design::ReadFile(FFile);
  EXPECT_EQ(saved.rfind("object Form1: TForm1", 0), 0u) << "a text description is saved as text";
  // Opens the bytes just read from disk as a new document, so the checks below see what was saved
  // and not what the session still holds in memory.
  const design::Document reopened = design::OpenDocument(saved, FFile);
  const auto* stored = dynamic_cast<const TLetrix*>(reopened.root->FindComponent("Letrix6"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Titre(), "[?] Aide");
  EXPECT_EQ(PictureBytes(*stored), PictureBytes(help));
  EXPECT_EQ(stored->Width(), help.Width());

  const std::string out = Path("pictures");
  QProcess tool;
  // The command-line tool runs as a process of its own on the saved file. Its exit code means
  // something only once it has finished, hence the ASSERT on the wait before it.
  tool.start(LETRIX_DESIGN_TOOL, {"extract", QString::fromStdString(FFile), "-o", QString::fromStdString(out)});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_EQ(design::ReadFile(out + "/Letrix6.bmp"), PictureBytes(help));
  EXPECT_FALSE(std::filesystem::exists(out + "/Letrix2.bmp")) << "pictures never rendered are not stored";
}

TEST_F(InspectorTest, UndoBringsBackTheFormerPictureExactlyAndRedoTheNewOne) {
  SelectLetrix6();
  Type("Titre", "[?] Aide");
  const std::string rendered = PictureBytes(Letrix("Letrix6"));

  Action("Undo").trigger();
  // The stored state comes back, not a new rendering of the old text.
  EXPECT_EQ(Letrix("Letrix6").Titre(), "[+] Help");
  // The file gave Letrix6 a size of 99 by 36 and no picture. A new rendering of "[+] Help" would
  // leave a picture here, so the empty one shows that the former state itself was put back.
  EXPECT_TRUE(Letrix("Letrix6").Picture()->Empty());
  EXPECT_EQ(Letrix("Letrix6").Width(), 99);
  EXPECT_EQ(Letrix("Letrix6").Height(), 36);
  EXPECT_FALSE(Session().IsModified());
  EXPECT_EQ(Selected(), "Letrix6");
  EXPECT_EQ(Line("Titre").text(), "[+] Help");

  Action("Redo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Titre(), "[?] Aide");
  // Redo is compared byte for byte with the picture kept before the undo, not with a fresh
  // reference.
  EXPECT_EQ(PictureBytes(Letrix("Letrix6")), rendered);
  EXPECT_TRUE(Session().IsModified());
}

TEST_F(InspectorTest, NamesFollowTheIdentifierRulesAndStayUnique) {
  SelectLetrix6();
  const struct {
    QString name;
    const char* reason;
  } refused[] = {
      {"Letrix2", "existe déjà"},
      {"LETRIX2", "existe déjà"},  // names compare without case
      {"Form1", "existe déjà"},    // the window's own name is taken too
      {"form1", "existe déjà"},
      {"2Letrix", "n'est pas un nom de composant correct"},
      {"Le trix", "n'est pas un nom de composant correct"},
      {"Letrixé", "n'est pas un nom de composant correct"},  // identifiers are ASCII, whatever the locale
      {"Letrıx2", "n'est pas un nom de composant correct"},
      {"", "needs a name"},
  };
  // Letrix6 stays selected and unrenamed through the whole table, so each case starts from the
  // same component, with only the refused text left in the line.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name.toStdString());
    Type("Name", c.name);
    EXPECT_NE(Session().Root()->FindComponent("Letrix6"), nullptr);
    EXPECT_TRUE(Status().contains(c.reason)) << Status().toStdString();
    // An empty name has its own message, which does not start with this sentence, so only its
    // reason is checked.
    if (!c.name.isEmpty()) {
      EXPECT_TRUE(Status().startsWith("Letrix6 is not renamed " + c.name + ": ")) << Status().toStdString();
    }
    EXPECT_EQ(Line("Name").text(), c.name) << "the refused input stays to be corrected";
    EXPECT_EQ(Session().History().Count(), 0);
  }

  // Nor is the window given the name of one of its components.
  EXPECT_FALSE(Session().Rename(*Session().Root(), "Letrix2"));
  EXPECT_EQ(Session().Root()->Name(), "Form1");

  // An accepted name at last: the selection and the tree follow the component under its new name,
  // and undo takes the selection back to the old one.
  Type("Name", "Aide");
  EXPECT_EQ(Selected(), "Aide");
  EXPECT_EQ(Window().Components().currentItem()->text(0), "Aide : TLetrix");
  Action("Undo").trigger();
  EXPECT_EQ(Selected(), "Letrix6");
}

TEST_F(InspectorTest, BadValuesAreRefusedWithTheirReasonAndChangeNothing) {
  SelectLetrix6();
  // The message names the property and the value; its reason is the
  // converting writer's own.
  const struct {
    std::string property;
    QString typed;
  } cases[] = {
      {"CouleurFond", "clPink"},  {"DecalHor", "deux"}, {"DecalHor", "99999999999"},
      {"Font.Height", "'grand'"}, {"Font.Color", "("},  {"Titre", "✓ vu"},
  };
  // These values fail while being converted, before anything is set: 99999999999 is beyond the
  // 2147483647 of a 32-bit integer, and the check mark has no Windows-1252 character. That is why
  // no history step appears, not even one taken back.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property + " = " + c.typed.toStdString());
    const QString before = Shown(Component("Letrix6"), c.property);
    Type(c.property, c.typed);
    const QString property = QString::fromStdString("Letrix6." + c.property);
    EXPECT_TRUE(Status().startsWith(property)) << Status().toStdString();
    // The message gives a string without its quotes, so 'grand' is looked for as grand.
    EXPECT_TRUE(Status().contains(QString(c.typed).remove('\''))) << Status().toStdString();
    EXPECT_EQ(Shown(Component("Letrix6"), c.property), before);
    EXPECT_EQ(Line(c.property).text(), c.typed) << "the refused input stays to be corrected";
    EXPECT_EQ(Session().History().Count(), 0);
  }
}

// The component keeps a value whose rendering failed; the designer does not
// let it stand beside a picture that does not show it.
TEST_F(InspectorTest, AFailedRenderingIsUndoneAtOnceAndSaid) {
  SelectLetrix6();
  // These two accepted changes give the picture and width that each failure must leave alone. They
  // are also the two steps the history still counts after every case.
  Type("Titre", "Aide");
  Type("DecalHor", "-5");
  const std::string picture = PictureBytes(Letrix("Letrix6"));
  const int width = Letrix("Letrix6").Width();
  const struct {
    std::string property;
    QString typed;
  } cases[] = {{"DecalHor", "99999999"}, {"DecalVert", "-99999999"}, {"Font.Height", "-2147483648"}};
  // Unlike text that cannot be converted, these numbers all fit a 32-bit integer, so the writer
  // takes them and the failure comes only from rendering. The old value has to be restored
  // afterwards, together with the picture and the width.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    const QString before = Shown(Letrix("Letrix6"), c.property);
    Type(c.property, c.typed);
    // The platform's own words, inside a sentence saying what was refused.
    EXPECT_TRUE(
        Status().startsWith(QString::fromStdString("Letrix6." + c.property + " is not set to ") + c.typed + ": "))
        << Status().toStdString();
    EXPECT_TRUE(Status().contains("not applied")) << Status().toStdString();
    EXPECT_EQ(Shown(Letrix("Letrix6"), c.property), before);
    EXPECT_EQ(Line(c.property).text(), c.typed) << "the refused value stays to be corrected";
    EXPECT_FALSE(Line(c.property).styleSheet().isEmpty());
    EXPECT_TRUE(Line(c.property).toolTip().contains("not applied")) << Line(c.property).toolTip().toStdString();
    // Escape gives up the refused text: the line returns to the value the component kept.
    QTest::keyClick(&Line(c.property), Qt::Key_Escape);
    EXPECT_EQ(Line(c.property).text(), before);
    EXPECT_EQ(PictureBytes(Letrix("Letrix6")), picture);
    EXPECT_EQ(Letrix("Letrix6").Width(), width);
    EXPECT_EQ(Session().History().Count(), 2);
    EXPECT_EQ(Selected(), "Letrix6");
  }
  ASSERT_TRUE(Window().SaveFile());
  // The file holds the last value that rendered, -5, and not the 99999999 tried after it.
  EXPECT_NE(design::ReadFile(FFile).find("DecalHor = -5"), std::string::npos);
}

TEST_F(InspectorTest, AClearedTitreMarksThePictureOutOfDateEverywhereAndSavingAsks) {
  SelectLetrix6();
  Type("Titre", "Aide");
  const std::string picture = PictureBytes(Letrix("Letrix6"));
  Type("Titre", "");
  // With the Titre empty this offset is stored but not drawn, so the picture still shows "Aide" at
  // the old offset. The tree, the status bar, the Picture row and the canvas must each say so.
  Type("DecalHor", "9");

  EXPECT_EQ(PictureBytes(Letrix("Letrix6")), picture) << "nothing renders without a Titre";
  EXPECT_EQ(Session().OutOfDate(), std::vector<std::string>{"Letrix6"});
  EXPECT_TRUE(Status().contains("out of date: Letrix6")) << Status().toStdString();
  EXPECT_EQ(Window().Components().currentItem()->text(0), "Letrix6 : TLetrix — out of date");
  auto* summary = Window().Inspector().Editor("Picture")->findChild<QLabel*>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->text().contains("out of date")) << summary->text().toStdString();
  const QImage shot = ClientShot();
  int hatched = 0;
  // Walks one line of pixels across the picture, whose left edge is at 164 on the form. The
  // hatching crosses that line only here and there, so the test asks for some marked pixels and
  // not for a number of them.
  for (int x = 164; x < 164 + Letrix("Letrix6").Width(); ++x) hatched += shot.pixelColor(x, 150) == QColor(192, 0, 0);
  EXPECT_GT(hatched, 0) << "the canvas marks the picture";

  const std::string onDisk = design::ReadFile(FFile);
  QString asked;
  // Stands in for the question put to the user. Answering false gives up the save: SaveFile
  // returns false, the file on disk keeps its bytes and the session stays modified.
  Window().SetOutOfDatePrompt([&](const QString& question) {
    asked = question;
    return false;
  });
  EXPECT_FALSE(Window().SaveFile());
  EXPECT_TRUE(asked.startsWith("The picture of Letrix6 is out of date: its Titre is empty")) << asked.toStdString();
  EXPECT_EQ(design::ReadFile(FFile), onDisk);
  EXPECT_TRUE(Session().IsModified());
  // Answering true saves with the old picture. Setting this prompt also replaces the one that
  // refers to the local variable above.
  Window().SetOutOfDatePrompt([](const QString&) { return true; });
  EXPECT_TRUE(Window().SaveFile());

  // A Titre makes rendering possible again, and the new picture clears the mark from the session
  // and the tree.
  Type("Titre", "Aide");
  EXPECT_TRUE(Session().OutOfDate().empty());
  EXPECT_EQ(Window().Components().currentItem()->text(0), "Letrix6 : TLetrix");
}

TEST_F(InspectorTest, CadreComboAndColoursRenderWithThePictureRules) {
  SelectLetrix6();
  auto* combo = Window().Inspector().Editor("Cadre")->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->currentText(), "caStandard");
  // Each key press applies the entry it reaches, so going from caStandard to ca3DLowered takes two
  // presses and makes two undo steps. With the three colours set further down, that makes the five
  // counted at the end.
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(Letrix("Letrix6").Cadre(), TCadreType::ca3DLowered);
  const TBitmap* b = Letrix("Letrix6").Picture()->Graphic();
  ASSERT_NE(b, nullptr);
  // A lowered frame is dark at the top left and light at the bottom right. Pixel (1, 1), read
  // below, lies just inside it and so shows the background colour.
  EXPECT_EQ(b->Pixel(0, 0), clBlack);
  EXPECT_EQ(b->Pixel(b->Width() - 1, b->Height() - 1), clWhite);

  Type("CouleurFond", "clYellow");
  EXPECT_EQ(Letrix("Letrix6").CouleurFond(), clYellow);
  EXPECT_EQ(Letrix("Letrix6").Picture()->Graphic()->Pixel(1, 1), clYellow);
  Type("CouleurFond", "16759413");
  EXPECT_EQ(Letrix("Letrix6").CouleurFond(), 16759413);
  EXPECT_EQ(Line("CouleurFond").text(), "16759413");

  // Has to be set up before the click, which returns only after the dialog has been accepted.
  WhenOpen<QColorDialog>([](QColorDialog& d) {
    d.setCurrentColor(QColor(1, 2, 3));
    d.accept();
  });
  DialogButton(Window(), "CouleurFond").click();
  EXPECT_EQ(Letrix("Letrix6").CouleurFond(), RGB(1, 2, 3));
  // A colour without a name is shown as its decimal value. Red is the lowest byte, so RGB(1, 2, 3)
  // is 1 + 2 * 256 + 3 * 65536 = 197121.
  EXPECT_EQ(Line("CouleurFond").text(), QString::number(RGB(1, 2, 3)));
  EXPECT_EQ(Letrix("Letrix6").Picture()->Graphic()->Pixel(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(Session().History().Count(), 5);  // one step per key and per colour
}

TEST_F(InspectorTest, TheFontDialogChangesOnlyWhatIsPickedInOneStep) {
  SelectLetrix6();
  WhenOpen<designer::FontDialog>([](designer::FontDialog& d) {
    // Only the height and the bold box are touched. The face and the colour checked below must
    // come through the dialog as they were.
    d.findChild<QSpinBox*>("height")->setValue(-40);
    d.findChild<QCheckBox*>("fsBold")->setChecked(true);
    d.accept();
  });
  DialogButton(Window(), "Font").click();

  const TFont& font = *Letrix("Letrix6").Font();
  EXPECT_EQ(font.Name(), "Arial");
  EXPECT_EQ(font.Height(), -40);
  EXPECT_EQ(font.Style(), fsBold);
  EXPECT_EQ(font.Color(), clRed);
  EXPECT_EQ(PictureBytes(Letrix("Letrix6")), ReferencePicture(Letrix("Letrix6")));
  EXPECT_EQ(Line("Font.Height").text(), "-40");
  ASSERT_EQ(Session().History().Count(), 1);
  // Both changes share a single step, whose text names the component once, before the first
  // property.
  EXPECT_EQ(Session().History().Text(0), "Letrix6.Font.Height, Font.Style");
  Action("Undo").trigger();
  EXPECT_EQ(Letrix("Letrix6").Font()->Height(), -27);
}

// Pictures are made where their faces are installed; where the designer
// runs they mostly are not, and the dialog must not replace them.
TEST_F(InspectorTest, TheFontDialogKeepsAFaceThatIsNotInstalledAndExtremeHeights) {
  std::string missingFace = kMissingFace;  // as the text form quotes it
  missingFace.insert(missingFace.begin(), '\'');
  missingFace.push_back('\'');
  const struct {
    QPoint at;
    const char* property;
    std::string value;
    bool installed;  // as the faces panel counts it, design fonts included
  } cases[] = {{kOnLetrix6, "Font.Name", missingFace, false},
               {{5, 5}, "Font.Height", "-2147483648", false},  // the form's MS Sans Serif
               {kOnLetrix6, "Font.Name", "'Arial'", true},
               {{100, 100}, "Font.Name", "'Monotype Corsiva'", true}};
  // The order of the cases matters: the third puts Arial back on Letrix6 after the first gave it a
  // face that is not installed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property + (" " + c.value));
    ClickAt(c.at);
    TComponent& component = *Session().Selected();
    ASSERT_TRUE(Session().SetPropertyText(component, c.property, c.value));
    // A copy taken before the dialog opens, so the comparison does not read the very font the
    // dialog might change.
    TFont before;
    before.Assign(designer::ResolveProperty(component, "Font").prop->object(component));
    // Counted after the value was set, which may itself be a step; what remains to be counted is
    // what the dialog adds.
    const int steps = Session().History().Count();
    QString face, note;
    int height = 0;
    // The fields are read while the dialog is up and kept in variables outside it, for the checks
    // made after the click has returned. Accepting without touching a field must write nothing
    // back, even for a face not found here or the lowest 32-bit height.
    WhenOpen<designer::FontDialog>([&](designer::FontDialog& d) {
      face = d.findChild<QComboBox*>("face")->currentText();
      height = d.findChild<QSpinBox*>("height")->value();
      note = d.findChild<QLabel*>("faceNote")->text();
      d.accept();
    });
    DialogButton(Window(), "Font").click();

    // The font keeps its name in Windows-1252 while Qt's text is compared as UTF-8, so the name is
    // converted first.
    EXPECT_EQ(face.toStdString(), Win1252ToUtf8(before.Name()));
    EXPECT_EQ(height, before.Height());
    EXPECT_EQ(note.contains("Not installed"), !c.installed) << note.toStdString();
    EXPECT_EQ(Shown(component, c.property), QString::fromStdString(c.value).remove('\''));
    EXPECT_EQ(Session().History().Count(), steps) << "an unchanged dialog makes no step";
  }
}

TEST_F(InspectorTest, TheFontDialogRefusesAFaceThatCannotBeStoredAndStaysOpen) {
  SelectLetrix6();
  const struct {
    QString face;
    const char* reason;
  } cases[] = {{QString(40, 'A'), "at most 31"}, {"Fa✓ce", "Windows-1252"}, {"  ", "needs a face"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face.toStdString());
    QString error;
    bool stayed = false;
    WhenOpen<designer::FontDialog>([&](designer::FontDialog& d) {
      d.findChild<QComboBox*>("face")->setEditText(c.face);
      // Accepting must be refused here, so visibility and the error are read straight afterwards.
      // The reject that follows is what ends the dialog: without it the dialog would stay open and
      // the click would never return.
      d.accept();
      stayed = d.isVisible();
      error = d.findChild<QLabel*>("error")->text();
      d.reject();
    });
    DialogButton(Window(), "Font").click();
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    EXPECT_EQ(Letrix("Letrix6").Font()->Name(), "Arial");
    EXPECT_EQ(Session().History().Count(), 0);
  }
}

TEST_F(InspectorTest, TheWheelScrollsTheInspectorAndChangesNoValueWithoutTheFocus) {
  SelectLetrix6();
  designer::PropertyInspector& inspector = Window().Inspector();
  QScrollBar& scroll = *inspector.verticalScrollBar();
  // Starts at the top, so that a position above 0 at the end can only come from the wheel.
  scroll.setValue(0);
  for (const char* property : {"Cursor", "DragMode", "Cadre"}) {
    SCOPED_TRACE(property);
    auto* combo = inspector.Editor(property)->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    const QString before = combo->currentText();
    const QPointF at = QRectF(combo->rect()).center();
    // An angle of -120 is one notch of an ordinary wheel, turned downwards. The event is sent to
    // the combo itself, which would normally take it to change its entry; it has to leave it to
    // the inspector around it.
    QWheelEvent wheel(at, combo->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(combo->currentText(), before);
    EXPECT_EQ(Shown(Letrix("Letrix6"), property), before);
    EXPECT_EQ(Session().History().Count(), 0);
    EXPECT_FALSE(combo->hasFocus());
  }
  // Without something to scroll, the position checked next could not move at all.
  ASSERT_GT(scroll.maximum(), 0) << "the inspector is taller than its dock";
  EXPECT_GT(scroll.value(), 0) << "the wheel scrolls the inspector instead";
}

TEST_F(InspectorTest, LongStringsAreEditedWholeAndCutValuesAreNotApplied) {
  SelectLetrix6();
  // Longer than the 32767 characters a QLineEdit holds by default, so a line left at that limit
  // would cut the text.
  const std::string hint(40000, 'h');
  ASSERT_TRUE(Session().SetProperties(Letrix("Letrix6"), {{"Hint", stream::Value::Str(hint)}}));
  QLineEdit& line = Line("Hint");
  EXPECT_EQ(line.text().size(), 40000);
  line.setFocus();
  // End puts the cursor after the last character and Return applies the line. A value cut anywhere
  // on the way to the line or back would not equal the hint with its x.
  QTest::keyClick(&line, Qt::Key_End);
  QTest::keyClick(&line, 'x');
  QTest::keyClick(&line, Qt::Key_Return);
  EXPECT_EQ(Letrix("Letrix6").Hint(), hint + "x");

  // The face name's writer keeps 31 characters and ignores an empty one.
  for (const QString& face : {QString(40, 'F'), QString()}) {
    SCOPED_TRACE(face.toStdString());
    const int steps = Session().History().Count();
    // The writer reports no error for either face: 40 letters would be stored as 31, and an empty
    // name would change nothing. The designer has to notice that the result is not what was typed,
    // keep Arial and add no step.
    Type("Font.Name", face);
    EXPECT_EQ(Letrix("Letrix6").Font()->Name(), "Arial");
    EXPECT_TRUE(Status().contains("not applied")) << Status().toStdString();
    EXPECT_EQ(Session().History().Count(), steps);
  }
}

// Far places and sizes are the file's; showing them must not overflow.
TEST_F(InspectorTest, ExtremeGeometryIsShownWithoutOverflow) {
  const struct {
    const char* component;
    const char* property;
    const char* value;
  } cases[] = {
      {"ListBox1", "Width", "-2147483648"}, {"ListBox1", "Height", "-2147483648"},  {"Timer1", "Left", "2147483647"},
      {"Timer1", "Top", "2147483647"},      {"Form1", "ClientWidth", "2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.property);
    TComponent& component = std::string(c.component) == "Form1" ? *Session().Root() : Component(c.component);
    // The result is left unchecked: this test is about drawing with whatever the component then
    // holds.
    Session().SetPropertyText(component, c.property, c.value);
    // Grabbing paints the whole canvas at once, so the geometry and drawing code runs on these
    // numbers here and not at some later repaint.
    Window().Surface().grab();
    EXPECT_LE(Window().Surface().width(), 32767);
    // Takes the extreme value back, so the next case does not start from a form already out of
    // shape.
    Action("Undo").trigger();
  }
}
