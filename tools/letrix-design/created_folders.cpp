/*
 * Makes a folder with the parents it lacks, and removes them again unless Keep is called. The
 * constructor collects the missing paths going up, then makes them going down. Each is noted
 * twice: in FCreated for RemoveAll, in FRemovals for a signal.
 */
#include "created_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <letrix/core/exceptions.h>
#include <letrix/designing/file_target.h>

namespace design {

CreatedFolders::CreatedFolders(const std::string& given) {
  std::string path = given;  // "pictures/" names the folder "pictures"
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::vector<std::string> missing;  // innermost first
  struct stat st {};
  for (std::string p = path; ::stat(p.c_str(), &st) != 0 && errno == ENOENT; p = FolderOf(p)) missing.push_back(p);
  try {
    for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
      // Holds termination signals back until the new folder is registered; one arriving in between
      // would leave it behind.
      const TerminationHeld held;
      if (::mkdir(p->c_str(), 0777) != 0)
        throw Exception(path + ": cannot make the folder " + *p + ": " + std::strerror(errno));
      FCreated.push_back(*p);
      FRemovals.emplace_back(*p);
    }
  } catch (...) {
    // Needed here because no destructor runs for an object whose constructor throws.
    RemoveAll();
    throw;
  }
  if (::stat(path.c_str(), &st) != 0) throw Exception(path + ": " + std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) throw Exception(path + ": is not a folder");
}

CreatedFolders::~CreatedFolders() { RemoveAll(); }

void CreatedFolders::RemoveAll() {
  for (auto p = FCreated.rbegin(); p != FCreated.rend(); ++p) ::rmdir(p->c_str());
  FCreated.clear();
  FRemovals.clear();
}

void CreatedFolders::Keep() {
  FCreated.clear();
  FRemovals.clear();
}

}  // namespace design
