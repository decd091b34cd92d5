#include <letrix/window/dialogs.h>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <letrix/window/application.h>
#include <letrix/window/form_window.h>
#include <letrix/window/frame_centring.h>
#include <letrix/window/qt_values.h>

namespace {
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
  FrameCentring::Start(*box);
  box->exec();
  delete box.data();
}
}  // namespace

void SetBoxHook(TBoxHook hook) { Hook() = std::move(hook); }

void ShowMessage(const AnsiString& text) { ShowBox(TBoxKind::Message, text); }

void ShowErrorBox(const AnsiString& text) { ShowBox(TBoxKind::Error, text); }
