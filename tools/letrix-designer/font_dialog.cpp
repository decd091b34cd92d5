/*
 * Runs a dialog that edits a font's face, height, styles and colour and reports what differs. The
 * constructor copies the given font into FInitial and FChosen and fills the widgets; typing
 * changes neither copy. Accepting runs Take, which reads the widgets into FChosen and keeps the
 * dialog open with a reason when the face or colour is refused. Changes then compares the two
 * copies, so it is to be called after acceptance.
 */
#include "font_dialog.h"

#include <limits>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include <letrix/core/exceptions.h>
#include "dialog_values.h"
#include "font_usage.h"
#include <letrix/streaming/codecs.h>
#include "value_text.h"

namespace designer {
namespace {

// The lookup is dereferenced unchecked, so TFont must go on publishing a property named Color.
const PropInfo& ColorProperty() { return *TFont::StaticClass().FindProperty("Color"); }

// An entry's value is a bit position: value 2 is tested with the mask 4. Names come out in the
// table's order.
std::vector<std::string> StyleNames(TFontStyles bits) {
  std::vector<std::string> names;
  for (const IdentEntry& e : TFont::StyleIdents().Entries())
    if (bits & (1u << e.value)) names.emplace_back(e.name);
  return names;
}

}  // namespace

FontDialog::FontDialog(const TFont& font, const QString& title, QWidget* parent)
    : QDialog(parent),
      FFace(new QComboBox(this)),
      FFaceNote(new QLabel(this)),
      FHeight(new QSpinBox(this)),
      FColor(new QLineEdit(this)),
      FError(new QLabel(this)) {
  FInitial.Assign(&font);
  FChosen.Assign(&font);
  setWindowTitle(title);
  auto* form = new QFormLayout(this);

  const QString face = QString::fromStdString(Win1252ToUtf8(font.Name()));
  FFace->setObjectName("face");
  FFace->setEditable(true);
  FFace->setInsertPolicy(QComboBox::NoInsert);
  for (const AnsiString& installed : InstalledFaces()) FFace->addItem(QString::fromStdString(Win1252ToUtf8(installed)));
  // Set after the faces are added, because an empty box takes its first item as its text. A face
  // that is not in the list is kept too.
  FFace->setEditText(face);
  form->addRow("Face", FFace);
  form->addRow(QString(), FFaceNote);
  connect(FFace, &QComboBox::editTextChanged, this, [this] { ShowInstalled(); });
  // The text was set before the signal was connected, so the note needs this first call.
  ShowInstalled();

  FHeight->setObjectName("height");
  // A spin box starts with a range of 0 to 99, so without widening it first a height of -13 would
  // be set as 0.
  FHeight->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  FHeight->setValue(font.Height());
  FHeight->setToolTip("Pixels; a negative height is the characters' height without internal leading");
  form->addRow("Height", FHeight);

  auto* styles = new QWidget(this);
  auto* row = new QHBoxLayout(styles);
  row->setContentsMargins(0, 0, 0, 0);
  for (const IdentEntry& e : TFont::StyleIdents().Entries()) {
    const auto style = static_cast<TFontStyle>(1u << e.value);
    auto* box = new QCheckBox(QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size())), styles);
    box->setObjectName(box->text());
    box->setChecked((font.Style() & style) != 0);
    row->addWidget(box);
    FStyles.push_back({style, box});
  }
  form->addRow("Style", styles);

  auto* color = new QWidget(this);
  auto* colorRow = new QHBoxLayout(color);
  colorRow->setContentsMargins(0, 0, 0, 0);
  FColor->setObjectName("color");
  FColor->setText(FormatValue(ColorProperty().get(font)));
  auto* pick = new QToolButton(color);
  pick->setText("…");
  connect(pick, &QToolButton::clicked, this, [this] { ChooseColor(); });
  colorRow->addWidget(FColor, 1);
  colorRow->addWidget(pick);
  form->addRow("Colour", color);

  FFaceNote->setObjectName("faceNote");
  FError->setObjectName("error");
  FError->setStyleSheet("color: #c00000");
  FError->setWordWrap(true);
  form->addRow(FError);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);
  form->addRow(buttons);
  // Tab goes as the rows read, not in the order the fields were made.
  QList<QWidget*> order{FFace, FHeight};
  for (const auto& style : FStyles) order << style.second;
  order << FColor << pick;
  for (QAbstractButton* button : buttons->buttons()) order << button;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void FontDialog::ShowInstalled() {
  AnsiString face;
  try {
    face = ToAnsiStrict(FFace->currentText().trimmed());
  } catch (const std::exception&) {
    face.clear();  // not a name that can be stored, which accepting says
  }
  const bool installed = !face.empty() && FaceInstalled(face);
  FFaceNote->setText(installed ? QString() : "Not installed here: shown with a substitute, kept as named");
}

void FontDialog::ChooseColor() {
  TFont shown;
  try {
    ColorProperty().set(shown, stream::ReadTextValue(FColor->text().toStdString()));
  } catch (const std::exception&) {
    // Unreadable text does not stop the picker: it opens on the colour last taken, at first the
    // font's own.
    shown.SetColor(FChosen.Color());
  }
  const QColor chosen = QColorDialog::getColor(ToQColor(shown.Color()), this, windowTitle() + ".Color");
  // Written as a decimal number, which Take reads like typed text; the choice reaches FChosen only
  // on accepting.
  if (chosen.isValid()) FColor->setText(QString::number(FromQColor(chosen)));
}

// The face and the colour can be refused, so they are read before the rest. A refused colour
// leaves the new face in FChosen, but the dialog stays open and the next attempt sets it again.
bool FontDialog::Take() {
  const QString face = FFace->currentText().trimmed();
  try {
    const AnsiString name = ToAnsiStrict(face);
    // The text was trimmed above, so a name of spaces alone is refused here too.
    if (name.empty()) throw EConvertError("a font needs a face name");
    if (name.size() > static_cast<size_t>(kMaxFontName))
      throw EConvertError("a face name has at most " + std::to_string(kMaxFontName) + " characters");
    FChosen.SetName(name);
  } catch (const std::exception& e) {
    FError->setText("Face '" + face + "': " + QString::fromStdString(e.what()));
    return false;
  }
  try {
    ColorProperty().set(FChosen, stream::ReadTextValue(FColor->text().toStdString()));
  } catch (const std::exception& e) {
    FError->setText("Colour '" + FColor->text() + "': " + QString::fromStdString(e.what()));
    return false;
  }
  FChosen.SetHeight(FHeight->value());
  TFontStyles style = 0;
  for (const auto& [bit, box] : FStyles)
    if (box->isChecked()) style |= bit;
  FChosen.SetStyle(style);
  return true;
}

void FontDialog::accept() {
  // The base accept is what closes the dialog, so leaving it out after a refusal keeps the typed
  // values there to correct.
  if (Take()) QDialog::accept();
}

// Only what differs is assigned, so sub-properties left alone are not touched. With the prefix
// Font, changing just the height from -11 to -13 gives a single assignment of -13 to Font.Height.
std::vector<Assignment> FontDialog::Changes(const std::string& prefix) const {
  std::vector<Assignment> changes;
  if (FChosen.Name() != FInitial.Name()) changes.push_back({prefix + ".Name", stream::Value::Str(FChosen.Name())});
  if (FChosen.Height() != FInitial.Height())
    changes.push_back({prefix + ".Height", stream::Value::Integer(FChosen.Height())});
  if (FChosen.Style() != FInitial.Style())
    changes.push_back({prefix + ".Style", stream::Value::SetOf(StyleNames(FChosen.Style()))});
  if (FChosen.Color() != FInitial.Color()) changes.push_back({prefix + ".Color", ColorProperty().get(FChosen)});
  return changes;
}

}  // namespace designer
