#pragma once
// What /proc tells of a running process: its peak resident memory and the
// processor time it has used, all threads together.
#include <sys/types.h>

#include <string>

namespace bench {

// VmHWM in kB, or -1 when it cannot be read.
long PeakResidentKb(pid_t pid);
// utime + stime in seconds, or -1 when they cannot be read.
double ProcessorSeconds(pid_t pid);
// Copies /proc/PID/smaps, the resident size of each mapping, to path.
bool CopyMappings(pid_t pid, const std::string& path);

}  // namespace bench
