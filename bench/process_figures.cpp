/*
 * Reads a process's figures from its text files under /proc, opened afresh at each call. A file
 * that cannot be opened gives -1 or false rather than an exception, so callers must test the
 * result before they calculate with it.
 */
#include "process_figures.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kb = -1;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

double ProcessorSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The name in parentheses may hold spaces; the fields are counted after it.
  const size_t end = line.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(line.substr(end + 2));
  std::string skipped;
  // The first field after the name is number 3; skipping 3 to 13 leaves utime, number 14, next.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long utime = 0, stime = 0;
  if (!(fields >> utime >> stime)) return -1;
  // The times are in clock ticks: at 100 a second, 250 ticks are 2.5 seconds.
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool CopyMappings(pid_t pid, const std::string& path) {
  std::ifstream mappings("/proc/" + std::to_string(pid) + "/smaps");
  std::ofstream out(path);
  out << mappings.rdbuf();
  return mappings.good() && static_cast<bool>(out);
}

}  // namespace bench
