#include <letrix/window/application.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QWidget>

#include <letrix/controls/guarded_call.h>
#include <letrix/forms/screen.h>
#include <letrix/forms/screen_metrics.h>
#include <letrix/window/device_pixels.h>
#include <letrix/window/dialogs.h>
#include <letrix/window/display_loss.h>
#include <letrix/window/fixed_size_guard.h>
#include <letrix/window/fontconfig_teardown.h>
#include <letrix/window/form_window.h>
#include <letrix/window/icon_image.h>
#include <letrix/window/session_end.h>
#include <letrix/window/widget_fonts.h>
#include <letrix/window/window_peers.h>

namespace {

// Read before main: a plain readlink spares the file system library's
// set-up and code there. Empty when it cannot be read.
std::string ProgramPath() {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  path.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return path;
}

char AnsiLower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
  if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 0x10);
  if (u == 0x9F) return static_cast<char>(0xFF);
  return c;
}

// Qt's arguments must outlive the QApplication; the program takes none.
int gArgc = 1;
std::string gProgramName = ProgramPath();
char* gArgv[] = {gProgramName.data(), nullptr};

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

[[noreturn]] void NoDisplay(const std::string& reason) {
  std::cerr << TitleFromFileName(gProgramName) << ": " << reason << '\n';
  std::_Exit(1);
}

// What Qt says while it connects; its first words name the display.
std::vector<std::string>& ConnectionMessages() {
  static std::vector<std::string> messages;
  return messages;
}

// Qt ends the process with abort() when it cannot reach the display, after
// several lines of its own; one line and exit code 1 say it better.
void FatalToExitCode(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::vector<std::string>& said = ConnectionMessages();
  said.push_back(message.toStdString());
  if (type != QtFatalMsg) return;
  const std::string& first = said.front();
  NoDisplay("no display: " + first.substr(0, first.find('\n')));
}

void ConnectToDisplay(std::unique_ptr<QApplication>& application) {
  if (!HasDisplay()) NoDisplay("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // Geometry is kept in device pixels; a whole ratio of device pixels to
  // the widgets' own keeps every device pixel reachable.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  const QtMessageHandler previous = qInstallMessageHandler(FatalToExitCode);
  application = std::make_unique<QApplication>(gArgc, gArgv);
  qInstallMessageHandler(previous);
  for (const std::string& message : ConnectionMessages()) std::cerr << message << '\n';
  ConnectionMessages().clear();
}

// An exception that leaves the program's entry is reported in a box, and
// the program ends with exit code 1.
[[noreturn]] void LastResort() {
  const std::exception_ptr error = std::current_exception();
  if (!error) std::abort();
  Application.HandleException(error);
  Application.Shutdown();
  std::exit(1);
}

}  // namespace

// The screen comes first, then the application: both before the program's
// own first statement, in this order, and after the program's name above.
TScreen Screen;
TApplication Application;

AnsiString TitleFromFileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  AnsiString name = Utf8ToWin1252(slash == std::string_view::npos ? path : path.substr(slash + 1));
  name = name.substr(0, name.find('.'));
  for (size_t i = 1; i < name.size(); ++i) name[i] = AnsiLower(name[i]);
  return name;
}

const ClassInfo& TApplication::StaticClass() {
  static const ClassInfo info("TApplication", &TComponent::StaticClass(), nullptr, {});
  return info;
}

// Made before the program's first statement, it installs the window layer's
// peers then, so that a description read before Run starts its timers.
TApplication::TApplication() : TComponent(nullptr), FTitle(TitleFromFileName(gProgramName)) { UseWindowPeers(); }

TApplication::~TApplication() { SetExceptionHandler(nullptr); }

void TApplication::Initialize() { ConnectWindowSystem(); }

void TApplication::ConnectWindowSystem() {
  if (QCoreApplication::instance() == nullptr) ConnectToDisplay(FQtApplication);
  if (FConnected) return;
  FConnected = true;
  // Only the main form's closing ends the run, not the last box closed.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ResourceIcon(QStringLiteral(":/ICON/MAINICON")));
  // Forms are scaled to the screen's own density, in device pixels.
  SetScreenMetrics({ScreenPixelsPerInch(), {}});
  GuardFixedSizeWindows();
  LoadWidgetFontSubstitutions();
  SetExceptionHandler([this](std::exception_ptr error) { HandleException(error); });
  WatchSessionEnd([this] { Terminate(); });
  WatchDisplayLoss([this] { DestroyComponents(); });
  std::set_terminate(LastResort);
}

void TApplication::FormBuilt(TForm& form) {
  form.DoCreate();
  if (FMainForm == nullptr) {
    FMainForm = &form;
    form.AfterClose = [this](TObject*) { Terminate(); };
  }
  form.HandleNeeded();
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  FMainForm->Show();
  if (!FTerminated) QApplication::exec();
  Shutdown();
}

void TApplication::Shutdown() {
  DestroyComponents();
  if (FQtApplication) SpareQtsFontconfigTeardown();
  FQtApplication.reset();
}

void TApplication::Terminate() {
  FTerminated = true;
  QCoreApplication::quit();
}

// Forms hear OnDestroy before they go; the last created goes first.
void TApplication::DestroyComponents() {
  for (TComponent* c : Components())
    if (auto* form = dynamic_cast<TForm*>(c); form != nullptr && form->HandleAllocated()) FormWidget(*form)->hide();
  while (!Components().empty()) {
    TComponent* last = Components().back();
    if (auto* form = dynamic_cast<TForm*>(last)) form->Free();
    else delete last;
  }
  FMainForm = nullptr;
  FTerminated = false;
}

void TApplication::HandleException(std::exception_ptr error) {
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Exception inconnue";
  }
  if (QCoreApplication::instance() == nullptr) {
    std::cerr << message << '\n';
    return;
  }
  ShowErrorBox(Utf8ToWin1252(message));
}
