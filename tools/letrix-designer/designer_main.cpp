// letrix-designer [--fonts DIR] [FILE]: designs a window description.
#include <filesystem>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <iostream>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <letrix/core/standard_output.h>
#include "designer_window.h"
#include <letrix/version.h>
#include <letrix/designing/font_folder.h>
#include "files/recovery_file.h"

namespace {
const char* const kUsage =
    "Usage: letrix-designer [--fonts DIR] [FILE]\n"
    "  Opens the window description FILE (binary or text) for designing.\n"
    "  --fonts DIR   also use the fonts in DIR (and DIR/fonts.conf, if any)\n"
    "  --help        shows this text\n"
    "  --version     shows the version\n";

struct Arguments {
  std::optional<std::string> fonts;
  std::optional<std::string> file;
};

// The arguments as bytes, left by Qt once it took its own: a file's name
// need not be UTF-8. Throws the usage text's reason for what it cannot take.
Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  for (size_t i = 1; i < args.size(); ++i) {
    // Absolute, since fontconfig reads relative paths from elsewhere.
    if (args[i] == "--fonts" && i + 1 < args.size()) parsed.fonts = std::filesystem::absolute(args[++i]).string();
    else if (args[i].starts_with("-") || parsed.file) throw std::invalid_argument(args[i]);
    else parsed.file = args[i];
  }
  return parsed;
}

// The options Qt takes itself, with or without a value, so that anything
// else is refused before Qt wants a display.
bool IsQtOption(std::string_view arg, bool& takesValue) {
  static constexpr std::string_view kWithValue[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "qwindowgeometry",
      "qwindowicon", "qwindowtitle", "title", "name", "style", "stylesheet", "session", "qmljsdebugger", "font",
      "fn", "bg", "background", "fg", "foreground", "btn", "button", "visual", "ncols", "cmap", "im", "inputstyle"};
  static constexpr std::string_view kFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};
  if (!arg.starts_with("-")) return false;
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  takesValue = std::ranges::find(kWithValue, arg) != std::end(kWithValue);
  return takesValue || std::ranges::find(kFlags, arg) != std::end(kFlags);
}

// The first argument neither ours nor Qt's, if any.
std::optional<std::string> UnknownOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    bool takesValue = false;
    if (arg == "--fonts" || IsQtOption(arg, takesValue)) i += arg == "--fonts" || takesValue;
    else if (arg.starts_with("-")) return std::string(arg);
  }
  return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
  // Answered before the window system is reached, so that they work anywhere.
  const std::string_view only = argc == 2 ? argv[1] : "";
  if (only == "--version") return AnswerOnStandardOutput("letrix-designer", "letrix-designer " LETRIX_VERSION "\n");
  if (only == "--help" || only == "-h") return AnswerOnStandardOutput("letrix-designer", kUsage);
  if (const auto unknown = UnknownOption(argc, argv)) {
    std::cerr << "letrix-designer: unexpected argument: " << *unknown << "\n" << kUsage;
    return 2;
  }
  QApplication app(argc, argv);
  Arguments args;
  try {
    args = ParseArguments(std::vector<std::string>(argv, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "letrix-designer: unexpected argument: " << e.what() << "\n" << kUsage;
    return 2;
  }
  try {
    design::UseFontDirectory(args.fonts);
  } catch (const std::exception& e) {
    std::cerr << "letrix-designer: " << e.what() << "\n";
    return 1;
  }
  design::RegisterDesignClasses();
  designer::DesignerWindow window;
  window.show();
  designer::KeepChangesAtSessionEnd(window.Session());
  if (args.file && window.OpenFile(*args.file)) {
    const QString notice = designer::RecoveryNotice(*args.file);
    if (!notice.isEmpty())
      QTimer::singleShot(0, &window,
                         [&window, notice] { QMessageBox::information(&window, "Unsaved changes kept", notice); });
  }
  return QApplication::exec();
}
