#pragma once
// What a file was when the designer last read or wrote it, so that another
// program's change to it is told from the designer's own.
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

#include <QByteArray>

namespace designer {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  QByteArray hash;  // of the bytes read or written
};

QByteArray ContentHash(const std::string& bytes);
// The file at path as it is now, holding the bytes of that hash; none when
// it cannot be examined.
std::optional<FileIdentity> IdentityOf(const std::string& path, QByteArray hash);

enum class DiskState { Same, Changed, Gone };
// Whether the file at path still holds what recorded says: the same file
// unchanged, or different bytes (a new modification time with the same
// bytes is the same), or no file there any more (a folder is none).
DiskState CompareWithDisk(const FileIdentity& recorded, const std::string& path);

}  // namespace designer
