/*
 * Builds one request from the kind, the application's title and the text, then gives it to the
 * hook if one is set or else shows it in a modal Qt box.
 */
#include "window/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "window/application.h"
#include "window/qt_values.h"

namespace {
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
  // The platform's lines end with a carriage return and a line feed.
  QMessageBox box(kind == TBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, ToQString(request.caption),
                  ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // Qt's default, AutoText, would render a text that looks like HTML as markup; here tags show as
  // typed.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}  // namespace

void SetBoxHook(TBoxHook hook) { Hook() = std::move(hook); }

void ShowMessage(const AnsiString& text) { ShowBox(TBoxKind::Message, text); }

void ShowErrorBox(const AnsiString& text) { ShowBox(TBoxKind::Error, text); }
