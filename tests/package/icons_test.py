"""The theme icons are MAINICON scaled without smoothing: the 32-pixel one
holds MAINICON's pixels exactly, every pixel of each is one of MAINICON's
colours or transparent, and the committed files are what make_icon.py
writes from the drawing today.

  icons_test.py DEMO_DIR
"""

import os
import subprocess
import sys
import tempfile

from PIL import Image


def problems(demo):
    icon = Image.open(os.path.join(demo, "MAINICON.ico")).convert("RGBA")
    colours = set(icon.getdata()) | {(0, 0, 0, 0)}
    with tempfile.TemporaryDirectory() as made:
        subprocess.run([sys.executable, "-B", os.path.join(demo, "make_icon.py"), "--png", made], check=True)
        for size in (32, 48, 256):
            name = f"letrix-{size}.png"
            committed = os.path.join(demo, "icons", name)
            with open(committed, "rb") as a, open(os.path.join(made, name), "rb") as b:
                if a.read() != b.read():
                    yield f"icons/{name} is not what make_icon.py writes now"
            picture = Image.open(committed).convert("RGBA")
            if picture.size != (size, size):
                yield f"icons/{name} is {picture.size}, not {size} x {size}"
            smoothed = set(picture.getdata()) - colours
            if smoothed:
                yield f"icons/{name} has colours MAINICON lacks (smoothed?): {sorted(smoothed)[:3]}"
            if size == 32 and list(picture.getdata()) != list(icon.getdata()):
                yield "icons/letrix-32.png differs from MAINICON"


def main(demo):
    found = list(problems(demo))
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
