#pragma once
// Where a path leads: through symbolic links to the file they name, or to an
// open descriptor for /dev/fd/N and /proc/self/fd/N (so /dev/stdout too),
// which are written and read as the descriptor, never replaced.
#include <optional>
#include <string>

namespace design {

struct FileTarget {
  std::string path;  // the last link's target; it may not exist yet
  std::optional<int> descriptor;
};

// Throws Exception naming path for a loop of links or an unreadable link.
FileTarget ResolveFileTarget(const std::string& path);

// "-" and every name of descriptor 1 are standard output.
bool IsStandardOutput(const std::string& path);

// The folder holding path, and its last component.
std::string FolderOf(const std::string& path);
std::string BaseNameOf(const std::string& path);
// What follows the last dot of the last component, in ASCII lower case.
std::string ExtensionOf(const std::string& path);

}  // namespace design
