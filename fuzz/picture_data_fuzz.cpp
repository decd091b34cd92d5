// Any Picture.Data record that loads must store as a record that loads to
// the same record again; anything else must be refused with EInvalidGraphic.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <letrix/core/exceptions.h>
#include <letrix/graphics/picture.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPicture picture;
  try {
    picture.SetData(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const std::string stored = picture.Data();
  TPicture again;
  again.SetData(stored);
  if (again.Data() != stored || again.Empty() != picture.Empty()) {
    std::fprintf(stderr, "Picture.Data of %zu bytes: storing and loading again changed the record\n", stored.size());
    std::abort();
  }
  return 0;
}
