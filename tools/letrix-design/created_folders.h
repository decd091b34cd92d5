#pragma once
// A folder made for a run's outputs, with the parents it lacked: removed
// again, innermost first, unless the run keeps it, also when a signal ends
// the run.
#include <list>
#include <string>
#include <vector>

#include <letrix/designing/termination_cleanup.h>

namespace design {

class CreatedFolders {
 public:
  // Throws Exception naming path when it cannot be made or is not a folder.
  explicit CreatedFolders(const std::string& path);
  ~CreatedFolders();
  CreatedFolders(const CreatedFolders&) = delete;
  CreatedFolders& operator=(const CreatedFolders&) = delete;

  void Keep();

 private:
  void RemoveAll();

  std::vector<std::string> FCreated;  // outermost first
  std::list<RemovedOnTermination> FRemovals;
};

}  // namespace design
