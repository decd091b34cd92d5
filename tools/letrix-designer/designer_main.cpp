// letrix-designer [--fonts DIR] [FILE]: designs a window description.
#include <filesystem>

#include <QApplication>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "designer_window.h"
#include "letrix/version.h"
#include "picture_output.h"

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
}  // namespace

int main(int argc, char** argv) {
  // Answered before the window system is reached, so that they work anywhere.
  const std::string_view only = argc == 2 ? argv[1] : "";
  if (only == "--version") {
    std::cout << "letrix-designer " LETRIX_VERSION "\n";
    return 0;
  }
  if (only == "--help" || only == "-h") {
    std::cout << kUsage;
    return 0;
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
  if (args.file) window.OpenFile(*args.file);
  return QApplication::exec();
}
