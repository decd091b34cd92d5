#pragma once
// Window layer: what assistive technology is told of a graphic control,
// which the form's window paints and which has no widget of its own: the
// text it shows, the font of that text, its place on the screen, and a
// "click" action when it has a click handler.
#include <QAccessible>
#include <QPointer>
#include <QWidget>

class TForm;
class TGraphicControl;

class GraphicAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  static const QString& ClickAction();

  GraphicAccessible(QWidget* window, TForm& form, TGraphicControl* control);
  TGraphicControl* Control() const { return FControl; }

  // The control may be freed while assistive technology still holds this.
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  QString localizedActionName(const QString& actionName) const override { return actionName; }
  QString localizedActionDescription(const QString& actionName) const override;

 private:
  bool Clickable() const;
  QRect WidgetBounds() const;

  QPointer<QWidget> FWindow;
  TForm& FForm;  // valid while FWindow is: the form owns its window
  TGraphicControl* FControl;
};
