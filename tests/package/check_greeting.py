"""Checks a grab of the example's window against what greeting.txt asks
for: the window's size, the form's colour, and each picture's frame,
background and text colours where greeting.txt places the pictures.

Where the form's font measures otherwise than it did when designed, the
window and the pictures' places grow or shrink with it (the pictures keep
their pixels): the places are scaled as the window's width was.

  check_greeting.py GRAB.png
"""

import sys

from PIL import Image

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
YELLOW, NAVY, GREEN = (255, 255, 0), (0, 0, 128), (0, 128, 0)

# (what, picture or None for the form, x, y from its place, colour)
POINTS = [
    ("the form's colour", None, 250, 110, WHITE),
    ("Hello's frame, top left", "Hello", 0, 0, BLACK),
    ("Hello's background inside its frame", "Hello", 2, 1, YELLOW),
    ("Reader's raised frame, top left", "Reader", 0, 0, WHITE),
    ("Reader's background inside its frame", "Reader", 2, 1, GREEN),
]
# (what, picture, (x, y, width, height) from its place, colour, at least):
# text is drawn unsmoothed, in one colour.
TEXTS = [
    ("Hello's text", "Hello", (1, 1, 139, 39), NAVY, 40),
    ("Reader's text", "Reader", (2, 2, 238, 34), WHITE, 40),
]


DESIGNED = (260, 120)
# Each picture's place as designed, and the offset of each point from it.
PLACES = {"Hello": (10, 10), "Reader": (10, 64)}


def failures(image):
    ratio = image.size[0] / DESIGNED[0]
    if not 0.5 < ratio < 2 or abs(image.size[1] - DESIGNED[1] * ratio) > 1:
        yield f"the window is {image.size[0]} x {image.size[1]}, not 260 x 120 or that scaled"
        return

    def place(name, dx, dy):
        left, top = PLACES[name]
        return round(left * ratio) + dx, round(top * ratio) + dy

    for what, name, dx, dy, colour in POINTS:
        x, y = place(name, dx, dy) if name else (round(dx * ratio), round(dy * ratio))
        if image.getpixel((x, y)) != colour:
            yield f"{what} at ({x}, {y}) is {image.getpixel((x, y))}, not {colour}"
    for what, name, (dx, dy, width, height), colour, least in TEXTS:
        x, y = place(name, dx, dy)
        box = (x, y, x + width, y + height)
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
