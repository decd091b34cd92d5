#!/usr/bin/python3
"""Writes MAINICON.ico, the program's icon: one 32 x 32 image in 16 colours,
and the same drawing as PNG files for the desktop's icon theme at 32, 48
and 256 pixels, scaled to the nearest pixel without smoothing.

The drawing is a letter on a picture card with a raised frame and a shadow,
that is a text turned into a picture. The ICO structure is written by hand,
since the usual image libraries do not write 4 bits per pixel.

  make_icon.py [OUTPUT]   (default: MAINICON.ico next to this script)
  make_icon.py --png DIR  writes DIR/letrix-SIZE.png for each theme size
"""

import os
import struct
import sys
import zlib

SIZE = 32
THEME_SIZES = (32, 48, 256)

# The standard 16-colour palette, as red, green, blue.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# '.' is transparent; the others are palette indexes.
INK = {"K": 0, "N": 4, "G": 8, "Y": 11, "W": 15}

DRAWING = """
................................
................................
................................
.WWWWWWWWWWWWWWWWWWWWWWWWWWW....
.WYYYYYYYYYYYYYYYYYYYYYYYYYK....
.WYYYYYYYYYYYYYYYYYYYYYYYYYKGG..
.WYYYYYYYYYYYNNNYYYYYYYYYYYKGG..
.WYYYYYYYYYYNNNNNYYYYYYYYYYKGG..
.WYYYYYYYYYYNNNNNYYYYYYYYYYKGG..
.WYYYYYYYYYNNNNNNNYYYYYYYYYKGG..
.WYYYYYYYYYNNNNNNNYYYYYYYYYKGG..
.WYYYYYYYYNNNNYNNNNYYYYYYYYKGG..
.WYYYYYYYYNNNNYNNNNYYYYYYYYKGG..
.WYYYYYYYNNNNYYYNNNNYYYYYYYKGG..
.WYYYYYYYNNNNYYYNNNNYYYYYYYKGG..
.WYYYYYYYNNNNYYYNNNNYYYYYYYKGG..
.WYYYYYYNNNNYYYYYNNNNYYYYYYKGG..
.WYYYYYYNNNNNNNNNNNNNYYYYYYKGG..
.WYYYYYNNNNNNNNNNNNNNNYYYYYKGG..
.WYYYYYNNNNYYYYYYYNNNNYYYYYKGG..
.WYYYYNNNNYYYYYYYYYNNNNYYYYKGG..
.WYYYYNNNNYYYYYYYYYNNNNYYYYKGG..
.WYYYNNNNYYYYYYYYYYYNNNNYYYKGG..
.WYYYNNNNYYYYYYYYYYYNNNNYYYKGG..
.WYYYYYYYYYYYYYYYYYYYYYYYYYKGG..
.WYYYYYYYYYYYYYYYYYYYYYYYYYKGG..
.WKKKKKKKKKKKKKKKKKKKKKKKKKKGG..
...GGGGGGGGGGGGGGGGGGGGGGGGGGG..
...GGGGGGGGGGGGGGGGGGGGGGGGGGG..
................................
................................
................................
"""


def rows():
    lines = DRAWING.split()
    assert len(lines) == SIZE and all(len(line) == SIZE for line in lines)
    return lines


def colour_bitmap(lines):
    """4 bits a pixel, left pixel in the high nibble, bottom row first;
    transparent pixels are black, as the AND mask then leaves the screen alone."""
    data = bytearray()
    for line in reversed(lines):
        indexes = [INK.get(c, 0) for c in line]
        data += bytes(hi << 4 | lo for hi, lo in zip(indexes[0::2], indexes[1::2]))
    return bytes(data)


def and_mask(lines):
    """1 bit a pixel, set where the screen shows through, bottom row first;
    each row of 32 bits is already a whole number of 4-byte words."""
    data = bytearray()
    for line in reversed(lines):
        bits = int("".join("1" if c == "." else "0" for c in line), 2)
        data += bits.to_bytes(SIZE // 8, "big")
    return bytes(data)


def icon_file():
    lines = rows()
    pixels, mask = colour_bitmap(lines), and_mask(lines)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    # The height counts the colour bitmap and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(pixels) + len(mask), 0, 0, len(PALETTE), 0)
    image = header + palette + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image),
                        len(directory) + 16)
    return directory + entry + image


def png_file(lines, size):
    """RGBA, 8 bits a channel; each pixel takes the drawing's nearest one."""
    source = [int((i + 0.5) * SIZE / size) for i in range(size)]
    raw = bytearray()
    for y in source:
        raw.append(0)  # no filter
        for x in source:
            c = lines[y][x]
            raw += bytes((0, 0, 0, 0)) if c == "." else bytes(PALETTE[INK[c]] + (255,))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def write_theme_pngs(folder):
    lines = rows()
    for size in THEME_SIZES:
        with open(os.path.join(folder, f"letrix-{size}.png"), "wb") as f:
            f.write(png_file(lines, size))


def main(argv):
    if len(argv) == 3 and argv[1] == "--png":
        return write_theme_pngs(argv[2])
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "MAINICON.ico")
    with open(out, "wb") as f:
        f.write(icon_file())


if __name__ == "__main__":
    main(sys.argv)
