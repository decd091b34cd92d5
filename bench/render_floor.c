/* The floor of `letrix-design render` as a process: the least a C program
 * does to make the same picture. fontconfig's system configuration loaded
 * and a face matched for the name, FreeType's one-bit glyphs of the text
 * drawn in the colour on white, a black frame, the margins, the PNG written
 * with libpng's simplified writer, as the tool does. Nothing is checked
 * beyond what is needed to go on; no font list, no rules of our own.
 *
 * With --replace it writes as the tool does: the PNG made in memory, OUT
 * looked at, a new file made beside it, given OUT's owner, group and mode,
 * written and flushed to the disk, renamed over OUT, and the folder flushed
 * so that the rename is on the disk too.
 *
 *   letrix_render_floor [--replace] TEXT FAMILY EM_PIXELS RRGGBB MARGIN OUT.png */
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include "replace_file.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Fail(const char* what) {
  fprintf(stderr, "letrix_render_floor: %s\n", what);
  return 1;
}

static void Put(unsigned char* rgb, int width, int x, int y, const unsigned char colour[3]) {
  memcpy(rgb + 3 * ((size_t)y * (size_t)width + (size_t)x), colour, 3);
}

static int WritePng(png_image* image, const unsigned char* rgb, int replace, const char* path) {
  if (!replace) return png_image_write_to_file(image, path, 0, rgb, 0, NULL) ? 0 : Fail("PNG not written");
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(*image, size, 0, rgb, 0, NULL)) return Fail("PNG not sized");
  void* bytes = malloc(size);
  if (bytes == NULL || !png_image_write_to_memory(image, bytes, &size, 0, rgb, 0, NULL))
    return Fail("PNG not written");
  const int status = ReplaceFile(bytes, size, path);
  free(bytes);
  return status;
}

int main(int argc, char** argv) {
  const int replace = argc > 1 && strcmp(argv[1], "--replace") == 0;
  argc -= replace;
  argv += replace;
  if (argc != 7) return Fail("usage: [--replace] TEXT FAMILY EM_PIXELS RRGGBB MARGIN OUT.png");
  const char* text = argv[1];
  const int em = atoi(argv[3]), margin = atoi(argv[5]);
  const unsigned long hex = strtoul(argv[4], NULL, 16);
  const unsigned char ink[3] = {(unsigned char)(hex >> 16), (unsigned char)(hex >> 8), (unsigned char)hex};
  const unsigned char black[3] = {0, 0, 0};

  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, (const FcChar8*)argv[2]);
  FcPatternAddBool(request, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result;
  FcPattern* match = FcFontMatch(config, request, &result);
  FcChar8* file = NULL;
  int index = 0;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return Fail("no face");
  FcPatternGetInteger(match, FC_INDEX, 0, &index);

  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, (const char*)file, index, &face) ||
      FT_Set_Pixel_Sizes(face, 0, (FT_UInt)em))
    return Fail("face not opened");
  const int ascent = (int)((face->size->metrics.ascender + 63) >> 6);
  const int descent = (int)((-face->size->metrics.descender + 63) >> 6);
  int extent = 0;
  for (const char* c = text; *c; ++c) {
    if (FT_Load_Char(face, (unsigned char)*c, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO)) return Fail("no glyph");
    extent += (int)((face->glyph->advance.x + 32) >> 6);
  }
  const int width = extent + 2 * margin, height = ascent + descent + 2 * margin;
  unsigned char* rgb = malloc(3 * (size_t)width * (size_t)height);
  if (!rgb) return Fail("out of memory");
  memset(rgb, 0xFF, 3 * (size_t)width * (size_t)height);
  for (int x = 0; x < width; ++x) Put(rgb, width, x, 0, black), Put(rgb, width, x, height - 1, black);
  for (int y = 0; y < height; ++y) Put(rgb, width, 0, y, black), Put(rgb, width, width - 1, y, black);

  int pen = margin;
  for (const char* c = text; *c; ++c) {
    if (FT_Load_Char(face, (unsigned char)*c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return Fail("no glyph");
    const FT_GlyphSlot g = face->glyph;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
      for (unsigned column = 0; column < g->bitmap.width; ++column) {
        const int x = pen + g->bitmap_left + (int)column, y = margin + ascent - g->bitmap_top + (int)row;
        const unsigned char bits = g->bitmap.buffer[row * (unsigned)g->bitmap.pitch + column / 8];
        if ((bits >> (7 - column % 8) & 1) && x >= 0 && x < width && y >= 0 && y < height) Put(rgb, width, x, y, ink);
      }
    pen += (int)((g->advance.x + 32) >> 6);
  }

  png_image image;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = (png_uint_32)width;
  image.height = (png_uint_32)height;
  image.format = PNG_FORMAT_RGB;
  return WritePng(&image, rgb, replace, argv[6]);
}
