/* The tool's way of writing a file, for the floors that stand beside it:
 * the target looked at, a new file made beside it and given the target's
 * owner, group and mode (or the umask's), written and flushed to the disk,
 * renamed over the target, and the folder flushed so that the rename is on
 * the disk too. 0 when done; otherwise 1, having said why. */
#ifndef LETRIX_BENCH_REPLACE_FILE_H
#define LETRIX_BENCH_REPLACE_FILE_H

#include <stddef.h>

int ReplaceFile(const void* bytes, size_t size, const char* path);

#endif
