/*
 * Overwrites a file's bytes while keeping its inode, so that the work can be taken up again after
 * a kill. RewriteInPlace locks the complete copy, reserves space, gives the copy the journal name,
 * and only then writes to the target. CompleteInterruptedRewrite builds the same name from the
 * target's inode, waits on the journal's lock and runs the same copy. The lock belongs to the open
 * file, not to its name, so it holds across the rename.
 */
#include <letrix/designing/in_place_rewrite.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/file_target.h>

namespace design {
namespace {

const std::string kJournalMark = ".unfinished-rewrite-";

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw Exception(QuotedName(path) + ": " + what + ": " + std::strerror(errno));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : FFd(fd) {}
  ~Descriptor() {
    if (FFd >= 0) ::close(FFd);
  }
  // A copy would close the same descriptor number twice, and by then the number may belong to
  // another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Fd() const { return FFd; }

 private:
  int FFd;
};

// Cut at a character boundary when the name would pass the folder's limit.
std::string JournalName(const std::string& target, ino_t inode) {
  const std::string suffix = kJournalMark + std::to_string(inode);
  const std::string base = BaseNameOf(target);
  // The suffix is kept whole, since its inode tells apart targets whose shortened names agree.
  // With a NAME_MAX of 255 and a seven-digit inode the suffix takes 27 bytes, leaving 228 for the
  // base; if byte 228 continues a UTF-8 character, the loop steps back to that character's start.
  size_t keep = std::min(base.size(), static_cast<size_t>(NAME_MAX) - suffix.size());
  while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  return FolderOf(target) + "/" + base.substr(0, keep) + suffix;
}

// Syncing a file does not cover its name: a rename or unlink is made durable by syncing the
// folder.
void SyncFolderOf(const std::string& path) {
  const Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Fd() >= 0) ::fsync(folder.Fd());
}

// The -1 of a failed fstat skips the loop in CopyOver and makes its ftruncate fail with EINVAL, so
// the copy is reported as failed and the target keeps its length.
off_t SizeOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? st.st_size : -1;
}

// Fails with errno set; the caller names what failed.
bool CopyOver(int from, int to, off_t size) {
  std::vector<char> buffer(1 << 20);
  for (off_t done = 0; done < size;) {
    const ssize_t got = ::pread(from, buffer.data(), buffer.size(), done);
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 bytes leaves errno alone, so EIO is set for the message the caller builds.
    if (got <= 0) return got < 0 ? false : (errno = EIO, false);  // the journal shrank
    // pwrite may take less than it is given: if 300000 bytes of a block are written, the next call
    // starts 300000 further on in both buffer and file.
    for (ssize_t written = 0; written < got;) {
      const ssize_t n = ::pwrite(to, buffer.data() + written, static_cast<size_t>(got - written), done + written);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      written += n;
    }
    done += got;
  }
  // Cuts the tail of a longer old file: with 500 bytes before and 300 now, the last 200 go. The
  // fsync must succeed before the caller may remove the journal.
  return ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
}

void CopyJournalOver(const std::string& path, int journal, const std::string& journalName, int target) {
  if (!CopyOver(journal, target, SizeOf(journal)))
    Fail(path, "cannot write (the rest of the new content is in " + QuotedName(journalName) +
                   ", which the next run writes over it)");
  ::unlink(journalName.c_str());
  SyncFolderOf(journalName);
}

// The complete file becomes the journal, unless another run's journal is
// there: that one is completed, or awaited, first.
void MakeJournal(const std::string& path, const std::string& target, const std::string& complete,
                 const std::string& journal) {
  // Bounded because CompleteInterruptedRewrite can return with the name still taken, for instance
  // by something that is not a regular file.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // A plain rename would replace another run's journal, which may be the only complete copy of
    // that content.
    if (::renameat2(AT_FDCWD, complete.c_str(), AT_FDCWD, journal.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno == EEXIST) {
      CompleteInterruptedRewrite(target);
    } else if (errno == EINVAL && ::link(complete.c_str(), journal.c_str()) == 0) {
      ::unlink(complete.c_str());  // a file system without the exclusive rename
      return;
    } else if (errno != EINVAL) {
      break;
    }
  }
  Fail(path, "cannot make the journal " + QuotedName(journal));
}

}  // namespace

void RewriteInPlace(const std::string& path, const std::string& target, const std::string& complete) {
  const Descriptor from(::open(complete.c_str(), O_RDONLY | O_CLOEXEC));
  // Opened without O_TRUNC, as the old content must stay whole until the journal is in place.
  const Descriptor to(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (from.Fd() < 0 || to.Fd() < 0 || ::fstat(to.Fd(), &st) != 0) Fail(path, "cannot open");
  // Held until the journal is gone, so that no one takes a live rewrite for
  // an interrupted one.
  if (::flock(from.Fd(), LOCK_EX) != 0) Fail(path, "cannot lock " + QuotedName(complete));
  // KEEP_SIZE reserves blocks without changing the length that readers see. Errors other than
  // ENOSPC are passed over: a file system may lack the call, and an empty copy gives EINVAL.
  if (::fallocate(to.Fd(), FALLOC_FL_KEEP_SIZE, 0, SizeOf(from.Fd())) != 0 && errno == ENOSPC)
    Fail(path, "cannot write");
  const std::string journal = JournalName(target, st.st_ino);
  MakeJournal(path, target, complete, journal);
  SyncFolderOf(journal);
  CopyJournalOver(path, from.Fd(), journal, to.Fd());
}

void CompleteInterruptedRewrite(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const std::string journal = JournalName(target, st.st_ino);
  // O_NONBLOCK keeps a FIFO of this name from stalling the open, and O_NOFOLLOW refuses a link.
  const Descriptor from(::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
  if (from.Fd() < 0) return;
  struct stat js {
  }, now{};
  if (::flock(from.Fd(), LOCK_EX) != 0 || ::fstat(from.Fd(), &js) != 0) Fail(target, "cannot lock");
  // Finished by its writer while we waited, or not a journal of ours.
  if (js.st_nlink == 0 || !S_ISREG(js.st_mode) || ::lstat(journal.c_str(), &now) != 0 || now.st_ino != js.st_ino)
    return;
  const Descriptor to(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (to.Fd() < 0) Fail(target, "cannot complete the interrupted rewrite from " + QuotedName(journal));
  CopyJournalOver(target, from.Fd(), journal, to.Fd());
  std::cerr << program_invocation_short_name << ": " << QuotedName(target)
            << ": an interrupted run had left it part rewritten: completed from " << QuotedName(journal) << '\n';
}

}  // namespace design
