/*
 * Tells whether a file still holds the bytes last read or written, first by what stat reports and
 * only then by hashing.
 */
#include "files/file_identity.h"

#include <sys/stat.h>

#include <cerrno>

#include <QCryptographicHash>

#include <letrix/designing/file_io.h>

namespace designer {

QByteArray ContentHash(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                  QCryptographicHash::Sha256);
}

std::optional<FileIdentity> IdentityOf(const std::string& path, QByteArray hash) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  // The hash is the caller's and is not checked here, so it must be that of the bytes just read or
  // written.
  return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, std::move(hash)};
}

DiskState CompareWithDisk(const FileIdentity& recorded, const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? DiskState::Gone : DiskState::Changed;
  if (!S_ISREG(st.st_mode)) return DiskState::Gone;  // nothing a save would write over
  if (st.st_dev == recorded.device && st.st_ino == recorded.inode && st.st_size == recorded.size &&
      st.st_mtim.tv_sec == recorded.modified.tv_sec && st.st_mtim.tv_nsec == recorded.modified.tv_nsec)
    return DiskState::Same;
  if (st.st_size != recorded.size) return DiskState::Changed;
  // Reached when the size is equal but the time, inode or device is not: a file rewritten with the
  // same bytes is still Same. One that cannot be read counts as Changed.
  try {
    return ContentHash(design::ReadFile(path)) == recorded.hash ? DiskState::Same : DiskState::Changed;
  } catch (const std::exception&) {
    return DiskState::Changed;
  }
}

}  // namespace designer
