/*
 * Reads a file whole, and replaces one by writing the new bytes to a temporary beside it, syncing
 * that and renaming it over the target. Until the rename the old file is untouched, and a failure
 * up to then removes the temporary and throws.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/exceptions.h"

namespace design {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw Exception(path + ": " + what + ": " + std::strerror(errno));
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  // write may take only a part: of 10000 bytes, a return of 4096 leaves 5904 for the next round.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot write", path);
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EReadError(path + ": cannot read: " + std::strerror(errno));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  // mkstemp needs the six X at the end and replaces them in place.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) Fail("cannot create a temporary file", temp);
  try {
    WriteAll(fd, bytes, temp);
    if (::fsync(fd) != 0) Fail("cannot write", temp);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  ::fchmod(fd, 0644);
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // unlink may change errno, which Fail reads for its message.
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    Fail("cannot replace the file", path);
  }
}

}  // namespace design
