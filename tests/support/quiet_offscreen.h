#pragma once
// Qt's offscreen platform says "This plugin does not support
// propagateSizeHints()" of every window shown, which tells nothing: the
// test programs drop exactly that message and pass the rest on.
#include <QString>
#include <QtGlobal>

namespace testsupport {

inline QtMessageHandler& PassedOnTo() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

inline void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  PassedOnTo()(type, context, message);
}

inline void InstallQuietOffscreen() { PassedOnTo() = qInstallMessageHandler(QuietOffscreen); }

}  // namespace testsupport
