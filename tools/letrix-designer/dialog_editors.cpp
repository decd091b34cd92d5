// The editors with a dialog of their own: colours through the colour
// dialog, fonts through the font dialog, and the read-only summaries.
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "dialog_values.h"
#include "editor_widgets.h"
#include "font_dialog.h"
#include <letrix/graphics/picture.h>
#include "value_text.h"

namespace designer {
namespace {

// Builds the inspector's editors for colours and fonts, and the labels for values it only shows.
// Each editor reads the property through its context's row and redraws from it in Refresh, which
// the constructor also runs to fill the new widgets. A dialog's result leaves through the
// context's apply function and is not written to the object here, so cancelling a dialog changes
// nothing. The makers at the end are the way in, as the classes are local to this file.
QToolButton* DialogButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText("…");
  return button;
}

// Typed as a number or an identifier, or picked in the colour dialog.
class ColorEditor : public ValueEditor {
 public:
  ColorEditor(const EditorContext& context, QWidget* parent)
      : ValueEditor(context, parent), FLine(new CommitLine(TextHooks(FContext), this)), FSwatch(DialogButton(this)) {
    QHBoxLayout* layout = TightLayout(this);
    layout->addWidget(FLine, 1);
    layout->addWidget(FSwatch);
    connect(FSwatch, &QToolButton::clicked, this, [this] { Choose(); });
    Refresh();
  }
  // Revert drops typed or refused text, so the line shows the property's value again. The swatch
  // is drawn from the ordinal and not from the text, so a colour looks the same whether typed as
  // an identifier or a number.
  void Refresh() override {
    FLine->Revert();
    QPixmap swatch(12, 12);
    swatch.fill(ToQColor(static_cast<TColor>(FContext.row.prop->ordinal(*FContext.row.object))));
    FSwatch->setIcon(QIcon(swatch));
  }
  void FocusValue() override {
    FLine->setFocus();
    FLine->selectAll();
  }

 private:
  void Choose() {
    const QColor initial = ToQColor(static_cast<TColor>(FContext.row.prop->ordinal(*FContext.row.object)));
    const QColor chosen = QColorDialog::getColor(initial, this, QString::fromStdString(FContext.row.name));
    // A cancelled dialog gives an invalid colour, which applies nothing. Refresh follows only an
    // accepted value, so a refusal leaves the line and the swatch as they were.
    if (chosen.isValid() && Apply(stream::Value::Integer(FromQColor(chosen)))) Refresh();
  }
  CommitLine* FLine;
  QToolButton* FSwatch;
};

// The face, height, style and colour together through the font dialog; the
// sub-properties below it edit them one by one.
class FontEditor : public ValueEditor {
 public:
  FontEditor(const EditorContext& context, QWidget* parent)
      : ValueEditor(context, parent), FLabel(new QLabel(this)), FButton(DialogButton(this)) {
    QHBoxLayout* layout = TightLayout(this);
    layout->addWidget(FLabel, 1);
    layout->addWidget(FButton);
    connect(FButton, &QToolButton::clicked, this, [this] { Choose(); });
    Refresh();
  }
  void Refresh() override {
    const TFont& font = Font();
    FLabel->setText(QString("%1, %2").arg(QString::fromStdString(Win1252ToUtf8(font.Name()))).arg(font.Height()));
  }
  void FocusValue() override { FButton->setFocus(); }

 private:
  // The row must hold an existing TFont, as neither the cast nor the pointer is checked.
  const TFont& Font() const { return static_cast<const TFont&>(*FContext.row.prop->object(*FContext.row.object)); }
  void Choose() {
    FontDialog dialog(Font(), QString::fromStdString(FContext.row.name), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Names carry the row's own as prefix, so a row called Font yields Font.Height. All changes go
    // in one apply call, and accepting without a change applies nothing.
    const std::vector<Assignment> changes = dialog.Changes(FContext.row.name);
    if (!changes.empty()) FContext.apply(changes);
  }
  QLabel* FLabel;
  QToolButton* FButton;
};

// An empty picture shows as (empty), a missing object as (nil) and an object that is no picture as
// its class name in brackets. A bitmap of 120 by 40 gives "TBitmap 120 × 40".
QString Summary(const EditorContext& context) {
  const PropertyRow& row = context.row;
  if (row.prop->kind != PropKind::Object) return CurrentText(context);
  const TPersistent* object = row.prop->object(*row.object);
  if (const auto* picture = dynamic_cast<const TPicture*>(object)) {
    if (picture->Empty()) return "(empty)";
    const QString size = QString("TBitmap %1 × %2").arg(picture->Graphic()->Width()).arg(picture->Graphic()->Height());
    // Only a component can be asked about being out of date; a picture held by another kind of
    // object shows its size alone.
    const auto* owner = dynamic_cast<const TComponent*>(row.object);
    return owner != nullptr && PictureOutOfDate(*owner) ? size + " — out of date: the Titre is empty" : size;
  }
  return object != nullptr ? QString("(%1)").arg(QString::fromStdString(object->ClassName())) : "(nil)";
}

// What the inspector shows but does not edit: pictures, data, string lists.
class SummaryEditor : public ValueEditor {
 public:
  SummaryEditor(const EditorContext& context, QWidget* parent)
      : ValueEditor(context, parent), FLabel(new QLabel(this)) {
    TightLayout(this)->addWidget(FLabel);
    Refresh();
  }
  void Refresh() override {
    const QString text = Summary(FContext);
    FLabel->setText(text);
    // Disabled text is grey; a warning must be read.
    FLabel->setEnabled(!text.contains("out of date"));
    FLabel->setStyleSheet(FLabel->isEnabled() ? "color: #c00000" : QString());
  }

 private:
  QLabel* FLabel;
};

}  // namespace

PropertyEditor* MakeColorEditor(const EditorContext& context, QWidget* parent) {
  return new ColorEditor(context, parent);
}
PropertyEditor* MakeFontEditor(const EditorContext& context, QWidget* parent) {
  return new FontEditor(context, parent);
}
PropertyEditor* MakeSummary(const EditorContext& context, QWidget* parent) {
  return new SummaryEditor(context, parent);
}

}  // namespace designer
