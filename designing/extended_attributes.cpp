/*
 * Copies a file's extended attributes onto an open descriptor one by one, stopping at the first
 * failure. The name list and the values are read through one helper that reports success as errno
 * 0, since an empty result can be valid.
 */
#include <letrix/designing/extended_attributes.h>

#include <sys/xattr.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace design {
namespace {

// The list or value read whole, retried while it grows under us; empty with
// errno set on failure.
template <class Read>
std::vector<char> ReadGrowing(Read read) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return {};
    std::vector<char> bytes(static_cast<size_t>(size));
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<size_t>(got));
      errno = 0;
      return bytes;
    }
    // ERANGE means the data outgrew the buffer between the two calls; only that is retried.
    if (errno != ERANGE) return {};
  }
  return {};
}

}  // namespace

bool CopyExtendedAttributes(const std::string& from, int fd) {
  const std::vector<char> names =
      ReadGrowing([&](char* list, size_t size) { return ::listxattr(from.c_str(), list, size); });
  if (names.empty()) return errno == 0 || errno == ENOTSUP;
  for (size_t at = 0; at < names.size();) {
    const std::string_view name(names.data() + at);
    // Names lie end to end, each closed by a NUL: after "user.a" at 0, the next starts at 7.
    at += name.size() + 1;
    const std::string key(name);
    const std::vector<char> value =
        ReadGrowing([&](char* data, size_t size) { return ::getxattr(from.c_str(), key.c_str(), data, size); });
    if (errno != 0) return false;
    if (::fsetxattr(fd, key.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

}  // namespace design
