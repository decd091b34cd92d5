"""The demo on scaled screens, in a private X server with a window manager:
at 96, 120 and 192 dots per inch, and at Qt's scale factor 2, the client
area has the size the window's scaling gives in device pixels, and every
stored picture shows pixel for pixel at its stored size from the top-left
corner of its grown control. The same at 120 dots per inch and at scale
factor 2 under a headless weston, where weston runs here. Screenshots are
kept in the artefacts folder."""

import argparse
import io
import os
import sys
import tempfile

from PIL import Image

from client_picture import ClientPicture, extract_pictures
from wayland_e2e import blue_mask
from wsession import WestonSession, missing_components
from xsession import XSession, wait_for

CAPTION = "Cliquez sur chacune des images"


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def round_up(value, ratio):
    """A window's size in device pixels is a whole number of Qt's pixels."""
    return -(-value // ratio) * ratio


# name, Xft.dpi, extra environment, the height of "0" in the usual face at
# the window font's scaled height, Qt's ratio of device pixels.
SCREENS = [
    ("96-dpi", 96, {}, 13, 1),
    ("120-dpi", 120, {}, 16, 1),
    ("192-dpi", 192, {}, 25, 2),
    ("scale-factor-2", None, {"QT_SCALE_FACTOR": "2"}, 25, 2),
]


# The same under weston, which has no Xft.dpi: Qt's own setting gives it.
WAYLAND_SCREENS = [
    ("wayland-120-dpi", {"QT_FONT_DPI": "120"}, 16, 1),
    ("wayland-scale-factor-2", {"QT_SCALE_FACTOR": "2"}, 25, 2),
]


def scaled_picture(pictures, measured, ratio):
    picture = ClientPicture(pictures, measured)
    width, height = picture.size
    picture.size = (round_up(width, ratio), round_up(height, ratio))
    return picture, width, height


def check_pixels(picture, artefacts, name, client_shot):
    def in_sight():
        client = client_shot()
        left = picture.banner_left(client) if client else None
        return (client, left) if isinstance(left, int) and left in picture.cycle[1:-1] else None
    client, left = wait_for(in_sight, 10, "the banner in sight")
    client.save(os.path.join(artefacts, f"scaled-{name}.png"))
    box = picture.differences(client, left)
    check(box is None, f"{name}: every picture at its stored size, pixel for pixel (differs in {box})")


def check_screen(program, pictures, artefacts, name, dpi, env, measured, ratio):
    picture, width, height = scaled_picture(pictures, measured, ratio)
    with XSession(dpi=dpi) as session:
        session.start([program], env=dict(session.env, **env))
        window = session.find_window(CAPTION)
        wait_for(lambda: session.client_geometry(window)[2:] == picture.size, 5, f"a client area of {picture.size}")
        check(True, f"{name}: client area {picture.size[0]}x{picture.size[1]} "
                    f"({width}x{height} scaled by {measured}/13)")

        def client_shot():
            png, _ = session.screenshot()
            x, y, w, h = session.client_geometry(window)
            return Image.open(io.BytesIO(png)).convert("RGB").crop((x, y, x + w, y + h))
        check_pixels(picture, artefacts, name, client_shot)


def check_wayland_screen(program, pictures, artefacts, input_module, name, env, measured, ratio):
    """The client area is the box around the window's blue, which the
    banner's background shares."""
    picture, width, height = scaled_picture(pictures, measured, ratio)
    with WestonSession(input_module) as session:
        session.start([program], env=dict(session.env, **env))
        session.send(f"move {session.size[0] - 1} {session.size[1] - 1}")

        def client_shot():
            shot = session.screenshot()
            box = blue_mask(shot).getbbox()
            return shot.crop(box) if box and (box[2] - box[0], box[3] - box[1]) == picture.size else None
        wait_for(client_shot, 20, f"a client area of {picture.size}")
        check(True, f"{name}: client area {picture.size[0]}x{picture.size[1]} ({width}x{height} scaled by {measured}/13)")
        check_pixels(picture, artefacts, name, client_shot)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--design-tool", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--artefacts", required=True)
    parser.add_argument("--input-module", default="")
    args = parser.parse_args()
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        pictures = extract_pictures(args.design_tool, args.description, folder)
    for screen in SCREENS:
        check_screen(args.program, pictures, args.artefacts, *screen)
    missing = missing_components(args.input_module)
    if missing:
        print("skipped: the screens under weston; missing " + ", ".join(missing))
        return 0
    for screen in WAYLAND_SCREENS:
        check_wayland_screen(args.program, pictures, args.artefacts, args.input_module, *screen)
    return 0


if __name__ == "__main__":
    sys.exit(main())
