#pragma once
// The files opened or saved last, newest first, in the user's settings. A
// path is kept as its bytes, since a file's name need not be UTF-8.
#include <string>
#include <vector>

#include <QSettings>

namespace designer {

// The designer's own settings, in the user's configuration.
QSettings DesignerSettings();

class RecentFiles {
 public:
  static constexpr size_t kKept = 8;

  std::vector<std::string> Paths() const;
  // Made absolute and put first; the oldest past kKept are forgotten.
  void Add(const std::string& path);
  void Clear();
};

}  // namespace designer
