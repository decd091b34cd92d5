#include "window/dialogs.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "window/application.h"
#include "window/form_window.h"
#include "window/qt_values.h"

namespace {
// Centres a box's outer frame on the screen once it is shown, and again
// when the window manager has told the frame's size, which it does before
// the first paint. Where the compositor places windows itself, moving
// does nothing.
class FrameCentring : public QObject {
 public:
  explicit FrameCentring(QWidget& box) : QObject(&box), FBox(box) { box.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || (type == QEvent::Move && Margins() != FCentredWith)) Centre();
    if (type == QEvent::Paint) {
      if (Margins() != FCentredWith) Centre();
      FBox.removeEventFilter(this);
    }
    return false;
  }

 private:
  QMargins Margins() const { return FBox.windowHandle() ? FBox.windowHandle()->frameMargins() : QMargins(); }
  void Centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    FCentredWith = Margins();
    const QSize outer = FBox.size().grownBy(FCentredWith);
    const QRect area = screen->geometry();
    FBox.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
              area.y() + std::max(0, (area.height() - outer.height()) / 2));
  }

  QWidget& FBox;
  QMargins FCentredWith;
};

// The main window, for which a box is transient: the window manager keeps
// it above that window, and a compositor is told its parent.
QWidget* BoxParent() {
  const TForm* main = Application.MainForm();
  return main != nullptr ? FormWidget(*main) : nullptr;
}

TBoxHook& Hook() {
  static TBoxHook hook;
  return hook;
}

void ShowBox(TBoxKind kind, const AnsiString& text) {
  const TBoxRequest request{kind, Application.Title(), text};
  if (Hook()) {
    Hook()(request);
    return;
  }
  // The platform's lines end with a carriage return and a line feed. The
  // main window owns the box, and may be destroyed while the box is open.
  QPointer<QMessageBox> box = new QMessageBox(
      kind == TBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, ToQString(request.caption),
      ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QMessageBox::NoButton, BoxParent());
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  box->setTextFormat(Qt::PlainText);
  new FrameCentring(*box);
  box->exec();
  delete box.data();
}
}  // namespace

void SetBoxHook(TBoxHook hook) { Hook() = std::move(hook); }

void ShowMessage(const AnsiString& text) { ShowBox(TBoxKind::Message, text); }

void ShowErrorBox(const AnsiString& text) { ShowBox(TBoxKind::Error, text); }
