#!/usr/bin/python3
"""Makes the design fonts of the Letrix demonstration and their fontconfig rules.

  make_design_fonts.py OUTPUT_DIR   writes one .ttf per face and fonts.conf
  make_design_fonts.py --check      checks that fontTools and the source fonts
                                    are installed (exit status 1 if not) and
                                    prints the source fonts' paths, one a line

fonts.conf is written last, so that its presence means a complete set.
"""

import importlib.util
import os
import sys

# Only modules without fontTools at the top: the others are imported inside
# the functions, once check_prerequisites has given its message.
from sources import MissingSource, all_source_paths, source_path


def fail(message):
    print(f"make_design_fonts: {message}", file=sys.stderr)
    sys.exit(1)


def check_prerequisites():
    if importlib.util.find_spec("fontTools") is None:
        fail("the Python module fontTools is missing; install the Debian package python3-fonttools")
    try:
        return all_source_paths()
    except MissingSource as e:
        fail(str(e))


def make_font(face, source):
    import fontfile
    import layout
    from figure import Figure
    from licences import LICENCES

    ascent, descent = layout.split_height(face.extent[1], source)
    width = face.extent[0]
    chars = list(dict.fromkeys(face.text))  # a repeated character has one glyph
    if face.pictograms:
        drawings = face.pictograms(source)
        placements = layout.pictograms(drawings, width, ascent, descent)
    else:
        drawn = dict(zip(face.text, face.lettering))
        fitted = layout.text(source, [drawn[c] for c in chars],
                             [face.text.count(c) for c in chars], width, face.em)
        # The rest of the code page draws itself at its own advance; the
        # Titre's characters keep the advances fitted to the picture.
        more = [c for c in face.code_page if c not in drawn and source.has(c)]
        chars += more
        drawings = [Figure.glyph(source, drawn.get(c, c)) for c in chars]
        placements = fitted + layout.natural(source, more, face.em)
    glyphs = list(zip(chars, drawings, placements, strict=True))
    return fontfile.build(face, glyphs, ascent, descent, LICENCES[face.source])


def write_all(out_dir):
    from faces import FACES
    from figure import SourceFont
    from fontsconf import fonts_conf

    os.makedirs(out_dir, exist_ok=True)
    sources = {}
    for face in FACES:
        if face.source not in sources:
            sources[face.source] = SourceFont(source_path(face.source))
        make_font(face, sources[face.source]).save(os.path.join(out_dir, face.file_name))
    conf = os.path.join(out_dir, "fonts.conf")
    with open(conf + ".tmp", "w", encoding="utf-8") as f:
        f.write(fonts_conf(FACES))
    os.replace(conf + ".tmp", conf)


def main(argv):
    if len(argv) != 2:
        fail("usage: make_design_fonts.py OUTPUT_DIR | --check")
    source_paths = check_prerequisites()
    if argv[1] == "--check":
        print("\n".join(source_paths))
    else:
        write_all(argv[1])


if __name__ == "__main__":
    main(sys.argv)
