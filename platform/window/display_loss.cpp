#include <letrix/window/display_loss.h>

#include <cstdio>
#include <cstdlib>

#include <atomic>
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QThread>
#include <QtGlobal>

namespace {
std::function<void()>& EndAtOnce() {
  static std::function<void()> end;
  return end;
}

QtMessageHandler gPrevious = nullptr;
std::atomic<bool> gEnding = false;

// The words with which the X11 and the Wayland plugins give up.
bool SaysConnectionBroke(const QString& message) {
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

bool OnMainThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && application->thread() == QThread::currentThread();
}

[[noreturn]] void EndNow() {
  // The end itself may hear the dead connection again: it has done its part.
  if (!gEnding.exchange(true) && EndAtOnce()) EndAtOnce()();
  std::fflush(nullptr);
  std::_Exit(0);
}

// Qt's thread that reads the connection gives up too: the end runs on the
// main thread, and this one waits, as returning would end the process.
[[noreturn]] void EndOnMainThread() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { EndNow(); }, Qt::QueuedConnection);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::fflush(nullptr);
  std::_Exit(0);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (gPrevious != nullptr) gPrevious(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  if (type == QtDebugMsg || type == QtInfoMsg || !SaysConnectionBroke(message)) return;
  if (OnMainThread()) EndNow();
  EndOnMainThread();
}
}  // namespace

void WatchDisplayLoss(std::function<void()> endAtOnce) {
  const bool installed = static_cast<bool>(EndAtOnce());
  EndAtOnce() = std::move(endAtOnce);
  if (!installed) gPrevious = qInstallMessageHandler(OnMessage);
}
