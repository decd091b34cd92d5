"""The installed fonts whose outlines the design fonts are made from.

Only the standard library is used here, so that the build can check for the
source files before it knows whether fontTools is there.
"""

import os

# Key -> (Debian package, places where that package puts the file, newest first).
SOURCES = {
    "symbola": ("fonts-symbola", [
        "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
        "/usr/share/fonts/truetype/ancient-scripts/Symbola.ttf",
    ]),
    "chorus": ("fonts-texgyre", [
        "/usr/share/texmf/fonts/opentype/public/tex-gyre/texgyrechorus-mediumitalic.otf",
        "/usr/share/fonts/opentype/texgyre/texgyrechorus-mediumitalic.otf",
    ]),
    "sans": ("fonts-liberation2", [
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    ]),
}


class MissingSource(Exception):
    pass


def source_path(key):
    package, candidates = SOURCES[key]
    for path in candidates:
        if os.path.isfile(path):
            return path
    raise MissingSource(f"source font {os.path.basename(candidates[0])} not found; "
                        f"install the Debian package {package}")


def all_source_paths():
    return [source_path(key) for key in SOURCES]
