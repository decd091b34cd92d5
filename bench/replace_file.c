/*
 * Builds the new content in a temporary file beside the target and renames it over the target only
 * once it has its attributes and is flushed.
 */
#include "replace_file.h"

#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static int ReplaceFailed(const char* what) {
  fprintf(stderr, "%s\n", what);
  return 1;
}

/* The old file stays whole until the new one is on the disk. */
int ReplaceFile(const void* bytes, size_t size, const char* path) {
  struct stat old;
  const int existed = stat(path, &old) == 0;
  char temp[4096];
  snprintf(temp, sizeof temp, "%s.unfinished-XXXXXX", path);
  const int fd = mkstemp(temp);
  if (fd < 0) return ReplaceFailed("cannot create the new file");
  if (write(fd, bytes, size) != (ssize_t)size) return ReplaceFailed("cannot write the new file");
  /* The mask can only be read by setting it, so it is put back at once. With 022 a new file gets
     0644 instead of mkstemp's 0600. */
  const mode_t mask = umask(0);
  umask(mask);
  /* The owner goes first, because fchown can clear the set-user-ID and set-group-ID bits that
     fchmod then restores. */
  if (existed ? fchown(fd, old.st_uid, old.st_gid) != 0 || fchmod(fd, old.st_mode & 07777) != 0
              : fchmod(fd, 0666 & ~mask) != 0)
    return ReplaceFailed("cannot give the new file its attributes");
  if (fsync(fd) != 0 || close(fd) != 0) return ReplaceFailed("cannot flush the new file");
  if (rename(temp, path) != 0) return ReplaceFailed("cannot rename the new file");
  char folder[4096];
  snprintf(folder, sizeof folder, "%s", path);
  const int folder_fd = open(dirname(folder), O_RDONLY | O_DIRECTORY);
  if (folder_fd < 0 || fsync(folder_fd) != 0) return ReplaceFailed("cannot flush the folder");
  return close(folder_fd);
}
