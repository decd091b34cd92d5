/*
 * Follows a path link by link to the file or descriptor it leads to, and splits paths as plain
 * text. Each step looks for a descriptor name before asking the file system, because
 * /proc/self/fd/N is itself a link and would otherwise be followed to the file behind it. The
 * splitting helpers never touch the disk; the link walk uses one to place relative links.
 */
#include <letrix/designing/file_target.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <string_view>

#include <letrix/core/exceptions.h>

namespace design {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows in one lookup

std::optional<int> DescriptorNamedBy(std::string_view path) {
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = path.substr(prefix.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    // The number must reach the end: "/dev/fd/3/x" parses as 3 but stays an ordinary path.
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return fd;
  }
  return std::nullopt;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  const size_t end = path.find_last_not_of('/', slash);  // "a//b" is in "a"
  // Only slashes up to here, as in "/b", means the root.
  return end == std::string::npos ? "/" : path.substr(0, end + 1);
}

std::string BaseNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtensionOf(const std::string& path) {
  const std::string base = BaseNameOf(path);
  const size_t dot = base.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : base.substr(dot + 1);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

FileTarget ResolveFileTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (const auto fd = DescriptorNamedBy(current)) return {current, fd};
    struct stat st {};
    // A failed lstat also ends the walk, so a dangling link yields the missing file it names,
    // which can then be created.
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {current, std::nullopt};
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    // readlink cuts a long target without an error, so a full buffer counts as failure.
    if (length < 0 || static_cast<size_t>(length) >= sizeof target)
      throw Exception(path + ": cannot follow the link " + current + ": " + std::strerror(errno));
    const std::string next(target, static_cast<size_t>(length));
    // A relative target starts from the link's own folder: "/a/b" pointing to "../c" becomes
    // "/a/../c".
    current = !next.empty() && next.front() == '/' ? next : FolderOf(current) + "/" + next;
  }
  throw Exception(path + ": too many levels of symbolic links");
}

bool IsStandardOutput(const std::string& path) {
  return path == "-" || ResolveFileTarget(path).descriptor == STDOUT_FILENO;
}

}  // namespace design
