// The editors chosen from: a flag, one identifier of an enumeration, a set
// of identifiers.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include "inspector/editor_widgets.h"

namespace designer {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A click is applied at once. When Apply refuses it, Refresh reads the property again, so the box
// never keeps a state the component did not take.
class BooleanEditor : public ValueEditor {
 public:
  BooleanEditor(const EditorContext& context, QWidget* parent)
      : ValueEditor(context, parent), FBox(new QCheckBox(this)) {
    TightLayout(this)->addWidget(FBox);
    connect(FBox, &QCheckBox::toggled, this, [this](bool on) {
      if (!Apply(stream::Value::Boolean(on))) Refresh();
    });
    Refresh();
  }
  void Refresh() override {
    // setChecked emits toggled, which would write the value just read back to the component.
    const QSignalBlocker block(FBox);
    FBox->setChecked(Current().tag == stream::Tag::True);
  }

 private:
  QCheckBox* FBox;
};

// The enumeration's identifiers in the table's order; a value that has no
// identifier shows as its number, which the combo then holds as one more
// entry until the value changes.
class EnumEditor : public ValueEditor {
 public:
  EnumEditor(const EditorContext& context, QWidget* parent)
      : ValueEditor(context, parent), FCombo(new QComboBox(this)) {
    TightLayout(this)->addWidget(FCombo);
    // activated comes only from the user's choice, not from setCurrentIndex, so filling the list
    // applies nothing.
    connect(FCombo, &QComboBox::activated, this, [this](int index) {
      const std::string name = FCombo->itemText(index).toStdString();
      // The extra entry for a value without an identifier is a number such as "7": ValueOf finds
      // nothing for it, so nothing is applied and Refresh shows the current value again.
      if (!FContext.row.prop->idents->ValueOf(name) || !Apply(stream::Value::Identifier(name))) Refresh();
    });
    Refresh();
  }
  void Refresh() override {
    const QSignalBlocker block(FCombo);
    // Clearing also drops the extra number entry of an earlier value, so at most one is listed at
    // a time.
    FCombo->clear();
    for (const IdentEntry& e : FContext.row.prop->idents->Entries()) FCombo->addItem(FromView(e.name));
    const QString shown = CurrentText(FContext);
    // CurrentText gives the text looked for here; adding it when absent makes sure the lookup
    // below finds an index.
    if (FCombo->findText(shown) < 0) FCombo->addItem(shown);
    FCombo->setCurrentIndex(FCombo->findText(shown));
  }
  void FocusValue() override { FCombo->setFocus(); }

 private:
  QComboBox* FCombo;
};

// The set in the text form's syntax on a button whose menu checks and
// unchecks each identifier.
class SetEditor : public ValueEditor {
 public:
  SetEditor(const EditorContext& context, QWidget* parent)
      : ValueEditor(context, parent), FButton(new QToolButton(this)), FMenu(new QMenu(FButton)) {
    TightLayout(this)->addWidget(FButton);
    FButton->setPopupMode(QToolButton::InstantPopup);
    FButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FButton->setMenu(FMenu);
    for (const IdentEntry& e : FContext.row.prop->idents->Entries()) {
      QAction* action = FMenu->addAction(FromView(e.name));
      action->setCheckable(true);
      // The identifier is stored beside its action, so Checked and Refresh compare names without
      // reading menu texts.
      FActions.push_back({std::string(e.name), action});
      // toggled is emitted after the action has changed, so Checked() already counts the click;
      // the whole set is written each time, not just the identifier clicked.
      connect(action, &QAction::toggled, this, [this] {
        if (!Apply(stream::Value::SetOf(Checked()))) Refresh();
      });
    }
    Refresh();
  }
  void Refresh() override {
    const std::vector<std::string> names = Current().set;
    for (const auto& [name, action] : FActions) {
      // Each action is blocked while it is set. Otherwise the first one changed would apply a set
      // made half of old and half of new check marks.
      const QSignalBlocker block(action);
      action->setChecked(std::find(names.begin(), names.end(), name) != names.end());
    }
    FButton->setText(CurrentText(FContext));
  }
  void FocusValue() override { FButton->setFocus(); }

 private:
  // The names come in the table's order, whatever order they were checked in; with nothing checked
  // the set is empty.
  std::vector<std::string> Checked() const {
    std::vector<std::string> names;
    for (const auto& [name, action] : FActions)
      if (action->isChecked()) names.push_back(name);
    return names;
  }
  QToolButton* FButton;
  QMenu* FMenu;
  std::vector<std::pair<std::string, QAction*>> FActions;
};

}  // namespace

PropertyEditor* MakeBooleanEditor(const EditorContext& context, QWidget* parent) {
  return new BooleanEditor(context, parent);
}
PropertyEditor* MakeEnumEditor(const EditorContext& context, QWidget* parent) {
  return new EnumEditor(context, parent);
}
PropertyEditor* MakeSetEditor(const EditorContext& context, QWidget* parent) { return new SetEditor(context, parent); }

}  // namespace designer
