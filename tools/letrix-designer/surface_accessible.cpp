/*
 * Presents the design surface to assistive technology as a tree one level deep. SurfaceAccessible
 * numbers its children by the surface's current item list, makes an ItemAccessible the first time
 * a component's child is asked for, and keeps the id Qt's registry gives it. A child stores the
 * component's address and looks up its item again when queried, so place, visibility and selection
 * follow the surface without notifications. The factory has to be installed before Qt makes an
 * interface for a surface.
 */
#include "surface_accessible.h"

#include <algorithm>

#include <QPointer>

#include <letrix/controls/listbox.h>
#include "design_surface.h"

namespace designer {
namespace {

// FComponent is searched for by address among the surface's items before it is dereferenced, so a
// removed component gives empty or invalid answers instead of a read through a dangling pointer.
class ItemAccessible : public QAccessibleInterface {
 public:
  ItemAccessible(DesignSurface* surface, TComponent* component) : FSurface(surface), FComponent(component) {}

  // The component may have been removed while a screen reader holds this.
  bool isValid() const override { return Item() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FSurface != nullptr ? FSurface->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return FSurface != nullptr ? QAccessible::queryAccessibleInterface(FSurface.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    const SurfaceItem* item = Item();
    if (item == nullptr) return {};
    const QString name = QString::fromStdString(FComponent->Name() + " : " + FComponent->ClassName());
    if (t == QAccessible::Name) return item->visible ? name : name + " (hidden)";
    if (t == QAccessible::Description)
      return QStringLiteral("at %1, %2, %3 by %4 pixels")
          .arg(item->rect.left())
          .arg(item->rect.top())
          .arg(item->rect.width())
          .arg(item->rect.height());
    return {};
  }

  QRect rect() const override {
    const SurfaceItem* item = Item();
    if (item == nullptr) return {};
    // Item rectangles are in the window's client coordinates: ToWidget takes them to the widget
    // and mapToGlobal to the screen.
    const QRect shown = FSurface->ToWidget(item->rect);
    return {FSurface->mapToGlobal(shown.topLeft()), shown.size()};
  }

  QAccessible::Role role() const override {
    const SurfaceItem* item = Item();
    if (item == nullptr) return QAccessible::NoRole;
    // Tested before the kind, which would not tell a list box from other controls. Symbols of
    // non-visual components are reported as graphics too.
    if (dynamic_cast<const TListBox*>(FComponent) != nullptr) return QAccessible::List;
    return item->kind == ItemKind::Windowed ? QAccessible::Pane : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (Item() == nullptr) {
      state.invalid = true;
      return state;
    }
    const std::vector<TComponent*> selection = FSurface->Session().Selection();
    state.selectable = true;
    state.selected = std::find(selection.begin(), selection.end(), FComponent) != selection.end();
    state.focusable = true;
    // Several items can be selected, but focus goes only to the session's Selected(), and only
    // while the surface has the keyboard.
    state.focused = FSurface->hasFocus() && FSurface->Session().Selected() == FComponent;
    // Follows the surface and not the component: a hidden control is still drawn here, and its
    // name says that it is hidden.
    state.invisible = !FSurface->isVisible();
    return state;
  }

 private:
  // Null when the surface is gone or has no item for the component. The result points into the
  // surface's own list, so use it within one call and do not keep it.
  const SurfaceItem* Item() const {
    if (FSurface == nullptr) return nullptr;
    const std::vector<SurfaceItem>& items = FSurface->Items();
    const auto found =
        std::find_if(items.begin(), items.end(), [this](const SurfaceItem& i) { return i.component == FComponent; });
    return found != items.end() ? &*found : nullptr;
  }

  QPointer<DesignSurface> FSurface;
  TComponent* FComponent;
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* SurfaceAccessibleFactory(const QString&, QObject* object) {
  auto* surface = qobject_cast<DesignSurface*>(object);
  return surface != nullptr ? new SurfaceAccessible(surface) : nullptr;
}

}  // namespace

SurfaceAccessible::SurfaceAccessible(DesignSurface* surface) : QAccessibleWidget(surface, QAccessible::Canvas) {}

// Entries are not dropped when a component goes, so the children of removed components are
// released here as well.
SurfaceAccessible::~SurfaceAccessible() {
  for (const auto& [component, id] : FChildIds) QAccessible::deleteAccessibleInterface(id);
}

DesignSurface& SurfaceAccessible::Surface() const { return *static_cast<DesignSurface*>(widget()); }

QString SurfaceAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const DesignSession& session = Surface().Session();
  if (!session.HasDocument()) return QStringLiteral("No window being designed");
  return QString::fromStdString("The window " + session.Root()->Name() + " being designed");
}

int SurfaceAccessible::childCount() const { return static_cast<int>(Surface().Items().size()); }

// Repeated calls for one component return the same interface, which lets indexOfChild compare by
// pointer.
QAccessibleInterface* SurfaceAccessible::ChildFor(TComponent* component) const {
  auto found = FChildIds.find(component);
  if (found == FChildIds.end())
    found = FChildIds
                .emplace(component, QAccessible::registerAccessibleInterface(new ItemAccessible(&Surface(), component)))
                .first;
  return QAccessible::accessibleInterface(found->second);
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
  const std::vector<SurfaceItem>& items = Surface().Items();
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return ChildFor(items[static_cast<size_t>(index)].component);
}

// Looks only at children already made, so asking for an index creates none. The index is a place
// in the current list and can shift when the items change.
int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<SurfaceItem>& items = Surface().Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const auto found = FChildIds.find(items[i].component);
    if (found != FChildIds.end() && QAccessible::accessibleInterface(found->second) == child)
      return static_cast<int>(i);
  }
  return -1;
}

// Topmost first, as a click picks.
QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
  for (int i = childCount() - 1; i >= 0; --i)
    if (QAccessibleInterface* c = child(i); c != nullptr && c->rect().contains(x, y)) return c;
  return nullptr;
}

void InstallSurfaceAccessibility() {
  // The initialiser of a static runs once, so calling this again does not install the factory
  // twice.
  static const bool installed = (QAccessible::installFactory(&SurfaceAccessibleFactory), true);
  (void)installed;
}

}  // namespace designer
