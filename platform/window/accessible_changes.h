#pragma once
// Window layer: what assistive technology hears of a form's graphic
// controls. They have no widgets, so Qt tells of none of their changes,
// and a screen reader keeps what it was told last. After anything that may
// change them (a repaint asked for, the window shown, hidden, blocked or
// freed by a modal box), each control's place and states are compared with
// those told last, and what differs is told: showing, enabled, location.
// While no assistive technology listens nothing is kept or compared.
#include <map>

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>

class AccessibleChanges {
 public:
  explicit AccessibleChanges(QWidget& window) : FWindow(&window) {}
  // Something the controls show may have changed; told once the event
  // that changed it is over.
  void Noticed();

 private:
  struct Told {
    QRect rect;
    bool showing = false;
    bool enabled = false;
  };
  void TellChanges();

  QPointer<QWidget> FWindow;
  std::map<QAccessible::Id, Told> FTold;
  bool FPending = false;
};
