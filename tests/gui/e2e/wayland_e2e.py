"""The demo on Wayland, through Qt's Wayland platform, under a private
headless weston: what the window asks of the compositor (its French title,
a fixed size, never a maximised or minimised state), what its client area
shows pixel for pixel, and clicks through the compositor's own pointer: a
click on the help picture shows the list and a second hides it, a click on
a sample opens the font message box. A compositor places windows itself,
so where the window opens is not checked. Skips, saying what is missing, on
a machine without weston, Qt's Wayland platform or the test input module."""

import argparse
import os
import re
import sys
import tempfile
import time

from PIL import ImageChops

from client_picture import AQUA, BLUE, CLIENT, ClientPicture, extract_pictures
from wsession import WestonSession, missing_components
from xsession import wait_for

SKIPPED = 77
CAPTION = "Cliquez sur chacune des images"
HELP_POINT = (213, 146)
BONJOUR_POINT = (75, 85)
# A second press within the double-click interval (400 ms) is a double-click.
DOUBLE_CLICK_PAUSE = 0.6
REQUEST = re.compile(r"-> xdg_toplevel@(\d+)\.(\w+)\((.*)\)$")


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


class Demo:
    """The program with its Wayland traffic logged, and its client area
    found on the compositor's screenshots."""

    def __init__(self, session, program, picture, artefacts):
        self.session = session
        self.picture = picture
        self.artefacts = artefacts
        self.protocol_log = os.path.join(artefacts, "wayland-protocol.log")
        with open(self.protocol_log, "w", encoding="utf-8") as log:
            self.process = session.start([program], env=dict(session.env, WAYLAND_DEBUG="client"), stderr=log)
        # The compositor draws its pointer into screenshots: keep it in a corner.
        session.send(f"move {session.size[0] - 1} {session.size[1] - 1}")
        self.origin = wait_for(self.find_client, 20, "the window's blue client area")

    def find_client(self):
        """The client area's top-left on the screen: the box around every
        pixel of the window's blue, which is exactly the client area."""
        box = blue_mask(self.session.screenshot()).getbbox()
        if box is None or (box[2] - box[0], box[3] - box[1]) != CLIENT:
            return None
        return box[0], box[1]

    def client_shot(self, name=None):
        shot = self.session.screenshot()
        if name:
            shot.save(os.path.join(self.artefacts, f"{name}-screen.png"))
        x, y = self.origin
        client = shot.crop((x, y, x + CLIENT[0], y + CLIENT[1]))
        if name:
            client.save(os.path.join(self.artefacts, f"{name}.png"))
        return client

    def click(self, point):
        x, y = self.origin
        self.session.click(x + point[0], y + point[1])
        self.session.send(f"move {self.session.size[0] - 1} {self.session.size[1] - 1}")

    def toplevel_requests(self):
        """Each toplevel's requests, by object id, in the order they were made."""
        requests = {}
        with open(self.protocol_log, encoding="utf-8", errors="replace") as log:
            for line in log:
                found = REQUEST.search(line.rstrip())
                if found:
                    requests.setdefault(found[1], []).append((found[2], found[3]))
        return requests

    def toplevel_titled(self, title):
        for requests in self.toplevel_requests().values():
            if ("set_title", f'"{title}"') in requests:
                return requests
        return None


def blue_mask(shot):
    """The pure blue pixels of a shot."""
    bands = [band.point(lambda v, want=want: 255 if v == want else 0) for band, want in zip(shot.split(), BLUE)]
    return ImageChops.multiply(ImageChops.multiply(bands[0], bands[1]), bands[2])


def check_what_the_window_asks(demo):
    requests = demo.toplevel_titled(CAPTION)
    check(requests is not None, f"the window is titled {CAPTION!r}")
    titles = [args for name, args in requests if name == "set_title"]
    check(titles == [f'"{CAPTION}"'], f"and never anything else: {titles}")
    sizes = {name: args for name, args in requests if name in ("set_min_size", "set_max_size")}
    check(sizes == {"set_min_size": "427, 397", "set_max_size": "427, 397"},
          f"its size is fixed at the client area's: {sizes}")


def check_never_asked_a_state(demo):
    asked = [(toplevel, name) for toplevel, requests in demo.toplevel_requests().items() for name, _ in requests
             if name in ("set_maximized", "set_fullscreen", "set_minimized")]
    check(not asked, f"no window asked to be maximised, full screen or minimised: {asked}")


def check_client_area(demo):
    def banner_in_sight():
        client = demo.client_shot()
        left = demo.picture.banner_left(client)
        return (client, left) if isinstance(left, int) and left != -1027 else None
    client, left = wait_for(banner_in_sight, 10, "the banner to come into sight")
    demo.client_shot("wayland-01-started")
    check(demo.picture.differences(client, left) is None,
          f"every stored picture shows pixel for pixel, blue elsewhere (banner at {left})")


def wait_for_strip(demo, colour, what):
    return wait_for(lambda: demo.client_shot().getpixel((2, 390)) == colour, 10, what)


def check_help_list(demo):
    demo.click(HELP_POINT)
    wait_for_strip(demo, AQUA, "the help list")
    client = demo.client_shot("wayland-02-help-shown")
    check(demo.picture.differences(client, demo.picture.banner_left(client), upto_row=276) is None,
          "a click on the help picture shows the list, which covers no picture")
    time.sleep(DOUBLE_CLICK_PAUSE)
    demo.click(HELP_POINT)
    wait_for_strip(demo, BLUE, "the help list to hide")
    check(True, "a second click hides it")


def check_message_box(demo, title):
    demo.click(BONJOUR_POINT)
    wait_for(lambda: demo.toplevel_titled(title), 10, f"a window titled {title!r}")
    demo.client_shot("wayland-03-message-box")
    check(True, f"a click on a sample opens a box titled {title!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--design-tool", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--input-module", default="")
    parser.add_argument("--artefacts", required=True)
    args = parser.parse_args()
    missing = missing_components(args.input_module)
    if missing:
        print("skipped: no headless Wayland session here; missing " + ", ".join(missing))
        return SKIPPED
    os.makedirs(args.artefacts, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        picture = ClientPicture(extract_pictures(args.design_tool, args.description, folder))
    title = os.path.basename(args.program).split(".")[0]
    with WestonSession(args.input_module) as session:
        demo = Demo(session, args.program, picture, args.artefacts)
        check_what_the_window_asks(demo)
        check_client_area(demo)
        check_help_list(demo)
        check_message_box(demo, title)
        check_never_asked_a_state(demo)
        demo.process.terminate()
        check(demo.process.wait(10) == 0, "ended with the session (SIGTERM) it ends with exit code 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
