// Reading whole files within a bound, refusing what is not a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/file_io.h>
#include <letrix/designing/file_target.h>
#include <letrix/designing/in_place_rewrite.h>
#include <letrix/streaming/input_buffer.h>

namespace design {
namespace {

// Standard input is named as such; a file by its quoted name.
std::string Named(const std::string& name) { return name == "standard input" ? name : QuotedName(name); }

[[noreturn]] void Fail(const std::string& name, const std::string& what) {
  throw EReadError(Named(name) + ": " + what);
}

[[noreturn]] void FailErrno(const std::string& name, const std::string& what) {
  Fail(name, what + ": " + std::strerror(errno));
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

void CheckSize(const std::string& name, std::uint64_t size, std::uint64_t limit) {
  if (size > limit)
    Fail(name, std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " bytes read at most");
}

void CheckRegular(const std::string& name, const struct stat& st, std::uint64_t limit) {
  if (!S_ISREG(st.st_mode)) Fail(name, "is " + KindOf(st.st_mode) + ", not a file that can be read");
  CheckSize(name, static_cast<std::uint64_t>(st.st_size), limit);
}

// Reads to the end, expecting about expected bytes; data past limit is
// refused as soon as it arrives. Bytes is std::string or stream::InputBuffer.
template <typename Bytes>
Bytes ReadBounded(int fd, const std::string& name, std::uint64_t expected, std::uint64_t limit,
                  StartCheck check = nullptr) {
  Bytes bytes;
  bytes.resize(static_cast<size_t>(std::min(expected, limit)) + 1);  // + 1 sees growth past it
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      CheckSize(name, done, limit);
      bytes.resize(std::min<std::uint64_t>(limit + 1, std::max<size_t>(2 * done, 65536)));
    }
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailErrno(name, "cannot read");
    if (n == 0) break;
    done += static_cast<size_t>(n);
    if (check && check(std::string_view(bytes.data(), done))) check = nullptr;
  }
  CheckSize(name, done, limit);
  bytes.resize(done);
  return bytes;
}

// A regular file's start is left to its reader, which says more of where
// and why: it is read whole within its known size anyway.
template <typename Bytes>
Bytes ReadDescriptor(int fd, const std::string& name, std::uint64_t limit, const StartCheck& check) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) FailErrno(name, "cannot read");
  if (S_ISREG(st.st_mode)) {
    CheckSize(name, static_cast<std::uint64_t>(st.st_size), limit);
    return ReadBounded<Bytes>(fd, name, static_cast<std::uint64_t>(st.st_size), limit);
  }
  return ReadBounded<Bytes>(fd, name, 0, limit, check);
}

class OpenFile {
 public:
  explicit OpenFile(int fd) : FFd(fd) {}
  ~OpenFile() { ::close(FFd); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return FFd; }

 private:
  int FFd;
};

template <typename Bytes>
Bytes ReadWhole(const std::string& path, std::uint64_t limit, const StartCheck& check) {
  const FileTarget target = ResolveFileTarget(path);
  if (target.descriptor) return ReadDescriptor<Bytes>(*target.descriptor, path, limit, check);
  // Checked before opening: opening a FIFO would wait for a writer.
  CheckReadableFile(path, limit);
  CompleteInterruptedRewrite(target.path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) FailErrno(path, "cannot read");
  const OpenFile file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) FailErrno(path, "cannot read");
  CheckRegular(path, st, limit);  // it may have been swapped since
  return ReadBounded<Bytes>(fd, path, static_cast<std::uint64_t>(st.st_size), limit);
}

}  // namespace

void CheckReadableFile(const std::string& path, std::uint64_t limit) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) FailErrno(path, "cannot read");
  CheckRegular(path, st, limit);
}

std::string ReadFile(const std::string& path, std::uint64_t limit, const StartCheck& check) {
  return ReadWhole<std::string>(path, limit, check);
}

std::string ReadStandardInput(std::uint64_t limit, const StartCheck& check) {
  return ReadDescriptor<std::string>(STDIN_FILENO, "standard input", limit, check);
}

stream::InputBuffer ReadFileToRelease(const std::string& path, std::uint64_t limit, const StartCheck& check) {
  return ReadWhole<stream::InputBuffer>(path, limit, check);
}

stream::InputBuffer ReadStandardInputToRelease(std::uint64_t limit, const StartCheck& check) {
  return ReadDescriptor<stream::InputBuffer>(STDIN_FILENO, "standard input", limit, check);
}

}  // namespace design
