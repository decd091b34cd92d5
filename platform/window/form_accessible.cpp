#include <letrix/window/form_accessible.h>

#include <algorithm>

#include <letrix/controls/graphic_control.h>
#include <letrix/forms/form.h>
#include <letrix/window/form_window.h>
#include <letrix/window/graphic_accessible.h>
#include <letrix/window/window_classes.h>

FormAccessible::FormAccessible(QWidget* window, TForm& form) : QAccessibleWidget(window), FForm(form) {}

FormAccessible::~FormAccessible() {
  for (const auto& [control, id] : FGraphicIds) QAccessible::deleteAccessibleInterface(id);
}

QAccessible::Role FormAccessible::role() const {
  return FForm.BorderStyle() == TFormBorderStyle::bsDialog ? QAccessible::Dialog : QAccessible::Window;
}

std::vector<TGraphicControl*> FormAccessible::Graphics() const {
  std::vector<TGraphicControl*> graphics;
  for (TControl* c : FForm.Controls())
    if (auto* graphic = dynamic_cast<TGraphicControl*>(c)) graphics.push_back(graphic);
  return graphics;
}

QAccessibleInterface* FormAccessible::GraphicInterface(TGraphicControl* control) const {
  auto found = FGraphicIds.find(control);
  if (found == FGraphicIds.end()) {
    auto* made = new GraphicAccessible(widget(), FForm, control);
    found = FGraphicIds.emplace(control, QAccessible::registerAccessibleInterface(made)).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

// Asked only by assistive technology, which lists every control, shown or
// not: widgets that wait for their control's first showing (a list box's)
// are made then.
void FormAccessible::MakeListWidgets() const {
  for (TControl* c : FForm.Controls()) MakeListedParts(*c);
}

int FormAccessible::childCount() const {
  MakeListWidgets();
  return static_cast<int>(Graphics().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* FormAccessible::child(int index) const {
  const std::vector<TGraphicControl*> graphics = Graphics();
  const int count = static_cast<int>(graphics.size());
  if (index < 0) return nullptr;
  if (index < count) return GraphicInterface(graphics[static_cast<size_t>(index)]);
  MakeListWidgets();
  return QAccessibleWidget::child(index - count);
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<TGraphicControl*> graphics = Graphics();
  for (size_t i = 0; i < graphics.size(); ++i)
    if (GraphicInterface(graphics[i]) == child) return static_cast<int>(i);
  MakeListWidgets();
  const int index = QAccessibleWidget::indexOfChild(child);
  return index < 0 ? -1 : index + static_cast<int>(graphics.size());
}

// The windowed controls lie above all that the form paints, and each
// graphic control above those painted before it.
QAccessibleInterface* FormAccessible::childAt(int x, int y) const {
  for (int i = childCount() - 1; i >= 0; --i) {
    QAccessibleInterface* c = child(i);
    if (c != nullptr && !c->state().invisible && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

namespace {
// Qt asks with the name of each class up from the object's own; a form
// window declares no meta-object of its own, so it is known by its type.
QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
  auto* window = dynamic_cast<FormWindow*>(object);
  return window != nullptr ? new FormAccessible(window, window->Form()) : nullptr;
}
}  // namespace

void InstallFormAccessibility() {
  static const bool installed = (QAccessible::installFactory(&FormAccessibleFactory), true);
  (void)installed;
}
