#pragma once
// Window layer: assistive technology's view of a form's window. The form
// paints its graphic controls itself, so its interface lists them, in paint
// order, before the widgets of its windowed controls.
#include <map>

#include <QAccessibleWidget>

class TForm;
class TGraphicControl;

class FormAccessible : public QAccessibleWidget {
 public:
  FormAccessible(QWidget* window, TForm& form);
  ~FormAccessible() override;

  QAccessible::Role role() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // The topmost shown child at a point on the screen.
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  std::vector<TGraphicControl*> Graphics() const;
  QAccessibleInterface* GraphicInterface(TGraphicControl* control) const;
  void MakeListWidgets() const;

  TForm& FForm;
  // Interfaces without an object of their own are kept by Qt's registry
  // under these ids until they are deleted here.
  mutable std::map<TGraphicControl*, QAccessible::Id> FGraphicIds;
};

// Makes every form window answer with a FormAccessible. Costs nothing until
// assistive technology asks.
void InstallFormAccessibility();
