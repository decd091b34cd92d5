#pragma once
// What assistive technology is told of the design surface: a canvas named
// for the window being designed, with one child for each thing it shows
// (a picture, a list box, a timer's symbol): its name and class, its role,
// its place on the screen, and whether it is selected.
#include <map>

#include <QAccessibleWidget>

#include <letrix/core/component.h>

namespace designer {

class DesignSurface;

class SurfaceAccessible : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(DesignSurface* surface);
  ~SurfaceAccessible() override;

  QAccessible::Role role() const override { return QAccessible::Canvas; }
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The child that stands for component, made when first asked.
  QAccessibleInterface* ChildFor(TComponent* component) const;

 private:
  DesignSurface& Surface() const;
  // Kept by Qt's registry under these ids until deleted here.
  mutable std::map<TComponent*, QAccessible::Id> FChildIds;
};

// Makes every design surface answer with a SurfaceAccessible.
void InstallSurfaceAccessibility();

}  // namespace designer
