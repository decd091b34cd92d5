/*
 * Keeps a short list of paths in the user's settings. Nothing is cached: each call reads or writes
 * the settings afresh.
 */
#include "recent_files.h"

#include <algorithm>
#include <filesystem>

#include <QByteArray>
#include <QSettings>
#include <QVariant>

namespace designer {
namespace {
const char* const kKey = "recentFiles";
}  // namespace

QSettings DesignerSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "letrix", "letrix-designer");
}

std::vector<std::string> RecentFiles::Paths() const {
  std::vector<std::string> paths;
  for (const QVariant& v : DesignerSettings().value(kKey).toList()) paths.push_back(v.toByteArray().toStdString());
  return paths;
}

void RecentFiles::Add(const std::string& path) {
  std::error_code error;
  // Normalising works on the text alone: /tmp/a/../b.txt becomes /tmp/b.txt, but symbolic links
  // are not resolved.
  std::string absolute = std::filesystem::absolute(path, error).lexically_normal().string();
  if (error) absolute = path;
  std::vector<std::string> paths = Paths();
  // Removing the path first moves a reopened file to the front instead of listing it twice.
  std::erase(paths, absolute);
  paths.insert(paths.begin(), absolute);
  if (paths.size() > kKept) paths.resize(kKept);
  QVariantList stored;
  for (const std::string& p : paths) stored << QByteArray::fromStdString(p);
  // The temporary settings object writes its changes out when it is destroyed.
  DesignerSettings().setValue(kKey, stored);
}

void RecentFiles::Clear() { DesignerSettings().remove(kKey); }

}  // namespace designer
