/* The floor of `letrix-design convert` and `resave` of a small file as a
 * process: the least a C program does to read a file whole and write it
 * back as the tool writes its outputs. No parsing, no conversion.
 *
 *   letrix_copy_floor IN OUT */
#include <stdio.h>
#include <stdlib.h>

#include "replace_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: letrix_copy_floor IN OUT\n");
    return 2;
  }
  FILE* in = fopen(argv[1], "rb");
  if (in == NULL) return 1;
  char* bytes = NULL;
  size_t size = 0, room = 0, got = 0;
  do {
    if (size == room && (bytes = realloc(bytes, room = room * 2 + 65536)) == NULL) return 1;
    got = fread(bytes + size, 1, room - size, in);
    size += got;
  } while (got > 0);
  fclose(in);
  const int status = ReplaceFile(bytes, size, argv[2]);
  free(bytes);
  return status;
}
