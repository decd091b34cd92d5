/*
 * Presents a graphic control to assistive technology, reading its text, bounds and state from the
 * live control at each query and caching none of them. The text, place, role and state queries
 * start from isValid(), which needs the window to exist and the control to be in the form's own
 * list; otherwise they give empty results or the invalid state. A click handler turns the control
 * into a button with one action, whose click is queued and checked again before it runs.
 */
#include <letrix/window/graphic_accessible.h>

#include <algorithm>
#include <cstdlib>

#include <QGuiApplication>
#include <QWindow>

#include <letrix/controls/graphic_control.h>
#include <letrix/controls/guarded_call.h>
#include <letrix/forms/form.h>
#include <letrix/window/device_pixels.h>
#include <letrix/window/qt_values.h>

namespace {

bool IsChild(const TForm& form, const TGraphicControl* control) {
  // Only addresses are compared, so control may point to one that has been freed. Just the form's
  // own list is searched, not those of its windowed children.
  const auto& controls = form.Controls();
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// While a modal box of the program's own is open, the window takes no
// clicks, neither from the mouse nor from here.
bool BlockedByModal(const QWidget& window) {
  const QWindow* modal = QGuiApplication::modalWindow();
  return modal != nullptr && modal != window.windowHandle();
}

bool ClickReaches(const QWidget& window, const TForm& form, TGraphicControl* control) {
  // IsChild comes first: the control may have been freed since the click was queued, and the calls
  // after it dereference the pointer.
  return IsChild(form, control) && control->Visible() && control->Enabled() &&
         control->Handler(TControl::OnClick).Assigned() && window.isVisible() && !BlockedByModal(window);
}

QString FontDescription(const TFont& font) {
  // The sign of the height is dropped: Arial at -13 reads "Arial, 13 px".
  return QStringLiteral("%1, %2 px").arg(ToQString(font.Name())).arg(std::abs(font.Height()));
}

}  // namespace

const QString& GraphicAccessible::ClickAction() {
  static const QString name = QStringLiteral("click");
  return name;
}

GraphicAccessible::GraphicAccessible(QWidget* window, TForm& form, TGraphicControl* control)
    : FWindow(window), FForm(form), FControl(control) {}

bool GraphicAccessible::isValid() const { return FWindow != nullptr && IsChild(FForm, FControl); }

QWindow* GraphicAccessible::window() const { return FWindow != nullptr ? FWindow->windowHandle() : nullptr; }

QAccessibleInterface* GraphicAccessible::parent() const {
  return FWindow != nullptr ? QAccessible::queryAccessibleInterface(FWindow.data()) : nullptr;
}

QString GraphicAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Name) return ToQString(FControl->ShownText());
  const TFont* font = FControl->ShownTextFont();
  if (t == QAccessible::Description && font != nullptr) return FontDescription(*font);
  return {};
}

// The control's bounds are device pixels; the window's are its own.
QRect GraphicAccessible::WidgetBounds() const {
  return CoveringWidgetRect(FControl->BoundsRect(), PixelRatio(*FWindow));
}

QRect GraphicAccessible::rect() const {
  if (!isValid()) return {};
  const QRect bounds = WidgetBounds();
  return {FWindow->mapToGlobal(bounds.topLeft()), bounds.size()};
}

bool GraphicAccessible::Clickable() const { return isValid() && FControl->Handler(TControl::OnClick).Assigned(); }

QAccessible::Role GraphicAccessible::role() const {
  if (!isValid()) return QAccessible::NoRole;
  return Clickable() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State GraphicAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.invisible = !FControl->Visible() || !FWindow->isVisible();
  // Outside the client area, as the banner is for part of its way.
  state.offscreen = !FWindow->rect().intersects(WidgetBounds());
  state.disabled = !FControl->Enabled() || BlockedByModal(*FWindow);
  return state;
}

void* GraphicAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast yields the address of the action base; with two bases, this converted straight to
  // void* would give the caller the wrong one.
  if (type == QAccessible::ActionInterface && Clickable()) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList GraphicAccessible::actionNames() const { return Clickable() ? QStringList{ClickAction()} : QStringList{}; }

QString GraphicAccessible::localizedActionDescription(const QString& actionName) const {
  return actionName == ClickAction() ? QStringLiteral("Clicks the picture, as the mouse does") : QString();
}

// Deferred, as Qt's own buttons defer theirs: the click may open a modal
// box, and the assistive technology waits for this call to return.
void GraphicAccessible::doAction(const QString& actionName) {
  if (actionName != ClickAction() || !Clickable()) return;
  QWidget* window = FWindow.data();
  // With window as the context, Qt drops the queued call if the window is destroyed first, so
  // window and form are still valid when it runs. That does not cover the control, hence
  // ClickReaches, which also stops the click if the control has been hidden or disabled by then.
  QMetaObject::invokeMethod(
      window,
      [window, &form = FForm, control = FControl] {
        if (ClickReaches(*window, form, control)) GuardedCall([control] { control->Click(); });
      },
      Qt::QueuedConnection);
}
