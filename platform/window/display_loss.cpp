#include "window/display_loss.h"

#include <cstdio>
#include <cstdlib>

#include <QString>
#include <QtGlobal>

namespace {
std::function<void()>& EndAtOnce() {
  static std::function<void()> end;
  return end;
}

QtMessageHandler gPrevious = nullptr;
bool gEnding = false;

// The words with which the X11 and the Wayland plugins give up.
bool SaysConnectionBroke(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (gPrevious != nullptr) gPrevious(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  if (type == QtDebugMsg || type == QtInfoMsg || !SaysConnectionBroke(message)) return;
  // The end itself may hear the dead connection again: it has done its part.
  if (!gEnding && EndAtOnce()) {
    gEnding = true;
    EndAtOnce()();
  }
  std::fflush(nullptr);
  std::_Exit(0);
}
}  // namespace

void WatchDisplayLoss(std::function<void()> endAtOnce) {
  const bool installed = static_cast<bool>(EndAtOnce());
  EndAtOnce() = std::move(endAtOnce);
  if (!installed) gPrevious = qInstallMessageHandler(OnMessage);
}
