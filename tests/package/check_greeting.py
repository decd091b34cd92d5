"""Checks a grab of the example's window against what greeting.txt asks
for: the window's size, the form's colour, and each picture's frame,
background and text colours where greeting.txt places the pictures.

  check_greeting.py GRAB.png
"""

import sys

from PIL import Image

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
YELLOW, NAVY, GREEN = (255, 255, 0), (0, 0, 128), (0, 128, 0)

# (what, x, y, colour)
POINTS = [
    ("the form's colour", 250, 110, WHITE),
    ("Hello's frame, top left", 10, 10, BLACK),
    ("Hello's background inside its frame", 12, 11, YELLOW),
    ("Reader's raised frame, top left", 10, 64, WHITE),
    ("Reader's background inside its frame", 12, 65, GREEN),
]
# (what, box, colour, at least): text is drawn unsmoothed, in one colour.
TEXTS = [
    ("Hello's text", (11, 11, 150, 50), NAVY, 40),
    ("Reader's text", (12, 66, 250, 100), WHITE, 40),
]


def failures(image):
    if image.size != (260, 120):
        yield f"the window is {image.size[0]} x {image.size[1]}, not 260 x 120"
        return
    for what, x, y, colour in POINTS:
        if image.getpixel((x, y)) != colour:
            yield f"{what} at ({x}, {y}) is {image.getpixel((x, y))}, not {colour}"
    for what, box, colour, least in TEXTS:
        count = sum(1 for pixel in image.crop(box).getdata() if pixel == colour)
        if count < least:
            yield f"{what} has {count} pixels of {colour} in {box}, fewer than {least}"


def main(path):
    found = list(failures(Image.open(path).convert("RGB")))
    for failure in found:
        print(f"{path}: {failure}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
