"""The demo as a person sees it, in a private X server with a window manager:
where the window opens, what its client area shows pixel for pixel, the
banner's motion, the help list, a font message box, and how the program
ends. Screenshots are kept in the artefacts folder."""

import argparse
import io
import os
import sys
import tempfile
import time

from PIL import Image

from client_picture import AQUA, BLUE, CLIENT, ClientPicture, extract_pictures
from xsession import XSession, wait_for

CAPTION = "Cliquez sur chacune des images"
HELP_POINT = (213, 146)
BONJOUR_POINT = (75, 85)


class Demo:
    def __init__(self, session, program, pictures, artefacts):
        self.session = session
        self.picture = ClientPicture(pictures)
        self.artefacts = artefacts
        self.started = time.monotonic()
        self.process = session.start([program])
        self.window = session.find_window(CAPTION)

    def client_origin(self):
        x, y, _, _ = self.session.client_geometry(self.window)
        return x, y

    def client_shot(self, name=None):
        png, when = self.session.screenshot()
        x, y = self.client_origin()
        shot = Image.open(io.BytesIO(png)).convert("RGB")
        if name:
            shot.save(os.path.join(self.artefacts, f"{name}-screen.png"))
        client = shot.crop((x, y, x + CLIENT[0], y + CLIENT[1]))
        if name:
            client.save(os.path.join(self.artefacts, f"{name}.png"))
        return client, when

    def click(self, point):
        x, y = self.client_origin()
        self.session.xdotool("mousemove", str(x + point[0]), str(y + point[1]), "click", "1")

    def banner_left(self, client):
        return self.picture.banner_left(client)

    def differences(self, client, banner_left, upto_row=CLIENT[1]):
        return self.picture.differences(client, banner_left, upto_row)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def check_opens_centred_in_french(session, demo):
    check(session.window_name(demo.window) == CAPTION, f"the caption is {CAPTION!r}")
    actions = session.run(["xprop", "-id", demo.window, "_NET_WM_ALLOWED_ACTIONS"]).stdout
    check("_NET_WM_ACTION_CLOSE" in actions and "RESIZE" not in actions and "MAXIMIZE" not in actions,
          "the dialog frame can be closed but neither resized nor maximised")
    icon = session.run(["xprop", "-id", demo.window, "_NET_WM_ICON"]).stdout
    check(icon.count("Icon (") == 1 and "Icon (32 x 32)" in icon, "the window carries the 32 x 32 icon MAINICON")
    left, right, top, bottom = wait_for(lambda: session.frame_extents(demo.window), 5, "the frame")
    outer = (CLIENT[0] + left + right, CLIENT[1] + top + bottom)
    expected = ((1280 - outer[0]) // 2 + left, (1024 - outer[1]) // 2 + top)

    def centred():
        x, y, w, h = session.client_geometry(demo.window)
        return (w, h) == CLIENT and (x, y) == expected
    wait_for(centred, 5, f"the client area at {expected} with size {CLIENT}")
    check(True, f"client area {CLIENT[0]}x{CLIENT[1]} at {expected}, frame centred on the screen")


def check_client_area_and_banner(demo):
    client, _ = demo.client_shot("01-started")
    left = demo.banner_left(client)
    check(left == 417 or (isinstance(left, list) and -1027 in left),
          "right after the start the banner is out of sight or just entering")

    def banner_in_sight():
        shot, when = demo.client_shot()
        left = demo.banner_left(shot)
        return (shot, when, left) if isinstance(left, int) and left != -1027 else None
    client, first_at, first = wait_for(banner_in_sight, 5, "the banner to come into sight")
    check(first >= 300, f"the banner enters from the right: at {first} {first_at - demo.started:.2f} s after start")
    check(demo.differences(client, first) is None, "every stored picture shows pixel for pixel, blue elsewhere")
    time.sleep(2)
    client, second_at = demo.client_shot("02-banner-moved")
    second = demo.banner_left(client)
    check(demo.differences(client, second) is None, "after two seconds too")
    speed = (first - second) / (second_at - first_at)
    check(35 <= speed <= 65, f"the banner moves left at {speed:.1f} px/s (50 expected)")


DOUBLE_CLICK_PAUSE = 0.6


def wait_for_strip(demo, colour, what):
    """Waits until the strip at the bottom shows colour, and returns the shot."""
    def shown():
        client, _ = demo.client_shot()
        return client if client.getpixel((2, 390)) == colour else None
    return wait_for(shown, 5, what)


def check_help_list(demo):
    demo.click(HELP_POINT)
    wait_for_strip(demo, AQUA, "the help list")
    client, _ = demo.client_shot("03-help-shown")
    check(demo.differences(client, demo.banner_left(client), upto_row=276) is None,
          "the list covers no picture")
    inside = [client.getpixel((x, y)) for y in range(278, 395) for x in range(2, 425)]
    check(sum(p == AQUA for p in inside) > 0.8 * len(inside), "the list is aqua")
    lines = [any(sum(client.getpixel((x, y))) < 150 for x in range(2, 425) for y in range(278 + 13 * i, 291 + 13 * i))
             for i in range(9)]
    check(lines == [True, True, False] + [True] * 6, f"nine whole lines, the third blank: {lines}")
    # A second press within the double-click interval (400 ms) is a double-click,
    # which is no click; a person's second click comes later than that.
    time.sleep(DOUBLE_CLICK_PAUSE)
    demo.click(HELP_POINT)
    wait_for_strip(demo, BLUE, "the help list to hide")
    client, _ = demo.client_shot("04-help-hidden")
    check(demo.differences(client, demo.banner_left(client)) is None, "a second click hides it: blue again")


def check_message_box(session, demo, title):
    demo.click(BONJOUR_POINT)
    box = session.find_window(title, timeout=5)
    check(True, f"a click on a sample opens a box captioned {title!r}")
    transient = session.run(["xprop", "-id", box, "WM_TRANSIENT_FOR"]).stdout.split("#")[-1].strip()
    check(int(transient, 16) == int(demo.window), "the box is transient for the main window")
    left, right, top, bottom = wait_for(lambda: session.frame_extents(box), 5, "the box's frame")

    def frame_centred():
        x, y, w, h = session.client_geometry(box)
        outer = (w + left + right, h + top + bottom)
        return (x - left, y - top) == ((1280 - outer[0]) // 2, (1024 - outer[1]) // 2)
    wait_for(frame_centred, 5, "the box's outer frame centred on the screen")
    check(True, "its outer frame is centred on the screen")
    time.sleep(0.3)
    opened = demo.banner_left(demo.client_shot("05-message-box")[0])
    time.sleep(1)
    still = demo.banner_left(demo.client_shot()[0])
    check(opened == still, f"the banner stands still at {still} while the box is open")
    session.key(box, "Return")
    wait_for(lambda: not session.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                     check=False).stdout.strip(), 5, "the box to close")
    wait_for(lambda: demo.banner_left(demo.client_shot()[0]) != still, 5, "the banner to move again")
    check(True, "Return closes the box and the banner moves again")


def check_alt_f4_ends_with_zero(session, demo):
    session.key(demo.window, "alt+F4")
    code = demo.process.wait(10)
    check(code == 0, f"Alt+F4 ends the program with exit code {code}")


def check_small_screen(program):
    with XSession(400, 300) as session:
        demo_process = session.start([program])
        window = session.find_window(CAPTION)
        left, _, top, _ = wait_for(lambda: session.frame_extents(window), 5, "the frame")
        wait_for(lambda: session.client_geometry(window)[:2] == (left, top), 5, "the frame at 0, 0")
        check(True, "on a screen smaller than the window its frame stands at 0, 0")
        session.run(["wmctrl", "-i", "-c", window])
        check(demo_process.wait(10) == 0, "closed by the window manager it ends with exit code 0")
        demo_process = session.start([program])
        session.find_window(CAPTION)
        demo_process.terminate()
        check(demo_process.wait(10) == 0, "ended with the session (SIGTERM) it ends with exit code 0")


def check_missing_description(program, artefacts):
    with XSession() as session:
        process = session.start([program])
        title = os.path.basename(program).split(".")[0]
        box = session.find_window(title)
        png, _ = session.screenshot()
        with open(os.path.join(artefacts, "06-missing-description.png"), "wb") as f:
            f.write(png)
        no_window = session.run(["xdotool", "search", "--name", f"^{CAPTION}$"], check=False).stdout.strip() == ""
        check(no_window, f"a program without its description shows a box captioned {title!r} and no window")
        session.key(box, "Return")
        code = process.wait(10)
        check(code == 1, f"and ends with exit code {code} once it is closed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--without-description", required=True)
    parser.add_argument("--design-tool", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        pictures = extract_pictures(args.design_tool, args.description, folder)
    title = os.path.basename(args.program).split(".")[0]
    with XSession() as session:
        demo = Demo(session, args.program, pictures, args.artefacts)
        check_opens_centred_in_french(session, demo)
        check_client_area_and_banner(demo)
        check_help_list(demo)
        check_message_box(session, demo, title)
        check_alt_f4_ends_with_zero(session, demo)
    check_small_screen(args.program)
    check_missing_description(args.without_description, args.artefacts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
