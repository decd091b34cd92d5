// Writing a file without harming what was there: see PendingFile.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/extended_attributes.h>
#include <letrix/designing/file_io.h>
#include <letrix/designing/file_target.h>
#include <letrix/designing/in_place_rewrite.h>
#include <letrix/designing/termination_cleanup.h>
#include <letrix/streaming/byte_output.h>

namespace design {
namespace {

constexpr size_t kMaxNameBytes = NAME_MAX;
const std::string kTemporaryMark = ".unfinished-";

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw Exception(QuotedName(path) + ": " + what + ": " + std::strerror(errno));
}

// At offset, or where the descriptor stands when none is given.
void WriteAll(int fd, std::string_view bytes, const std::string& path, std::optional<off_t> offset = std::nullopt) {
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t left = bytes.size() - done;
    const ssize_t n = offset ? ::pwrite(fd, bytes.data() + done, left, *offset + static_cast<off_t>(done))
                             : ::write(fd, bytes.data() + done, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path, "cannot write");
    done += static_cast<size_t>(n);
  }
}

// The temporary as a writer's output: each piece goes to the file at once.
class FileOutput final : public stream::ByteOutput {
 public:
  FileOutput(int fd, const std::string& path) : FFd(fd), FPath(path) {}
  void Write(std::string_view bytes) override { WriteAll(FFd, bytes, FPath); }
  void Overwrite(size_t offset, std::string_view bytes) override {
    WriteAll(FFd, bytes, FPath, static_cast<off_t>(offset));
  }

 private:
  const int FFd;
  const std::string& FPath;
};

std::string Held(const PendingFile::Producer& produce) {
  stream::StringOutput held;
  produce(held);
  return held.Take();
}

// The whole of one file into another, from its start.
void CopyAll(int from, int to, const std::string& path) {
  std::string piece(stream::kOutputPieceBytes, '\0');
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, piece.data(), piece.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path, "cannot write");
    if (n == 0) return;
    WriteAll(to, std::string_view(piece.data(), static_cast<size_t>(n)), path);
    at += n;
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : FFd(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Fd() const { return FFd; }
  int Close() {
    const int result = FFd < 0 ? 0 : ::close(FFd);
    FFd = -1;
    return result;
  }

 private:
  int FFd;
};

// Short enough for the folder, whatever the target's name: a long name is
// cut at a character boundary, keeping what shows which file it belongs to.
std::string TemporaryName(const std::string& folder, const std::string& base, std::mt19937_64& random) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix = kTemporaryMark;
  for (int i = 0; i < 6; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
  size_t keep = std::min(base.size(), kMaxNameBytes - suffix.size());
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  return folder + "/" + base.substr(0, keep) + suffix;
}

// Names are taken with O_EXCL or link, so a seed need only differ between
// processes; std::random_device's processor check traps on some virtual
// machines, which costs a short run more than its whole write.
uint64_t NameSeed() {
  uint64_t seed = 0;
  if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed))
    seed = static_cast<uint64_t>(::getpid()) << 32 ^ static_cast<uint64_t>(::time(nullptr));
  return seed;
}

bool NoOneMayWrite(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

struct PendingFile::State {
  std::string path;  // as given, for messages
  FileTarget target;
  Kind kind = Kind::Replace;
  std::optional<struct stat> existing;
  std::string bytes;  // kept only for a direct write, made at commit
  std::string temporary;
  std::optional<RemovedOnTermination> removal;
  bool committed = false;

  // Also when preparing throws, before the PendingFile exists.
  ~State() {
    if (!committed && removal) ::unlink(temporary.c_str());
  }

  void CheckTarget() {
    if (target.descriptor) {
      kind = Kind::Direct;
      return;
    }
    struct stat st {};
    if (::stat(target.path.c_str(), &st) != 0) {
      if (errno != ENOENT) Fail(path, "cannot write");
      return;
    }
    const std::string name = QuotedName(path);
    if (S_ISDIR(st.st_mode)) throw Exception(name + ": is a folder: not written");
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
      kind = Kind::Direct;
      return;
    }
    if (!S_ISREG(st.st_mode)) throw Exception(name + ": is not a regular file, a terminal or a FIFO: not written");
    if (NoOneMayWrite(st)) throw Exception(name + ": is read-only (mode " + ModeText(st.st_mode) + "): not replaced");
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, "cannot be written");
    existing = st;
    if (st.st_nlink > 1) kind = Kind::InPlace;
    CompleteInterruptedRewrite(target.path);
  }

  // Readable by no one else until it has the target's mode; a new file
  // takes the umask (and the folder's default ACL) as any would.
  mode_t TemporaryMode() const { return existing ? S_IRUSR | S_IWUSR : 0666; }

  // A file without a name, so that a kill while the bytes are written leaves
  // nothing behind; -1 where the file system has no such files. Readable,
  // to be copied where it cannot be named.
  int OpenUnnamed() const {
    return ::open(FolderOf(target.path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, TemporaryMode());
  }

  // Gives the temporary its name beside the target, "NAME.unfinished-XXXXXX",
  // by make(name), registered for removal at once; another name is tried
  // while one is taken. Returns what make returns: -1 when it fails with
  // errno given up on (the caller then goes another way).
  template <class Make>
  int MakeTemporary(Make make, int givenUpOn = 0) {
    static std::mt19937_64 random{NameSeed()};
    const std::string folder = FolderOf(target.path);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const TerminationHeld held;  // no moment where the file has a name unregistered
      const std::string name = TemporaryName(folder, BaseNameOf(target.path), random);
      const int made = make(name);
      if (made >= 0) {
        temporary = name;
        removal.emplace(name);
        return made;
      }
      if (errno == givenUpOn) return -1;
      if (errno != EEXIST) break;
    }
    Fail(path, "cannot create a file in " + QuotedName(folder));
  }

  // False where an unnamed file cannot be named (no /proc).
  bool NameUnnamed(int fd) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return MakeTemporary(
               [&](const std::string& name) {
                 return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
               },
               ENOENT) >= 0;
  }

  int CreateNamed() {
    return MakeTemporary([&](const std::string& name) {
      return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, TemporaryMode());
    });
  }

  // The target's owner and group when allowed, then its mode (changing the
  // owner clears the set-id bits), then its ACLs and other extended
  // attributes (an ACL sets the group bits from its mask). What cannot be
  // carried is kept by rewriting the file in place.
  void TakeAttributes(int fd) {
    if (!existing) return;
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) kind = Kind::InPlace;
    if (::fchmod(fd, existing->st_mode & 07777) != 0) Fail(path, "cannot set the mode of the new file");
    if (kind == Kind::Replace && !CopyExtendedAttributes(target.path, fd)) kind = Kind::InPlace;
  }

  // With the target's attributes, and on the disk before it is named.
  void Seal(int fd) {
    TakeAttributes(fd);
    if (::fsync(fd) != 0) Fail(path, "cannot write");
  }

  // The bytes made once, straight into the temporary; whole in memory only
  // for a direct write, which waits for commit. given, when not null, holds
  // them made already.
  void Prepare(const Producer& produce, std::string* given = nullptr) {
    CheckTarget();
    if (kind == Kind::Direct) {
      bytes = given != nullptr ? std::move(*given) : Held(produce);
      return;
    }
    Descriptor unnamed(OpenUnnamed());
    if (unnamed.Fd() >= 0) {
      FileOutput output(unnamed.Fd(), path);
      produce(output);
      Seal(unnamed.Fd());
      if (NameUnnamed(unnamed.Fd())) return;
    }
    Descriptor fd(CreateNamed());
    FileOutput output(fd.Fd(), path);
    if (unnamed.Fd() >= 0) CopyAll(unnamed.Fd(), fd.Fd(), path);
    else produce(output);
    Seal(fd.Fd());
    if (fd.Close() != 0) Fail(path, "cannot write");
  }

  void WriteDirectly() {
    if (target.descriptor) return WriteAll(*target.descriptor, bytes, path);
    const Descriptor fd(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.Fd() < 0) Fail(path, "cannot open");
    WriteAll(fd.Fd(), bytes, path);
  }

  void RewriteInPlace() {
    const TerminationHeld held;
    kind = Kind::InPlace;
    design::RewriteInPlace(path, target.path, temporary);
  }

  void Replace() {
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
      // A file mounted on its own name cannot be replaced, only rewritten.
      if (errno == EBUSY && existing) return RewriteInPlace();
      Fail(path, "cannot replace the file");
    }
    // The rename itself must reach the disk for the new file to be there.
    const Descriptor folder(::open(FolderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Fd() >= 0) ::fsync(folder.Fd());
  }
};

PendingFile::PendingFile(const std::string& path, std::string bytes) : F(std::make_unique<State>()) {
  F->path = path;
  F->target = ResolveFileTarget(path);
  F->Prepare([&](stream::ByteOutput& output) { output.Write(bytes); }, &bytes);
}

PendingFile::PendingFile(const std::string& path, const Producer& produce) : F(std::make_unique<State>()) {
  F->path = path;
  F->target = ResolveFileTarget(path);
  F->Prepare(produce);
}

PendingFile::~PendingFile() = default;

PendingFile::Kind PendingFile::HowCommitted() const { return F->kind; }

const std::string& PendingFile::Target() const { return F->target.path; }

void PendingFile::Commit() {
  switch (F->kind) {
    case Kind::Direct: F->WriteDirectly(); break;
    case Kind::InPlace: F->RewriteInPlace(); break;
    case Kind::Replace: F->Replace(); break;
  }
  F->committed = true;
  F->removal.reset();
}

void WriteFileSafely(const std::string& path, std::string bytes) { PendingFile(path, std::move(bytes)).Commit(); }

void WriteFileSafely(const std::string& path, const PendingFile::Producer& produce) {
  PendingFile(path, produce).Commit();
}

}  // namespace design
